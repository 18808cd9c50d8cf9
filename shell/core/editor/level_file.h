#pragma once
// A level file is the editor's floor set, raw: no header, no count, no
// checksum. These calls say why when they fail, so the editor can tell the
// user instead of carrying on as if nothing happened.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

#include "shell/core/system.h"

namespace shell::editor {

// Reads up to size bytes from the start of the file at path into buffer;
// bytes past size are not read. Returns the count read, or a negative count
// (system.h) with reason set when the file cannot be opened or read.
long ReadLevelFile(System& system, const std::string& path, std::uint8_t* buffer, std::size_t size,
                   std::string& reason);

// Writes the size bytes through the system's writer, which never leaves a
// cut-off level file and refuses a read-only one. False with reason set.
bool WriteLevelFile(System& system, const std::string& path, const std::uint8_t* data, std::size_t size,
                    std::string& reason);

// Recovered sets: unsaved floors that the program could not ask about (it
// was ended by a signal or a fatal error) are kept as level files in
// <user data folder>/<game>/recovered/<yyyy-mm-dd-hhmmss>.dat.

// That folder, ending with '/'; "" without a user data folder.
std::string RecoveredFolder(System& system, const std::string& gameId);

// Writes the set there, named for when (local time): the path written, or ""
// with reason set.
std::string WriteRecoveredSet(System& system, const std::string& gameId, const std::tm& when, const std::uint8_t* data,
                              std::size_t size, std::string& reason);

// The game's newest recovered set; "" when there is none.
std::string NewestRecoveredSet(System& system, const std::string& gameId);

// Removes the game's recovered sets written more than 30 days before now
// (seconds since the epoch).
void RemoveOldRecoveredSets(System& system, const std::string& gameId, std::int64_t now);

}  // namespace shell::editor
