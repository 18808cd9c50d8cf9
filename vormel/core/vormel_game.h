#pragma once
// Vormel's rules. The round flow, player and actors arrive with the game
// itself; for now the title and the saved progress.
#include "shell/core/game.h"
#include "shell/core/save_records.h"

namespace vormel {

class VormelGame final : public shell::Game {
 public:
  explicit VormelGame(shell::Shell& shell) : shell_(shell) {}

  void LoadProgress(const std::string& savePath) override { shell::LoadProgress(savePath, progress_); }
  void SaveProgress(const std::string& savePath) override { shell::SaveProgress(savePath, progress_); }
  void AfterLoadProgress() override { titleChoice = progress_.levelReached != 0 ? 1 : 0; }
  void ShowTitle() override;
  void Step() override;
  void SetStartLevel(int oneBased) override { startLevel_ = oneBased - 1; }
  void Dump(shell::JsonWriter& json) const override;

  int gameState = 0;
  int titleChoice = 0;

 private:
  shell::Shell& shell_;
  shell::VormelProgress progress_;
  int startLevel_ = 0;
};

}  // namespace vormel
