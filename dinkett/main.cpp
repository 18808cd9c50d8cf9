// Dinkett: the program entry.
#include <QMainWindow>

#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "shell/qt/main_window.h"

namespace {

std::unique_ptr<shell::Game> MakeGame(shell::Shell& shell) { return std::make_unique<dinkett::DinkettGame>(shell); }

// The editor window; its floors and tools arrive with the level editor.
QWidget* MakeEditor(shell::qt::TForm1& form) {
  auto* editor = new QMainWindow(&form, Qt::Window);
  editor->setWindowTitle("Edit Mode");
  return editor;
}

int RunWindowed(int argc, char** argv, const shell::RunOptions& options) {
  return shell::qt::RunWindowed(argc, argv, options, dinkett::kProfile, &MakeGame, &MakeEditor);
}

}  // namespace

int main(int argc, char** argv) { return shell::ProgramMain(argc, argv, dinkett::kProfile, &MakeGame, &RunWindowed); }
