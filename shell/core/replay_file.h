#pragma once
// Reading a replay file named on the command line.
#include <string>

#include "shell/core/replay.h"

namespace shell {

// False with error set (naming the file, and the line of a bad one).
bool LoadReplay(const std::string& path, Replay& replay, std::string& error);

}  // namespace shell
