// The title screen and the status line.
#include <cstdio>

#include "vormel/core/sheet_layout.h"
#include "vormel/core/vormel_game.h"

namespace vormel {

// Runs on every title tick as well, so a game always starts fresh.
void VormelGame::ShowTitle() {
  shell::FillBlack(shell_.display, 0, 0, shell::kScreenSize, shell::kScreenSize);
  char text[32];
  std::snprintf(text, sizeof text, "HS-%d0", int(progress.highScore));
  DrawTextCentred(0, text);
  std::snprintf(text, sizeof text, "Level %d", int(progress.levelReached) + 1);
  DrawTextCentred(1, text);
  DrawFromSheet(sheet::kLogoX, sheet::kLogoY, sheet::kLogoW, sheet::kLogoH, 49, 32, shell::RasterOp::SRCCOPY);
  DrawText(5, 10, "Start");
  std::snprintf(text, sizeof text, "Continue %d", int(progress.continuesLeft));
  DrawText(5, 11, text);
  DrawText(6, 16, kCreditText);

  gameState = StateTitle;
  score = 0;
  lives = 5;
  ChooseLevelOfNextGame();

  if (shell_.testPlay) {
    shell_.testPlay = false;
    shell_.fireLatch = true;
  }
  shell_.EnableTimer();
}

// "Start" begins the first level (or the one given on the command line),
// "Continue" the highest level reached.
void VormelGame::ChooseLevelOfNextGame() {
  if (titleChoice == 0) {
    levelIndex = startLevel_ > lastLevel_ ? lastLevel_ : startLevel_;
    return;
  }
  // The save file may hold any byte here.
  int reached = progress.levelReached;
  levelIndex = reached < 0 ? 0 : reached > lastLevel_ ? lastLevel_ : reached;
}

void VormelGame::DrawStatusLine() {
  shell::Blit(shell_.backdrop, 0, kPlayfieldHeight, shell::kScreenSize, 10, shell_.display, 0, kPlayfieldHeight,
              shell::RasterOp::SRCCOPY);
  char text[32];
  std::snprintf(text, sizeof text, "S-%4d0  P-%2d", score, lives);
  DrawTextCentred(19, text);
}

}  // namespace vormel
