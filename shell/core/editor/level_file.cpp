#include "shell/core/editor/level_file.h"

#include "shell/core/file_io.h"

namespace shell::editor {

long ReadLevelFile(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string& reason) {
  return ReadFileUpTo(path, buffer, size, &reason);
}

bool WriteLevelFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string& reason) {
  return WriteFileAtomically(path, data, size, &reason);
}

}  // namespace shell::editor
