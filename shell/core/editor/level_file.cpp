#include "shell/core/editor/level_file.h"

namespace shell::editor {

long ReadLevelFile(System& system, const std::string& path, std::uint8_t* buffer, std::size_t size,
                   std::string& reason) {
  return system.ReadFile(path, buffer, size, &reason);
}

bool WriteLevelFile(System& system, const std::string& path, const std::uint8_t* data, std::size_t size,
                    std::string& reason) {
  return system.WriteFile(path, data, size, &reason);
}

}  // namespace shell::editor
