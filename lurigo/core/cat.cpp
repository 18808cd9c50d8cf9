// The cat: touching cells, steering, the bounce, the fall and the throw.
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/sheet_layout.h"

namespace lurigo {

constexpr int kStep = 5;

void LurigoGame::StepPlayer() {
  const shell::InputState& input = shell_.input;

  // Each test reads the cell as the touches before it left it, so a block the
  // sprout raises under the box is met in the same tick.
  const int cx = playerX / kCellSize, cy = playerY / kCellSize;
  const bool straddlesX = playerX % kCellSize != 0;
  const bool straddlesY = playerY % kCellSize != 0;
  if (Cell(cx, cy) != CellEmpty) TouchCell(playerX, playerY);
  if (straddlesX && Cell(cx + 1, cy) != CellEmpty) TouchCell(playerX + kCellSize, playerY);
  if (straddlesY && Cell(cx, cy + 1) != CellEmpty) TouchCell(playerX, playerY + kCellSize);
  if (straddlesX && straddlesY && Cell(cx + 1, cy + 1) != CellEmpty)
    TouchCell(playerX + kCellSize, playerY + kCellSize);

  // Left wins over right, except at the left edge.
  if (input.left && playerX != kMinX) {
    playerX -= kStep;
    facing = -1;
    frameOffset = 2;
  } else if (input.right && playerX != kMaxX) {
    playerX += kStep;
    facing = +1;
    frameOffset = 0;
  }

  playerY += kStep * playerDirY;
  if (playerY == kCeilingY) playerDirY = +1;
  // Fallen through a gap: the game ends this tick, whatever PW was left.
  if (playerY == kBottomY) power = 0;

  if (input.buttonA && !throwLatch && holdingOrange == 1) {
    holdingOrange = 0;
    Orange* orange = FirstFree(oranges);
    if (orange == nullptr) return;  // no slot: the orange is lost
    orange->active = 1;
    orange->x = playerX;
    orange->y = playerY;
    orange->dir = facing;
    throwLatch = 1;
    hitChain = 0;
    shell_.PlayCue(CueThrow);
  }
}

void LurigoGame::TouchCell(int x, int y) {
  const int cx = x / kCellSize, cy = y / kCellSize;
  switch (Cell(cx, cy)) {
    case CellMine:
      if (hurtTimer != 0) return;  // the blinking cat passes over it
      RemoveCell(cx, cy);
      if (power != 0) --power;
      hurtTimer = kHurtTicks;
      DrawStatusLine();
      shell_.PlayCue(CueHurt);
      return;
    case CellFruit: {
      RemoveCell(cx, cy);
      if (fruitCombo != kMaxFruitCombo) ++fruitCombo;
      const int points = fruitCombo / 2 + 1;
      score += points;
      SpawnPopup(cx * kCellSize, cy * kCellSize, points);
      DrawStatusLine();
      --fruitLeft;
      shell_.PlayCue(CueFruit);
      return;
    }
    case CellOrange:
      if (holdingOrange != 0) return;  // one at a time; this one stays
      RemoveCell(cx, cy);
      holdingOrange = 1;
      shell_.PlayCue(CueOrangeTaken);
      return;
    case CellSprout:
      RemoveCell(cx, cy);
      GrowBlocks();
      shell_.PlayCue(CueSprout);
      return;
    case CellBlock:
      RemoveCell(cx, cy);
      playerDirY = -1;
      if (StartCrumble(cx * kCellSize, cy * kCellSize)) shell_.PlayCue(CueCrumble);
      return;
    default:
      return;
  }
}

// Every block column gains one block on top of its stack. The stack never
// reaches the status bar: one sprout a round raises it to row 13 at most.
void LurigoGame::GrowBlocks() {
  for (int cx = 1; cx < kColumns; cx += 2) {
    int cy = kRows - 1;
    while (cy > kFirstItemRow && Cell(cx, cy) == CellBlock) --cy;
    if (Cell(cx, cy) == CellBlock) continue;
    cells[CellIndex(cx, cy)] = CellBlock;
    DrawTileOnBackdrop(CellBlock, cx, cy);
  }
}

// Blinks while hurtTimer runs: drawn only when it is even.
void LurigoGame::DrawPlayer() {
  if (hurtTimer != 0) --hurtTimer;
  if (hurtTimer % 2 != 0) return;
  const int n = holdingOrange + frameOffset;
  shell::BlitMasked(shell_.sheet, PlayerPictureX(n), kPlayerY, PlayerPictureX(n), kPlayerMaskY, kSprite, kSprite,
                    shell_.display, playerX, playerY);
}

}  // namespace lurigo
