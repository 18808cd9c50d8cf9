// Lurigo: the program entry.
#include <QMainWindow>

#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/profile.h"
#include "shell/qt/main_window.h"

namespace {

std::unique_ptr<shell::Game> MakeGame(shell::Shell& shell) { return std::make_unique<lurigo::LurigoGame>(shell); }

int RunWindowed(int argc, char** argv, const shell::RunOptions& options) {
  return shell::qt::RunWindowed(argc, argv, options, lurigo::kProfile, &MakeGame, nullptr);
}

}  // namespace

int main(int argc, char** argv) { return shell::ProgramMain(argc, argv, lurigo::kProfile, &MakeGame, &RunWindowed); }
