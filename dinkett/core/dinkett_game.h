#pragma once
// Dinkett's rules. The round flow and the rest arrive with the game itself;
// for now the title and the saved progress.
#include "shell/core/game.h"
#include "shell/core/save_records.h"

namespace dinkett {

class DinkettGame final : public shell::Game {
 public:
  explicit DinkettGame(shell::Shell& shell) : shell_(shell) {}

  void LoadProgress(const std::string& savePath) override { shell::LoadProgress(savePath, record_); }
  void SaveProgress(const std::string& savePath) override { shell::SaveProgress(savePath, record_); }
  void ShowTitle() override;
  void Step() override;
  void SetStartLevel(int oneBased) override { startLevel_ = oneBased - 1; }
  void Dump(shell::JsonWriter& json) const override;

  int gameState = 0;

 private:
  shell::Shell& shell_;
  shell::DinkettRecord record_;
  int startLevel_ = 0;
};

}  // namespace dinkett
