// Sheet helpers shared by the rules: the backdrop's cells.
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/sheet_layout.h"

namespace lurigo {

using shell::RasterOp;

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
