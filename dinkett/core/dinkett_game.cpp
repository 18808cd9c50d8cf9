#include "dinkett/core/dinkett_game.h"

namespace dinkett {

void DinkettGame::SetStartLevel(int oneBased) {
  int index = oneBased - 1;
  startLevel_ = index < 0 ? 0 : index > kLastFloor ? kLastFloor : index;
}

void DinkettGame::UseLevelSet(const std::uint8_t* floors) {
  runFloors_ = floors;
  playedFloors_ = floors;
}

void DinkettGame::PlayEditorSet(const std::uint8_t* floors) {
  if (!floors) return;
  if (!playingEditorSet_) {
    keptRecord_ = record;
    playingEditorSet_ = true;
  }
  // A set of its own: no high score yet, only its first floor on offer.
  record = DinkettRecord{};
  playedFloors_ = floors;
  shell_.testPlay = true;  // so the title arms the fire latch, as after F1
  ShowTitle();
}

void DinkettGame::LeaveEditorSet() {
  if (!playingEditorSet_) return;
  playingEditorSet_ = false;
  record = keptRecord_;
  playedFloors_ = runFloors_;
}

void DinkettGame::StartTestPlay(int floorIndex) {
  // Without a floor set, or for a floor it does not have, there is nothing to play.
  if (!editorFloors_ || floorIndex < 0 || floorIndex >= kFloorCount) return;
  LeaveEditorSet();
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
