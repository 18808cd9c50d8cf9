#include "dinkett/core/dinkett_game.h"

namespace dinkett {

void DinkettGame::SetStartLevel(int oneBased) {
  int index = oneBased - 1;
  startLevel_ = index < 0 ? 0 : index > kLastFloor ? kLastFloor : index;
}

void DinkettGame::StartTestPlay(int floorIndex) {
  // Without a floor set, or for a floor it does not have, there is nothing to play.
  if (!editorFloors_ || floorIndex < 0 || floorIndex >= kFloorCount) return;
  editFloor = floorIndex;
  power = kStartPower;
  shell_.testPlay = true;
  StartFloor();
}

void DinkettGame::SetCellAtPixel(int x, int y, std::uint8_t code) {
  int column = CellOf(x), row = CellOf(y);
  if (InsidePlayfield(column, row)) cells[std::size_t(row * kColumns + column)] = code;
}

// A cell that empties goes black on the screen and in the backdrop at once.
void DinkettGame::ClearSquare(int x, int y) {
  shell::FillBlack(shell_.display, x, y, kCellSize, kCellSize);
  shell::FillBlack(shell_.backdrop, x, y, kCellSize, kCellSize);
}

}  // namespace dinkett
