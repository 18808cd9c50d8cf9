// The title, the play tick in its order, the status line, the messages, the
// extra PW, the clear with its bonus and the game over.
#include <cstdio>

#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/sheet_layout.h"

namespace lurigo {

using shell::RasterOp;

namespace {
const char kCredit[] = "(c) 2026 Trio";
}  // namespace

void LurigoGame::ShowTitle() {
  shell::FillBlack(shell_.display, 0, 0, shell::kScreenSize, shell::kScreenSize);
  char text[24];
  std::snprintf(text, sizeof text, "HS-%d0", highScore);
  shell_.DrawStringCentred(0, text);
  shell::Blit(shell_.sheet, kLogoX, kLogoY, kLogoW, kLogoH, shell_.display, kLogoAtX, kLogoAtY, RasterOp::SRCPAINT);
  shell_.DrawString(5, 10, "Push Button");
  shell_.DrawString(6, 16, kCredit);

  nextExtraAt = 99;
  roundIndex = startRoundIndex;
  gameState = StateTitle;
  score = 0;
  power = 3;

  if (shell_.testPlay) {
    shell_.testPlay = false;
    shell_.fireLatch = true;
  }
  // The title is shown by the present that ends every tick (and by the
  // window's first paint at start-up), so it needs none of its own: the
  // title step redraws it every tick, and a second present per tick doubled
  // the cost of sitting on the title screen.
  shell_.EnableTimer();
}

void LurigoGame::DrawStatusLine() {
  shell::Blit(shell_.backdrop, 0, 0, shell::kScreenSize, kCellSize, shell_.display, 0, 0, RasterOp::SRCCOPY);
  char text[40];
  std::snprintf(text, sizeof text, "SC-%5d0  PW-%d", score, power);
  shell_.DrawStringCentred(0, text);
}

void LurigoGame::SetMessage(const char* text, int ticks) {
  std::snprintf(message, sizeof message, "%s", text);
  messageTimer = std::uint8_t(ticks);
}

void LurigoGame::StepPlay() {
  if (throwLatch && !shell_.input.buttonA) throwLatch = 0;

  // The top ten rows keep the status line: nothing moving is drawn there.
  shell::Blit(shell_.backdrop, 0, kCeilingY, shell::kScreenSize, shell::kScreenSize - kCeilingY, shell_.display, 0,
              kCeilingY, RasterOp::SRCCOPY);

  if (!playerDown) StepPlayer();
  StepCrumbles();
  StepOranges();
  StepCreatures();
  if (!playerDown) DrawPlayer();
  if (power == 0 && gameState == StatePlay) GameOver();
  StepFragments();
  if (!StepPopups()) fruitCombo = 0;

  if (gameState == StateGameOver) {
    messageTimer = 0;
    shell_.DrawString(5, 9, "Game Over");
    char text[24];
    std::snprintf(text, sizeof text, "HS-%d0", highScore);
    shell_.DrawStringCentred(11, text);
  }

  GiveExtraPower();
  CheckClear();

  if (messageTimer != 0) {
    --messageTimer;
    shell_.DrawStringCentred(10, message);
  }
  // The host presents the display after every tick.
}

void LurigoGame::GameOver() {
  gameState = StateGameOver;
  SpawnFragments(playerX, playerY, PlayerPictureX(holdingOrange + frameOffset), kPlayerY);
  playerDown = 1;
  DrawStatusLine();
  shell_.fireLatch = true;
  throwLatch = 1;
  shell_.PlayCue(CueGameOver);
  if (score > highScore) highScore = score;
}

// One extra PW a tick at most, every 1000 points.
void LurigoGame::GiveExtraPower() {
  if (score <= nextExtraAt) return;
  nextExtraAt += 100;
  SetMessage("1UP", 12);
  ++power;
  DrawStatusLine();
  shell_.PlayCue(CueExtraPower);
}

// The round is clear on the second play tick after the last fruit went.
void LurigoGame::CheckClear() {
  if (fruitLeft == 0) ++clearDelay;
  if (clearDelay != 2 || gameState != StatePlay) return;
  ++roundIndex;
  messageTimer = 0;
  gameState = StateClear;
  shell_.fireLatch = true;
  shell_.DrawString(7, 10, "Clear");
  shell_.PlayCue(CueClear);
  // The bonus shows in the status line only when the next round redraws it.
  if (!anyCreatureAlive && roundIndex > 1) {
    shell_.DrawString(5, 12, "Bonus 100");
    score += 10;
  }
}

}  // namespace lurigo
