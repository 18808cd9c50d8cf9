// Vormel: the program entry.
#include "shell/qt/main_window.h"
#include "vormel/core/profile.h"
#include "vormel/core/vormel_game.h"
#include "vormel/editor/window/vormel_editor_window.h"

namespace {

std::unique_ptr<shell::Game> MakeGame(shell::Shell& shell) { return std::make_unique<vormel::VormelGame>(shell); }

// The level editor, hidden until E shows it.
QWidget* MakeEditor(shell::qt::TForm1& form) { return new vormel::TForm2(form); }

int RunWindowed(int argc, char** argv, const shell::RunOptions& options) {
  return shell::qt::RunWindowed(argc, argv, options, vormel::kProfile, &MakeGame, &MakeEditor);
}

}  // namespace

int main(int argc, char** argv) { return shell::ProgramMain(argc, argv, vormel::kProfile, &MakeGame, &RunWindowed); }
