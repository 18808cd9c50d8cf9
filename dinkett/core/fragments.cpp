// The eight pieces the player bursts into when a life is lost: they fly up,
// fall back, bounce once and shrink away.
#include <algorithm>

#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/sheet_layout.h"

namespace dinkett {

void DinkettGame::SpawnFragments(int x, int y, int sourceX, int sourceY) {
  for (int piece = 0; piece < 8; ++piece) {
    Fragment* slot = FirstFree(fragments);
    if (slot == nullptr) continue;
    // One random number after another, in this order, so a seed replays alike.
    slot->life = std::uint8_t(12 + shell_.Random(4));
    slot->x = x + 4;
    slot->y = y + 4;
    slot->dx = shell_.Random(7) - 3;
    slot->dy = shell_.Random(3) - 6;
    slot->srcX = sourceX + shell_.Random(5);
    slot->srcY = sourceY + shell_.Random(5);
  }
}

void DinkettGame::StepFragments() {
  for (Fragment& piece : TakenSlots(fragments)) {
    const int x = piece.x + piece.dx, y = piece.y + piece.dy;
    piece.dy = piece.dy == 6 ? -4 : piece.dy + 1;
    if (x < 0 || x > 156 || y < 0 || y > 146) {
      Free(piece);
      continue;
    }
    // Cut from inside one 10-pixel picture and the same place of the full
    // mask, never from the picture beside it or from below the sheet.
    const int side = piece.life / 2;
    const int w = std::min(side, kCellSize - piece.srcX % kCellSize);
    const int h = std::min(side, kCellSize - piece.srcY % kCellSize);
    shell::BlitMasked(shell_.sheet, piece.srcX, piece.srcY, sheet::kFullMaskX + piece.srcX,
                      sheet::kFullMaskY + piece.srcY, w, h, shell_.display, x, y);
    --piece.life;
    piece.x = x;
    piece.y = y;
  }
}

}  // namespace dinkett
