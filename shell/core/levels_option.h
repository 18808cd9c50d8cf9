#pragma once
// --levels: a level file played in place of a game's built-in levels, with
// its progress in a save file of its own beside the built-in one.
#include <cstdint>
#include <string>
#include <vector>

#include "game.h"
#include "run_options.h"
#include "system.h"

namespace shell {

// Reads the file --levels names into floors: profile.levelFileBytes bytes,
// a shorter file's missing floors empty, bytes past the set not read (as the
// editor's Open reads). Nothing to do without --levels. False with error set
// when the game has no level files or the file cannot be read or is empty.
bool LoadOptionLevels(const RunOptions& options, const GameProfile& profile, System& system,
                      std::vector<std::uint8_t>& floors, std::string& error);

// The save of a set beside the built-in save: "vormel.sav" and
// "/my/castle.dat" give "vormel-castle.sav" in the built-in save's folder.
std::string LevelSetSavePath(const std::string& builtInSavePath, const std::string& setPath);

// The save a run uses: savePath for the built-in levels ("" stays "": no
// save), or the set's save beside it under --levels.
std::string RunSavePath(const RunOptions& options, const std::string& savePath);

}  // namespace shell
