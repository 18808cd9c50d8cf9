// The player: touching the cells under its box, jumping, falling, landing,
// walking, and its picture.
#include "vormel/core/sheet_layout.h"
#include "vormel/core/vormel_game.h"

namespace vormel {

// Up to four cells: the one under the top-left corner, then right, below
// and below-right as the box overlaps them. A warp moves the reference cell,
// so the later touches look around the warp's partner.
void VormelGame::TouchCells() {
  const int fx = playerX % kCellSize;
  const int fy = playerY % kCellSize;
  touchFx_ = fx;
  SetTouchBase(playerX / kCellSize, playerY / kCellSize);

  auto touch = [&](int right, int down) {
    const int cx = touchBaseX_ + right;
    const int cy = touchBaseY_ + down;
    if (CellAt(cx, cy) != CellEmpty) TouchCell(cx, cy, playerX + kCellSize * right, playerY + kCellSize * down);
  };
  touch(0, 0);
  if (fx != 0) touch(1, 0);
  if (fy != 0) touch(0, 1);
  if (fx != 0 && fy != 0) touch(1, 1);
}

void VormelGame::SetTouchBase(int cx, int cy) {
  touchBaseX_ = cx;
  touchBaseY_ = cy;
  touchBase = cy * kColumns + cx;
}

// (x, y) is a point inside the touched cell; effects that place something
// use its cell's corner.
void VormelGame::TouchCell(int cx, int cy, int x, int y) {
  x = x / kCellSize * kCellSize;
  y = y / kCellSize * kCellSize;
  switch (CellAt(cx, cy)) {
    case CellItem:
      CollectItem(x, y);
      TakeCell(cx, cy);
      break;
    case CellSpike:
      playerDead = 1;
      break;
    case CellExit:
      if (exitFrame == 4) {  // only once the door is open
        playerX = x;
        playerY = y;
        levelCleared = 1;
      }
      break;
    case CellSpring:
      playerVY = -11;
      break;
    case CellBalloon:
      TakeCell(cx, cy);
      if (Actor* balloon = FirstFree(actors)) *balloon = Actor{ActorBalloon, x, y, 0, 0, 0};
      break;
    case CellWarpV:
      TouchWarp(cx, cy, x, y, true);
      break;
    case CellWarpH:
      TouchWarp(cx, cy, x, y, false);
      break;
    case CellGun:
      if (warpCooldown == 0) {
        if (Bullet* bullet = FirstFree(bullets)) {
          *bullet = Bullet{1, x + 4, y + 4, playerFrame < 4 ? 1 : -1};
          warpCooldown = 8;  // shared with the warps
        }
      }
      break;
    case CellSpeed:
      walkSpeed = 8;
      TakeCell(cx, cy);
      shell_.PlayCue(CueSpeed);
      break;
    case CellAirJump:
      canAirJump = 1;
      TakeCell(cx, cy);
      shell_.PlayCue(CueAirJump);
      break;
    case CellBomb:
      bombTimer = 2;
      TakeCell(cx, cy);
      shell_.PlayCue(CueBomb);
      break;
    case CellBurst:
      shell_.PlayCue(CueBurst);
      TakeCell(cx, cy);
      BurstIntoItems(cx, cy);
      break;
    default:
      break;
  }
  DrawStatusLine();
}

// A warp sends the player to the first other warp of its kind down its
// column (or along its row); a lone warp only sparkles.
void VormelGame::TouchWarp(int cx, int cy, int x, int y, bool vertical) {
  if (warpCooldown != 0) return;
  const int sparkle = vertical ? ActorFlashV : ActorFlashH;
  SpawnFlash(x, y, sparkle);
  for (int i = 0; i < (vertical ? kRows : kColumns); ++i) {
    const int px = vertical ? cx : i;
    const int py = vertical ? i : cy;
    if (CellAt(px, py) != (vertical ? CellWarpV : CellWarpH)) continue;
    if (vertical ? py * kCellSize == y : px * kCellSize == x) continue;  // itself
    if (vertical)
      playerY = py * kCellSize;
    else
      playerX = px * kCellSize;
    warpCooldown = 20;  // keeps the player from bouncing straight back
    SetTouchBase(px, py);
    SpawnFlash(vertical ? x : playerX, vertical ? playerY : y, sparkle);
    shell_.PlayCue(CueWarp);
    return;
  }
}

// The four diagonal neighbours become items, whatever they held.
void VormelGame::BurstIntoItems(int cx, int cy) {
  static constexpr int kDiagonals[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& d : kDiagonals) {
    const int nx = cx + d[0];
    const int ny = cy + d[1];
    if (nx < 0 || nx >= kColumns || ny < 0 || ny >= kRows) continue;
    SetCell(nx, ny, CellItem);
    DrawCellPicture(nx, ny, CellItem);
  }
}

void VormelGame::StepPlayer() {
  const shell::InputState& input = shell_.input;
  const int fx = touchFx_;

  // Jump. Holding the button jumps again at each new footing.
  int cx = playerX / kCellSize;
  int cy = playerY / kCellSize;
  const bool footing =
      IsSolid(CellAt(cx, cy + 1)) || (fx != 0 && IsSolid(CellAt(cx + 1, cy + 1))) || onActor || canAirJump;
  if (input.buttonA && !latchA && footing) {
    playerFrame = playerFrame < 4 ? 3 : 7;
    playerVY = -7;
  }

  // Gravity, at most 10 pixels a tick: never through a block one cell thick.
  playerY += playerVY;
  if (playerVY != 10) ++playerVY;

  // Floor and ceiling, from the new position.
  const int fxNow = playerX % kCellSize;
  cx = playerX / kCellSize;
  cy = playerY / kCellSize;
  if (IsSolid(CellAt(cx, cy + 1)) || (fxNow != 0 && IsSolid(CellAt(cx + 1, cy + 1)))) {
    LandOn(cx, cy, fxNow);
  } else if (IsSolid(CellAt(cx, cy)) || (fxNow != 0 && IsSolid(CellAt(cx + 1, cy)))) {
    playerY = cy * kCellSize + kCellSize;  // bumped
    playerVY = 0;
  }

  // Walking.
  if (input.right) {
    playerVX = walkSpeed;
    playerFrame = playerVY != 0 ? 3 : playerFrame == 1 ? 2 : 1;
  } else if (input.left) {
    playerVX = -walkSpeed;
    playerFrame = playerVY != 0 ? 7 : playerFrame == 5 ? 6 : 5;
  } else if (playerVY == 0) {
    playerFrame = playerFrame > 3 ? 4 : 0;
  }
  if (playerVX > 0) --playerVX;  // friction
  if (playerVX < 0) ++playerVX;
  playerX += playerVX;
  if (playerX < 0) playerX = 0;
  if (playerX > 150) playerX = 150;

  if (playerY < 0) {
    playerY = 0;
    playerVY = 0;
  }
  if (playerY > 149) playerDead = 1;  // fell out of the playfield
  if (warpCooldown != 0) --warpCooldown;
}

// Standing on the row below (cx, cy): ice nudges, a cracked block goes, a
// crumble block cracks.
void VormelGame::LandOn(int cx, int cy, int fx) {
  playerY = cy * kCellSize;
  playerVY = 0;
  const int below1 = CellAt(cx, cy + 1);
  const int below2 = CellAt(cx + 1, cy + 1);
  // The right-hand block nudges even when the player stands squarely.
  if (below1 == CellIce || below2 == CellIce) playerX += playerFrame < 4 ? 1 : -1;
  if (below1 == CellCracked) TakeCell(cx, cy + 1);
  if (fx != 0 && below2 == CellCracked) TakeCell(cx + 1, cy + 1);
  if (below1 == CellCrumble) SetCell(cx, cy + 1, CellCracked);
  if (fx != 0 && below2 == CellCrumble) SetCell(cx + 1, cy + 1, CellCracked);
}

// Masked, and cut at the status band.
void VormelGame::DrawPlayer() {
  const int height = playerY > 140 ? kPlayfieldHeight - playerY : kCellSize;
  const int pictureX = kCellSize * playerFrame;
  shell::BlitMasked(shell_.sheet, pictureX, sheet::kPlayerY, pictureX, sheet::kPlayerMaskY, kCellSize, height,
                    shell_.display, playerX, playerY);
}

}  // namespace vormel
