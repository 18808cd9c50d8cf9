// Dinkett: the program entry.
#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "dinkett/editor/window/dinkett_editor_window.h"
#include "shell/qt/main_window.h"

namespace {

std::unique_ptr<shell::Game> MakeGame(shell::Shell& shell) { return std::make_unique<dinkett::DinkettGame>(shell); }

// The level editor, hidden until E shows it.
QWidget* MakeEditor(shell::qt::TForm1& form) { return new dinkett::TForm2(form); }

int RunWindowed(int argc, char** argv, const shell::RunOptions& options) {
  return shell::qt::RunWindowed(argc, argv, options, dinkett::kProfile, &MakeGame, &MakeEditor);
}

}  // namespace

int main(int argc, char** argv) { return shell::ProgramMain(argc, argv, dinkett::kProfile, &MakeGame, &RunWindowed); }
