#pragma once
// The main window's work without the window: start-up, the tick with its
// input poll, the menu actions and the close. Both the Qt window and the
// headless runner drive a game through this.
#include <cstdint>
#include <string>

#include "game.h"
#include "replay.h"
#include "system.h"

namespace shell {

// The folder part of a path, ending with its separator ("" when none).
std::string ProgramDirOf(const std::string& programPath);
std::string SavePathFor(const GameProfile& profile, const std::string& programPath);
// Where an installed copy keeps its save when its own folder is not
// writable: <user data folder>/<game>/. Empty without a user data folder.
std::string UserDataSavePath(const GameProfile& profile, const std::string& programPath,
                             const std::string& userDataFolder);
// The save path a window uses: beside the program when that folder is
// writable, else the user data folder (created on demand). When neither can
// take a file: "" (no save is read or written) with problem saying why.
std::string ChooseSavePath(const GameProfile& profile, System& system, const std::string& programPath,
                           std::string* problem = nullptr);

class GameProgram {
 public:
  GameProgram(Shell& shell, Game& game, System& system) : shell_(shell), game_(game), system_(system) {}

  // An empty savePath means no save file is read or written.
  void Start(std::uint32_t seed, const std::string& programPath, const std::string& savePath);
  // Each tick's held keys come from replay while it lasts, then from the
  // platform. The replay must outlive the program's use of it.
  void SetReplay(const Replay* replay) { replay_ = ReplayCursor(replay); }
  // From now on every tick's held keys are noted in recording().
  void StartRecording() { recording_ = true; }
  void Tick();
  // Writes the save file, once, never lowering the progress it holds: the
  // file is read again first and the game keeps the better of the two (a
  // second copy of the game may have saved since this one started). A file
  // that is there but cannot be read is left alone. False when nothing was
  // written for either reason: saveError() then says why.
  bool Close();

  void Reset() {
    game_.LeaveEditorSet();
    game_.ShowTitle();
  }
  void ToggleSound() { shell_.sound.Toggle(); }
  void Suicide() { game_.Suicide(); }

  long long ticks() const { return ticks_; }
  const std::string& savePath() const { return savePath_; }
  bool closed() const { return closed_; }
  bool replayFinished() const { return replay_.finished(); }
  const ReplayRecorder& recording() const { return recorder_; }
  const std::string& saveError() const { return saveError_; }

 private:
  void LoadProgress();
  void Poll();

  Shell& shell_;
  Game& game_;
  System& system_;
  std::string savePath_;
  ReplayCursor replay_{nullptr};
  ReplayRecorder recorder_;
  bool recording_ = false;
  long long ticks_ = 0;
  bool closed_ = false;
  std::string saveError_;
};

}  // namespace shell
