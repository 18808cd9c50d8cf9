// Dinkett: the program entry.
#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "dinkett/editor/window/dinkett_editor_window.h"
#include "shell/posix/posix_system.h"
#include "shell/qt/main_window.h"

namespace {

// The window, with the level editor hidden until E shows it.
int RunWindowed(int argc, char** argv, const shell::RunOptions& options, shell::System& system) {
  return shell::qt::RunWindowed<dinkett::DinkettGame, dinkett::TForm2>(argc, argv, options, dinkett::kProfile, system);
}

}  // namespace

int main(int argc, char** argv) {
  shell::posix::PosixSystem system;
  return shell::ProgramMain(argc, argv, dinkett::kProfile, &shell::MakeGame<dinkett::DinkettGame>, &RunWindowed,
                            system);
}
