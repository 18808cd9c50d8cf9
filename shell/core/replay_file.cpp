#include "shell/core/replay_file.h"

#include <fstream>
#include <sstream>

namespace shell {

bool LoadReplay(const std::string& path, Replay& replay, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read replay '" + path + "'";
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (!ParseReplay(text.str(), replay, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace shell
