/*
 * Reads and writes level files through System, and keeps each game's recovered sets in a folder
 * under the user data folder, named by a local-time stamp. WriteRecoveredSet lists the folder to
 * pick a name not yet used in that second. NewestRecoveredSet finds the latest stamp and breaks
 * ties by the same-second index. RemoveOldRecoveredSets deletes stamp-named files by their
 * modification time. All three get the folder from RecoveredFolder and stop early when there is
 * none.
 */
#include "shell/core/editor/level_file.h"

#include <algorithm>

namespace shell::editor {
namespace {

// 4 + 1 + 2 + 1 + 2 + 1 + 6 = 17 characters; IsStamp looks at exactly these.
constexpr std::size_t kStampLength = 17;  // yyyy-mm-dd-hhmmss
// 2,592,000 seconds, compared against file modification times.
constexpr std::int64_t kKeptSeconds = 30 * 24 * 60 * 60;

bool IsStamp(const std::string& name) {
  // Only the first 17 characters are checked, so any suffix (".dat", "-2.dat", a writer's
  // temporary ending) still counts as a stamp.
  if (name.size() < kStampLength) return false;
  for (std::size_t i = 0; i < kStampLength; ++i) {
    // Positions 4, 7 and 10 are the three dashes; hhmmss has no separators, so every other
    // position must be a digit.
    const bool dash = i == 4 || i == 7 || i == 10;
    if (dash ? name[i] != '-' : (name[i] < '0' || name[i] > '9')) return false;
  }
  return true;
}

// A recovered set's place among those of the same second: "<stamp>.dat" is
// the first, "<stamp>-2.dat" the second, ...; 0 for a name of another kind
// (a temporary file the writer left, a file put there by hand).
int SameSecondIndex(const std::string& name) {
  if (!IsStamp(name)) return 0;
  const std::string rest = name.substr(kStampLength);
  if (rest == ".dat") return 1;
  // The shortest suffixed name is "-N.dat", six characters; it must start with '-' and end with
  // ".dat".
  if (rest.size() < 6 || rest[0] != '-' || rest.compare(rest.size() - 4, 4, ".dat") != 0) return 0;
  const std::string digits = rest.substr(1, rest.size() - 5);
  // At most six digits keeps stoi inside int, and a leading zero is refused so each index has one
  // spelling; size at least 6 guarantees at least one digit.
  if (digits.size() > 6 || digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int index = std::stoi(digits);
  // "-1.dat" is refused because the first set of a second is written with no suffix.
  return index >= 2 ? index : 0;
}

}  // namespace

long ReadLevelFile(System& system, const std::string& path, std::uint8_t* buffer, std::size_t size,
                   std::string& reason) {
  return system.ReadFile(path, buffer, size, &reason);
}

bool WriteLevelFile(System& system, const std::string& path, const std::uint8_t* data, std::size_t size,
                    std::string& reason) {
  return system.WriteFile(path, data, size, &reason);
}

std::string RecoveredFolder(System& system, const std::string& gameId) {
  const std::string data = system.UserDataFolder();
  return data.empty() ? std::string() : data + "/" + gameId + "/recovered/";
}

std::string WriteRecoveredSet(System& system, const std::string& gameId, const std::tm& when, const std::uint8_t* data,
                              std::size_t size, std::string& reason) {
  const std::string folder = RecoveredFolder(system, gameId);
  if (folder.empty()) {
    reason = "there is no user data folder ($XDG_DATA_HOME or $HOME)";
    return {};
  }
  if (!system.MakeFolders(folder)) {
    reason = "cannot make the folder " + folder;
    return {};
  }
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &when);
  // Two copies of the game ended in the same second keep both sets.
  int index = 1;
  for (const FileEntry& file : system.ListFiles(folder))
    if (file.name.compare(0, kStampLength, stamp) == 0) index = std::max(index, SameSecondIndex(file.name) + 1);
  const std::string path = folder + stamp + (index == 1 ? std::string() : "-" + std::to_string(index)) + ".dat";
  if (!system.WriteFile(path, data, size, &reason)) return {};
  return path;
}

std::string NewestRecoveredSet(System& system, const std::string& gameId) {
  const std::string folder = RecoveredFolder(system, gameId);
  if (folder.empty()) return {};
  std::string newest;
  int newestIndex = 0;
  for (const FileEntry& file : system.ListFiles(folder)) {
    const int index = SameSecondIndex(file.name);
    if (index == 0) continue;
    // Fixed-width fields, most significant first, make text order of the stamps equal time order;
    // the first accepted name wins via order 1.
    const int order = newest.empty() ? 1 : file.name.compare(0, kStampLength, newest, 0, kStampLength);
    // Within one second the higher index was written later.
    if (order > 0 || (order == 0 && index > newestIndex)) {
      newest = file.name;
      newestIndex = index;
    }
  }
  return newest.empty() ? std::string() : folder + newest;
}

void RemoveOldRecoveredSets(System& system, const std::string& gameId, std::int64_t now) {
  const std::string folder = RecoveredFolder(system, gameId);
  if (folder.empty()) return;
  // A temporary file a write left behind goes too: its name starts the same.
  for (const FileEntry& file : system.ListFiles(folder))
    if (IsStamp(file.name) && now - file.modifiedSeconds > kKeptSeconds) system.RemoveFile(folder + file.name);
}

}  // namespace shell::editor
