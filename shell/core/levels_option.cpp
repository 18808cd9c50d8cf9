/*
 * Reads a --levels set into a buffer of the game's fixed set size, and names that set's save after
 * the built-in save so each set keeps its own progress.
 */
#include "levels_option.h"

#include "program.h"

namespace shell {
namespace {

// The last part of a path, without its extension: "castle" for "a/castle.dat".
std::string Stem(const std::string& path) {
  std::string name = path.substr(ProgramDirOf(path).size());
  // dot > 0 keeps a leading dot, so ".levels" stays whole.
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

}  // namespace

bool LoadOptionLevels(const RunOptions& options, const GameProfile& profile, System& system,
                      std::vector<std::uint8_t>& floors, std::string& error) {
  floors.clear();
  if (options.levelsPath.empty()) return true;
  if (profile.levelFileBytes == 0) {
    error = std::string(profile.caption) + " has no level files: --levels is for Vormel and Dinkett";
    return false;
  }
  // Zero-filled first: a 100-byte file with levelFileBytes 200 leaves the last 100 bytes zero;
  // set.size() is the read's limit.
  std::vector<std::uint8_t> set(profile.levelFileBytes, 0);
  std::string reason;
  const long count = system.ReadFile(options.levelsPath, set.data(), set.size(), &reason);
  if (count < 0) {
    error = "cannot read the level file '" + options.levelsPath + "': " + reason;
    return false;
  }
  if (count == 0) {
    error = "the level file '" + options.levelsPath + "' is empty";
    return false;
  }
  // floors is filled only on success, so it stays empty after any error.
  floors = std::move(set);
  return true;
}

std::string LevelSetSavePath(const std::string& builtInSavePath, const std::string& setPath) {
  if (builtInSavePath.empty()) return {};
  const std::string folder = ProgramDirOf(builtInSavePath);
  const std::string builtIn = builtInSavePath.substr(folder.size());
  // Keeps a save's extension as it is, so "dinkett.exe"'s "dinkett.sav" gives "dinkett-castle.sav".
  const std::size_t dot = builtIn.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot > 0;
  const std::string stem = hasExtension ? builtIn.substr(0, dot) : builtIn;
  // A name without an extension gets ".sav": "save" with "a/castle.dat" gives "save-castle.sav"; a
  // dot at position 0 is no extension, so ".sav" gives ".sav-castle.sav".
  const std::string extension = hasExtension ? builtIn.substr(dot) : std::string(".sav");
  return folder + stem + "-" + Stem(setPath) + extension;
}

std::string RunSavePath(const RunOptions& options, const std::string& savePath) {
  return options.levelsPath.empty() ? savePath : LevelSetSavePath(savePath, options.levelsPath);
}

}  // namespace shell
