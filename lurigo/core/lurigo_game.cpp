/*
 * Connects the shell to the game: the high score moves between highScore and the raw record, and
 * Step routes each tick by gameState.
 */
#include "lurigo/core/lurigo_game.h"

#include <algorithm>

namespace lurigo {

void LurigoGame::LoadProgress(const shell::SaveFile& file) {
  record_.Load(file);
  highScore = record_.highScore();
}

void LurigoGame::SaveProgress(std::span<std::uint8_t> record) {
  record_.setHighScore(highScore);
  record_.CopyTo(record);
}

// Level 1 gives index 0, and level 0 or below also clamps to 0.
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
      // Without a fresh press, the game-over screen keeps running play ticks.
      StepPlay();
      return;
    default:
      StepPlay();
      return;
  }
}

}  // namespace lurigo
