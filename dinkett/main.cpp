// Dinkett: the program entry.
#include <ctime>
#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "dinkett/editor/window/dinkett_editor_window.h"
#include "dinkett/solver/floor_checker.h"

#include "shell/core/editor/level_file.h"
#include "shell/posix/end_signals.h"
#include "shell/posix/posix_system.h"
#include "shell/qt/main_window.h"

namespace {

// The window, with the level editor hidden until E shows it.
int RunWindowed(int argc, char** argv, const shell::RunOptions& options, const shell::Replay& replay,
                shell::System& system) {
  // Recovered floors are kept for 30 days.
  shell::editor::RemoveOldRecoveredSets(system, dinkett::kProfile.id, std::time(nullptr));
  return shell::qt::RunWindowed<dinkett::DinkettGame, dinkett::TForm2>(argc, argv, options, replay, dinkett::kProfile,
                                                                       system);
}

}  // namespace

int main(int argc, char** argv) {
  // First of all: a logout or Ctrl+C from here on ends the program as a close does.
  shell::posix::CatchEndSignals();
  shell::posix::PosixSystem system;
  return shell::ProgramMain(argc, argv, dinkett::kProfile, &shell::MakeGame<dinkett::DinkettGame>, &RunWindowed, system,
                            &dinkett_solver::kFloorChecker);
}
