/*
 * Loads a replay file through System::ReadWholeFile, capped at kReplayLimit, then parses it. The
 * too-large result is tested before other negative counts so it gets its own message, and every
 * error names the path.
 */
#include "shell/core/replay_file.h"

namespace shell {

bool LoadReplay(System& system, const std::string& path, Replay& replay, std::string& error) {
  std::string text, reason;
  const long count = system.ReadWholeFile(path, kReplayLimit, text, &reason);
  if (count == kReadTooLarge) {
    error = "cannot read replay '" + path + "': it is larger than the 64 MiB a replay may have";
    return false;
  }
  if (count < 0) {
    error = "cannot read replay '" + path + "': " + reason;
    return false;
  }
  if (!ParseReplay(text, replay, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace shell
