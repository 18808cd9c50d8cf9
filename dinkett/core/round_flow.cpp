// The round flow: title with its floor choice, the play step, the failed,
// game over, cleared and ending screens.
#include <cstdio>

#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/sheet_layout.h"

namespace dinkett {
namespace {

constexpr const char* kCredit = "Trio Games";

}  // namespace

// Each return to the title starts over at startLevel_ with kStartPower, whatever floor and power
// the last round ended with.
void DinkettGame::ShowTitle() {
  DrawTitle();
  gameState = StateTitle;
  level = startLevel_;
  power = kStartPower;
  // The title is reached with testPlay set only through the cleared screen, which sets it here so
  // fireLatch is armed and clearing testPlay lets later starts record progress again.
  if (shell_.testPlay) {
    shell_.testPlay = false;
    shell_.fireLatch = true;
  }
  shell_.EnableTimer();
}

void DinkettGame::DrawTitle() {
  shell::FillBlack(shell_.display, 0, 0, shell::kScreenSize, shell::kScreenSize);
  shell::Blit(shell_.sheet, sheet::kLogoX, sheet::kLogoY, sheet::kLogoW, sheet::kLogoH, shell_.display, sheet::kLogoAtX,
              sheet::kLogoAtY, shell::RasterOp::SRCPAINT);
  shell_.DrawString(5, 10, "Push Button");
  shell_.DrawString(6, 16, kCredit);
}

void DinkettGame::Step() {
  switch (gameState) {
    case StateTitle:
      StepTitle();
      break;
    // The failed screen keeps the playfield running by falling through to StepPlay; a fresh press
    // either returns to the title when no power is left or restarts the same floor, since level is
    // unchanged.
    case StateFailed:
      if (shell_.FreshFire()) {
        if (power == 0) {
          shell_.fireLatch = true;
          ShowTitle();
          return;
        }
        StartFloor();  // the same floor again, played from this very tick
      }
      [[fallthrough]];
    case StatePlay:
      StepPlay();
      break;
    case StateCleared:
      // Through testPlay, so the title arms fireLatch as it does after F1.
      if (shell_.FreshFire()) {
        shell_.testPlay = true;
        ShowTitle();
      }
      break;
    // With endingStarted false, the first StepEnding places the smileys before drawing them.
    case StateAllCleared:
      if (shell_.FreshFire()) {
        gameState = StateEnding;
        endingStarted = false;
      }
      break;
    case StateEnding:
      StepEnding();
      break;
    default:
      break;
  }
}

void DinkettGame::StepTitle() {
  DrawTitle();
  const shell::InputState& in = shell_.input;
  // On the title, latchA follows right and latchB follows left; each clears once its key is
  // released, so holding a key moves one floor only.
  if (latchA && !in.right) latchA = false;
  if (latchB && !in.left) latchB = false;
  // One floor per press, never past the highest floor reached.
  if (in.right && !latchA && level < levelReached() && level < kLastFloor) {
    latchA = true;
    ++level;
  } else if (in.left && !latchB && level > 0) {
    --level;
    latchB = true;
  }
  char text[32];
  std::snprintf(text, sizeof text, "Level %2d", level + 1);
  shell_.DrawStringCentred(0, text);
  if (shell_.FreshFire()) StartFloor();
}

void DinkettGame::StepPlay() {
  const shell::InputState& in = shell_.input;
  // In play the same two latches follow buttonA and buttonB instead of the arrows.
  if (latchA && !in.buttonA) latchA = false;
  if (latchB && !in.buttonB) latchB = false;

  // Copying the backdrop over the playfield rows erases last tick's sprites; the status line below
  // kRows * kCellSize is left as drawn.
  shell::Blit(shell_.backdrop, 0, 0, shell::kScreenSize, kRows * kCellSize, shell_.display, 0, 0,
              shell::RasterOp::SRCCOPY);
  StepPlayer();
  StepTurningArms();
  StepActors();
  if (!playerHit) DrawPlayer();
  // LoseLife runs only once per life, because it moves gameState to StateFailed and this test
  // needs StatePlay.
  if (playerHit && gameState == StatePlay) LoseLife();
  StepFragments();

  if (gameState == StateFailed) {
    if (power == 0) {
      shell_.DrawString(5, 9, "Game Over");
      char text[24];
      std::snprintf(text, sizeof text, "HS-%d0", int(highScore()));
      shell_.DrawStringCentred(11, text);
    } else {
      shell_.DrawString(7, 10, "Failed");
    }
  }

  if (pickupsLeft == 0) floorCleared = true;
  // A floor emptied of pickups during the failed screen is not cleared; StartFloor resets
  // floorCleared.
  if (floorCleared && gameState == StatePlay) ClearFloor();
}

void DinkettGame::LoseLife() {
  gameState = StateFailed;
  SpawnFragments(playerX, playerY, sheet::PlayerPictureX(0), sheet::kPlayerY);
  // Power stops at 0, and the game over cue plays for the life that took the last of it.
  if (power > 0) --power;
  shell_.PlayCue(power == 0 ? CueGameOver : CueLifeLost);
  DrawStatusLine();
  shell_.fireLatch = true;
  latchA = true;
}

void DinkettGame::ClearFloor() {
  gameState = StateCleared;
  shell_.fireLatch = true;
  shell_.DrawString(7, 10, "Clear");
  shell_.PlayCue(CueClear);
  if (shell_.testPlay) return;  // a test play records no progress
  ++level;
  // Clearing the last floor makes level reach kFloorCount; it is put back to kLastFloor so level
  // stays a valid floor index.
  if (level == kFloorCount) {
    level = kLastFloor;
    gameState = StateAllCleared;
  } else if (level > levelReached()) {
    record.setLevelReached(std::int8_t(level));
  }
}

void DinkettGame::DrawStatusLine() {
  shell::FillBlack(shell_.display, 0, 150, shell::kScreenSize, 10);
  char text[40];
  std::snprintf(text, sizeof text, "LV-%d  PW-%d", level + 1, power);
  shell_.DrawStringCentred(19, text);
}

// Reuses every actor slot as a smiley: all become ActorMine at random positions so TakenSlots
// walks them in StepEnding.
void DinkettGame::PlaceSmileys() {
  endingStarted = true;
  FreeAll(actors);
  for (Actor& smiley : actors) {
    smiley.kind = ActorMine;
    smiley.x = shell_.Random(150);
    smiley.y = shell_.Random(150);
  }
}

void DinkettGame::StepEnding() {
  if (!endingStarted) PlaceSmileys();
  shell::FillBlack(shell_.display, 0, 0, shell::kScreenSize, shell::kScreenSize);
  for (Actor& smiley : TakenSlots(actors)) {
    // Each smiley drifts by a small random step and is kept within 0 to 150 on both axes; the
    // stored position makes the drift add up from tick to tick.
    int x = smiley.x + shell_.Random(3) - 1;
    int y = smiley.y + shell_.Random(3) - 1;
    x = x < 0 ? 0 : x > 150 ? 150 : x;
    y = y < 0 ? 0 : y > 150 ? 150 : y;
    const int face = shell_.Random(2);
    shell::BlitMasked(shell_.sheet, sheet::SmileyPictureX(face), sheet::kSmileyY, sheet::kSmileyMaskX,
                      sheet::kSmileyMaskY, kCellSize, kCellSize, shell_.display, x, y);
    smiley.x = x;
    smiley.y = y;
  }
  shell_.DrawString(6, 10, "The End");
}

}  // namespace dinkett
