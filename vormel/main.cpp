// Vormel: the program entry.
#include "shell/posix/posix_system.h"
#include "shell/qt/main_window.h"
#include "vormel/core/profile.h"
#include "vormel/core/vormel_game.h"
#include "vormel/editor/window/vormel_editor_window.h"

namespace {

// The window, with the level editor hidden until E shows it.
int RunWindowed(int argc, char** argv, const shell::RunOptions& options, shell::System& system) {
  return shell::qt::RunWindowed<vormel::VormelGame, vormel::TForm2>(argc, argv, options, vormel::kProfile, system);
}

}  // namespace

int main(int argc, char** argv) {
  shell::posix::PosixSystem system;
  return shell::ProgramMain(argc, argv, vormel::kProfile, &shell::MakeGame<vormel::VormelGame>, &RunWindowed, system);
}
