#pragma once
// The main window's work without the window: start-up, the tick with its
// input poll, the menu actions and the close. Both the Qt window and the
// headless runner drive a game through this.
#include <cstdint>
#include <string>

#include "game.h"

namespace shell {

// The folder part of a path, ending with its separator ("" when none).
std::string ProgramDirOf(const std::string& programPath);
std::string SavePathFor(const GameProfile& profile, const std::string& programPath);
// Where an installed copy keeps its save when its own folder is not
// writable: $XDG_DATA_HOME/<game>/ (by default ~/.local/share/<game>/).
// Empty when neither variable is set.
std::string UserDataSavePath(const GameProfile& profile, const std::string& programPath, const char* xdgDataHome,
                             const char* home);
// The save path a window uses: beside the program when that folder is
// writable, else the user data folder (created on demand).
std::string ChooseSavePath(const GameProfile& profile, const std::string& programPath);
// The running program's own path.
std::string RunningProgramPath();

class GameProgram {
 public:
  GameProgram(Shell& shell, Game& game) : shell_(shell), game_(game) {}

  // An empty savePath means no save file is read or written.
  void Start(std::uint32_t seed, const std::string& programPath, const std::string& savePath);
  void Tick();
  // Writes the save file, once.
  void Close();

  void Reset() { game_.ShowTitle(); }
  void ToggleSound() { shell_.sound.Toggle(); }
  void Suicide() { game_.Suicide(); }

  long long ticks() const { return ticks_; }
  const std::string& savePath() const { return savePath_; }
  bool closed() const { return closed_; }

 private:
  void Poll();

  Shell& shell_;
  Game& game_;
  std::string savePath_;
  long long ticks_ = 0;
  bool closed_ = false;
};

}  // namespace shell
