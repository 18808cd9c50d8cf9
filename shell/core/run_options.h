#pragma once
// The command-line options every program takes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

struct RunOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::uint32_t> seed;
  std::optional<int> level;
  std::string replayPath;
  std::string recordPath;
  std::optional<long long> ticks;
  bool dump = false;
  std::string screenshotPath;
  std::string saveFilePath;
  std::string tickLogPath;                // windowed: each tick's time and deadline, monotonic ns
  bool edit = false;                      // start with the level editor shown
  std::string editFilePath;               // ... with this level file opened
  std::string levelsPath;                 // a level file played in place of the built-in levels
  std::string checkPath;                  // a level file whose floors are checked for a clearing run
  std::optional<int> checkFloor;          // --check: only this floor (1-based)
  std::optional<long long> checkSeconds;  // --check: the search's time limit per floor
  // The floors of levelsPath, read before a window opens (levels_option.h);
  // the parser leaves them empty.
  std::vector<std::uint8_t> levelFloors;
};

// False on a bad option; error then names it.
bool ParseRunOptions(int argc, const char* const* argv, RunOptions& options, std::string& error);
std::string UsageText(const char* program);

}  // namespace shell
