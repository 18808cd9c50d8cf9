// Vormel: the program entry.
#include <ctime>

#include "shell/core/editor/level_file.h"
#include "shell/posix/end_signals.h"
#include "shell/posix/posix_system.h"
#include "shell/qt/main_window.h"
#include "vormel/core/profile.h"
#include "vormel/core/vormel_game.h"
#include "vormel/editor/window/vormel_editor_window.h"
#include "vormel/solver/floor_checker.h"

namespace {

// The window, with the level editor hidden until E shows it.
int RunWindowed(int argc, char** argv, const shell::RunOptions& options, const shell::Replay& replay,
                shell::System& system) {
  // Recovered floors are kept for 30 days.
  shell::editor::RemoveOldRecoveredSets(system, vormel::kProfile.id, std::time(nullptr));
  return shell::qt::RunWindowed<vormel::VormelGame, vormel::TForm2>(argc, argv, options, replay, vormel::kProfile,
                                                                    system);
}

}  // namespace

int main(int argc, char** argv) {
  // First of all: a logout or Ctrl+C from here on ends the program as a close does.
  shell::posix::CatchEndSignals();
  shell::posix::PosixSystem system;
  return shell::ProgramMain(argc, argv, vormel::kProfile, &shell::MakeGame<vormel::VormelGame>, &RunWindowed, system,
                            &vormel_solver::kFloorChecker);
}
