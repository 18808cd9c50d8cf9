// Lurigo: the program entry.
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/profile.h"
#include "shell/posix/end_signals.h"
#include "shell/posix/posix_system.h"
#include "shell/qt/main_window.h"

namespace {

int RunWindowed(int argc, char** argv, const shell::RunOptions& options, const shell::Replay& replay,
                shell::System& system) {
  return shell::qt::RunWindowed<lurigo::LurigoGame>(argc, argv, options, replay, lurigo::kProfile, system);
}

}  // namespace

int main(int argc, char** argv) {
  // First of all: a logout or Ctrl+C from here on ends the program as a close does.
  shell::posix::CatchEndSignals();
  shell::posix::PosixSystem system;
  return shell::ProgramMain(argc, argv, lurigo::kProfile, &shell::MakeGame<lurigo::LurigoGame>, &RunWindowed, system);
}
