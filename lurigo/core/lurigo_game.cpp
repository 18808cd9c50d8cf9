#include "lurigo/core/lurigo_game.h"

#include <algorithm>

namespace lurigo {

void LurigoGame::LoadProgress(const std::string& savePath) {
  shell::LoadProgress(savePath, record_);
  highScore = record_.highScore();
}

void LurigoGame::SaveProgress(const std::string& savePath) {
  record_.setHighScore(highScore);
  shell::SaveProgress(savePath, record_);
}

void LurigoGame::SetStartLevel(int oneBased) { startRoundIndex = std::max(oneBased - 1, 0); }

void LurigoGame::Step() {
  switch (gameState) {
    case StateTitle:
      ShowTitle();
      if (shell_.FreshFire()) StartRound();
      return;
    case StateClear:
      // roundIndex was raised at the clear; score and power run on.
      if (shell_.FreshFire()) StartRound();
      return;
    case StateGameOver:
      if (shell_.FreshFire()) {
        shell_.testPlay = true;
        ShowTitle();
        return;
      }
      StepPlay();
      return;
    default:
      StepPlay();
      return;
  }
}

}  // namespace lurigo
