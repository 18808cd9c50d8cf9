// The tick after the input poll: the title, the play tick with its losing
// and clearing, the failed and cleared screens, and the ending.
#include <cstdio>

#include "vormel/core/sheet_layout.h"
#include "vormel/core/vormel_game.h"

namespace vormel {

void VormelGame::Step() {
  switch (gameState) {
    case StateTitle:
      StepTitle();
      return;
    case StateCleared:
      if (shell_.FreshFire()) {
        shell_.testPlay = true;
        ShowTitle();
      }
      return;  // the display keeps the clearing picture
    case StateFailed:
      if (shell_.FreshFire()) {
        if (lives < 0) {
          shell_.testPlay = true;  // so the title arms the fire latch
          ShowTitle();
          return;
        }
        StartLevel();  // same level, same score and lives; this tick plays it
      }
      [[fallthrough]];
    case StatePlay:
      ReleaseButtonLatches();
      StepPlay();
      return;
    case StateEndingWait:
      ReleaseButtonLatches();
      if (!shell_.FreshFire()) return;
      endingTick = 0;
      gameState = StateEnding;
      [[fallthrough]];  // the ending starts this very tick
    case StateEnding:
      ReleaseButtonLatches();  // a second release in one tick changes nothing
      StepEnding();
      return;
    default:
      ReleaseButtonLatches();
      return;
  }
}

// The jump and fire latches, once their button is let go.
void VormelGame::ReleaseButtonLatches() {
  const shell::InputState& input = shell_.input;
  if (latchA && !input.buttonA) latchA = 0;
  if (latchB && !input.buttonB) latchB = 0;
}

void VormelGame::StepTitle() {
  const shell::InputState& input = shell_.input;
  ShowTitle();
  if (latchA && !input.up) latchA = 0;
  if (latchB && !input.down) latchB = 0;
  if (input.up && !latchA && titleChoice != 0) {
    --titleChoice;
    latchA = 1;
  } else if (input.down && !latchB && titleChoice != 1) {
    ++titleChoice;
    latchB = 1;
  }
  DrawFromSheet(sheet::kTitleArrowX, sheet::kTitleArrowY, kCellSize, kCellSize, 28, 79 + 8 * titleChoice,
                shell::RasterOp::SRCPAINT);
  if (shell_.FreshFire()) {
    ChooseLevelOfNextGame();  // the cursor may have moved this tick
    StartLevel();
  }
}

void VormelGame::StepPlay() {
  shell::Blit(shell_.backdrop, 0, 0, shell::kScreenSize, kPlayfieldHeight, shell_.display, 0, 0,
              shell::RasterOp::SRCCOPY);
  if (!playerDead) {
    TouchCells();
    if (!playerDead && !levelCleared) StepPlayer();
  }
  OpenExitDoor();

  StepBullets();
  StepActors();
  StepShots();
  StepFragments();
  StepPopups();
  StepBomb();

  if (!playerDead) DrawPlayer();

  // A death and a clear in the same tick count as a death.
  if (playerDead && gameState == StatePlay) LoseLife();
  if (gameState == StateFailed) {
    if (lives < 0) {
      DrawText(5, 9, "Game Over");
      char text[32];
      std::snprintf(text, sizeof text, "HS-%d0", int(progress.highScore));
      DrawTextCentred(11, text);
    } else {
      DrawText(7, 10, "Failed");
    }
  }
  if (levelCleared && gameState == StatePlay) ClearLevel();

  if (bannerTimer != 0) {
    --bannerTimer;
    DrawTextCentred(10, bannerText);
  }
}

// The door opens over four ticks once the last item is gone.
void VormelGame::OpenExitDoor() {
  if (itemsLeft != 0 || exitFrame >= 4) return;
  if (exitFrame == 0) shell_.PlayCue(CueDoorOpens);
  shell::Blit(shell_.sheet, kCellSize * exitFrame, sheet::kDoorY, kCellSize, kCellSize, shell_.backdrop, exitX, exitY,
              shell::RasterOp::SRCCOPY);
  ++exitFrame;
}

// The status line is not redrawn here: "P-" keeps the old count until the
// next level start.
void VormelGame::LoseLife() {
  gameState = StateFailed;
  bannerTimer = 0;
  if (playerY < kPlayfieldHeight) SpawnFragments(playerX, playerY, 0, 0);
  --lives;
  shell_.fireLatch = true;
  latchA = 1;
  if (!shell_.testPlay && score > progress.highScore) progress.highScore = score;
  shell_.PlayCue(CueLifeLost);
}

void VormelGame::ClearLevel() {
  gameState = StateCleared;
  bannerTimer = 0;
  shell_.fireLatch = true;
  DrawText(7, 10, "Clear");
  shell_.PlayCue(CueClear);
  if (!shell_.testPlay && score > progress.highScore) progress.highScore = score;

  if (shell_.testPlay) {
    ++testFloor;
  } else if (levelIndex >= lastLevel_) {
    gameState = StateEndingWait;
  } else {
    // On to the next level; the title then offers it under "Continue".
    ++levelIndex;
    if (levelIndex > progress.levelReached) progress.levelReached = std::int8_t(levelIndex);
    titleChoice = 1;
  }
}

// The actor pool holds the birds: kind 1, frame the bird's picture 0..2.
void VormelGame::StepEnding() {
  if (endingTick == 0) FreeAll(actors);
  shell::FillBlack(shell_.display, 0, 0, shell::kScreenSize, shell::kScreenSize);

  if (shell_.Random(5) == 0) {
    if (Actor* bird = FirstFree(actors)) {
      bird->kind = 1;
      bird->x = 75;
      bird->y = 75;
      bird->dx = shell_.Random(11) - 5;
      bird->dy = shell_.Random(11) - 5;
      bird->frame = shell_.Random(3);
    }
  }
  wingPhase = 1 - wingPhase;

  for (int i = 0; i < kActorSlots; ++i) {
    Actor& bird = actors[std::size_t(i)];
    if (!Taken(bird)) continue;
    bird.x += bird.dx;
    bird.y += bird.dy;
    if (bird.dx == 0 && bird.dy == 0) bird.dx = 1;  // no bird hovers forever
    if (bird.x < -9 || bird.x > 159 || bird.y < -9 || bird.y > 149) {
      Free(bird);
      continue;
    }
    const int height = bird.y > 140 ? kPlayfieldHeight - bird.y : kCellSize;
    DrawFromSheet(sheet::kBirdX + 20 * bird.frame + 10 * ((wingPhase + i) % 2), sheet::kBirdY, kCellSize, height,
                  bird.x, bird.y, shell::RasterOp::SRCPAINT);
  }

  if (endingTick != 161) ++endingTick;
  if (endingTick > 20 && endingTick < 80) {
    DrawText(7, 9, "Great!");
    DrawText(5, 11, "All clear!");
  } else if (endingTick > 90 && endingTick < 150) {
    DrawText(3, 9, "Thank you for");
    DrawText(3, 10, "your playing.");
  } else if (endingTick > 160) {
    DrawText(7, 9, "The End");
    DrawText(6, 11, kCreditText);
    DrawText(2, 17, "Push [E] to Edit");
  }
  DrawStatusLine();
}

}  // namespace vormel
