#pragma once
// The command-line options every program takes.
#include <cstdint>
#include <optional>
#include <string>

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
  std::string tickLogPath;   // windowed: each tick's time and deadline, monotonic ns
  bool edit = false;         // start with the level editor shown
  std::string editFilePath;  // ... with this level file opened
};

// False on a bad option; error then names it.
bool ParseRunOptions(int argc, const char* const* argv, RunOptions& options, std::string& error);
std::string UsageText(const char* program);

}  // namespace shell
