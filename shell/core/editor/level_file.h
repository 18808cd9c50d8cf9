#pragma once
// A level file is the editor's floor set, raw: no header, no count, no
// checksum. These two calls say why when they fail, so the editor can tell
// the user instead of carrying on as if nothing happened.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/core/system.h"

namespace shell::editor {

// Reads up to size bytes from the start of the file at path into buffer;
// bytes past size are not read. Returns the count read, or -1 with reason
// set when the file cannot be opened or read.
long ReadLevelFile(System& system, const std::string& path, std::uint8_t* buffer, std::size_t size,
                   std::string& reason);

// Writes the size bytes beside path and renames them over it, so a failed
// save never leaves a cut-off level file. False with reason set on failure.
bool WriteLevelFile(System& system, const std::string& path, const std::uint8_t* data, std::size_t size,
                    std::string& reason);

}  // namespace shell::editor
