// Sheet helpers shared by the rules: masked sprites and the backdrop's cells.
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/sheet_layout.h"

namespace lurigo {

using shell::RasterOp;

// The mask clears the sprite's shape to black, then XOR lays the picture in.
void LurigoGame::DrawMasked(int sx, int sy, int maskX, int maskY, int size, int x, int y) {
  shell::Blit(shell_.sheet, maskX, maskY, size, size, shell_.display, x, y, RasterOp::SRCAND);
  shell::Blit(shell_.sheet, sx, sy, size, size, shell_.display, x, y, RasterOp::SRCINVERT);
}

void LurigoGame::DrawTileOnBackdrop(int tile, int cx, int cy) {
  shell::Blit(shell_.sheet, TileX(tile), TileY(tile), kSprite, kSprite, shell_.backdrop, cx * kCellSize, cy * kCellSize,
              RasterOp::SRCCOPY);
}

// Every change to the cells shows on the backdrop at once.
void LurigoGame::RemoveCell(int cx, int cy) {
  shell::FillBlack(shell_.backdrop, cx * kCellSize, cy * kCellSize, kCellSize, kCellSize);
  cells[CellIndex(cx, cy)] = CellEmpty;
}

}  // namespace lurigo
