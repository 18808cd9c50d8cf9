/*
 * Runs --check without a window. The command refuses a game without a checker or a floor above the
 * file's count, then loads the level file the way --levels does. Each chosen floor is searched by
 * CheckFloor under its own deadline, and one line per floor goes to stdout. A clearable floor's
 * run is written to a record file when recordPath is set. FloorRecordPath names that file per
 * floor when more than one floor is checked.
 */
#include "check_option.h"

#include <cstdio>
#include <iostream>

#include "levels_option.h"
#include "program.h"

namespace shell {

std::string FloorRecordPath(const std::string& path, int floorNumber) {
  char tag[16];
  // %02d pads the number to at least two digits: floor 3 gives "-floor03" and floor 120 gives
  // "-floor120".
  std::snprintf(tag, sizeof tag, "-floor%02d", floorNumber);
  const std::size_t folder = ProgramDirOf(path).size();
  const std::size_t dot = path.rfind('.');
  // A dot that starts the name (".run") or lies in a folder is no extension.
  if (dot == std::string::npos || dot <= folder) return path + tag;
  return path.substr(0, dot) + tag + path.substr(dot);
}

int RunCheck(const GameProfile& profile, const FloorChecker* checker, const RunOptions& options, System& system) {
  if (!checker) {
    std::cerr << profile.id << ": " << profile.caption << " has no level files: --check is for Vormel and Dinkett\n";
    return 2;
  }
  // Only the upper bound is tested here; with no --floor every floor from 1 to floorCount is
  // checked.
  if (options.checkFloor && *options.checkFloor > checker->floorCount) {
    std::cerr << profile.id << ": --floor takes a whole number from 1 to " << checker->floorCount << ", not '"
              << *options.checkFloor << "'\n";
    return 2;
  }
  // Read as --levels reads a set: a short file's missing floors are empty.
  RunOptions reading;
  // Only levelsPath is set, so every other reading option keeps its default.
  reading.levelsPath = options.checkPath;
  std::vector<std::uint8_t> floors;
  std::string error;
  if (!LoadOptionLevels(reading, profile, system, floors, error)) {
    std::cerr << profile.id << ": " << error << "\n";
    return 1;
  }

  const long long seconds = options.checkSeconds ? *options.checkSeconds : kCheckSeconds;
  const int first = options.checkFloor ? *options.checkFloor : 1;
  const int last = options.checkFloor ? *options.checkFloor : checker->floorCount;
  bool allClear = true;
  for (int number = first; number <= last; ++number) {
    SearchControl control;
    // The deadline is taken afresh for each floor, so the limit applies per floor rather than to
    // the whole file.
    control.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const FloorCheck check = CheckFloor(*checker, floors.data(), number - 1, control);
    std::cout << CheckLine(number, check, seconds) << std::endl;
    // An empty floor neither fails the check nor gets a record file.
    if (check.verdict == FloorVerdict::Empty) continue;
    if (check.verdict != FloorVerdict::Clearable) {
      allClear = false;
      continue;
    }
    if (options.recordPath.empty()) continue;
    // A single floor writes to recordPath exactly as given. Several floors each get their own name
    // from FloorRecordPath.
    const std::string path = first == last ? options.recordPath : FloorRecordPath(options.recordPath, number);
    const std::string text = CheckRunText(profile.id, number, check);
    std::string reason;
    // A failed write turns the exit status to 1, but the remaining floors are still checked.
    if (!system.WriteFile(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), &reason)) {
      std::cerr << profile.id << ": cannot write the record file '" << path << "': " << reason << "\n";
      allClear = false;
    }
  }
  return allClear ? 0 : 1;
}

}  // namespace shell
