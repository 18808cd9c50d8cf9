#pragma once
// Reading a replay file named on the command line, through the system's
// one reader: a plain file of at most kReplayLimit bytes, read once.
#include <cstddef>
#include <string>

#include "shell/core/replay.h"
#include "shell/core/system.h"

namespace shell {

// Far above any real run (a day of play is a few hundred kilobytes), far
// below what would exhaust memory.
inline constexpr std::size_t kReplayLimit = std::size_t(64) << 20;

// False with error set, naming the file and why (and the line of a bad one).
bool LoadReplay(System& system, const std::string& path, Replay& replay, std::string& error);

}  // namespace shell
