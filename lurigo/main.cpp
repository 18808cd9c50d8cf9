// Lurigo: the program entry.
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/profile.h"
#include "shell/posix/posix_system.h"
#include "shell/qt/main_window.h"

namespace {

int RunWindowed(int argc, char** argv, const shell::RunOptions& options, shell::System& system) {
  return shell::qt::RunWindowed<lurigo::LurigoGame>(argc, argv, options, lurigo::kProfile, system);
}

}  // namespace

int main(int argc, char** argv) {
  shell::posix::PosixSystem system;
  return shell::ProgramMain(argc, argv, lurigo::kProfile, &shell::MakeGame<lurigo::LurigoGame>, &RunWindowed, system);
}
