#include "vormel/core/vormel_game.h"

#include "vormel/core/sheet_layout.h"

namespace vormel {

void VormelGame::SetStartLevel(int oneBased) {
  // The runner accepts any number; the levels played end at lastLevel_.
  int index = oneBased - 1;
  startLevel_ = index < 0 ? 0 : index > kEditorFloors - 1 ? kEditorFloors - 1 : index;
}

namespace {

// A set ends with its last floor that holds a start cell: the floors after
// it are unused pages of the file.
int LastFloorWithStart(const std::uint8_t* floors) {
  for (int floor = kEditorFloors - 1; floor > 0; --floor)
    for (int at = 0; at < kLevelBytes; ++at)
      if (floors[floor * kLevelBytes + at] == CellStart) return floor;
  return 0;
}

}  // namespace

void VormelGame::PlaySet(const std::uint8_t* floors) {
  playedSet_ = floors;
  lastLevel_ = floors ? LastFloorWithStart(floors) : kLastLevel;
}

void VormelGame::UseLevelSet(const std::uint8_t* floors) {
  runSet_ = floors;
  PlaySet(floors);
}

void VormelGame::PlayEditorSet(const std::uint8_t* floors) {
  if (!floors) return;
  if (!playingEditorSet_) {
    keptProgress_ = progress;
    keptTitleChoice_ = titleChoice;
    playingEditorSet_ = true;
  }
  // A set of its own: no high score yet, and "Start" on floor 1.
  progress = VormelProgress{};
  titleChoice = 0;
  PlaySet(floors);
  shell_.testPlay = true;  // so the title arms the fire latch, as after F1
  ShowTitle();
}

void VormelGame::LeaveEditorSet() {
  if (!playingEditorSet_) return;
  playingEditorSet_ = false;
  progress = keptProgress_;
  titleChoice = keptTitleChoice_;
  PlaySet(runSet_);
}

void VormelGame::StartTestPlay(int floorIndex) {
  LeaveEditorSet();
  testFloor = floorIndex;
  score = 0;
  lives = 5;
  shell_.testPlay = true;
  StartLevel();
}

int VormelGame::CellAt(int cx, int cy) const {
  if (cx < 0 || cx >= kColumns || cy < 0 || cy >= kRows) return CellEmpty;
  return cells[std::size_t(cy * kColumns + cx)];
}

void VormelGame::SetCell(int cx, int cy, int code) {
  if (cx < 0 || cx >= kColumns || cy < 0 || cy >= kRows) return;
  cells[std::size_t(cy * kColumns + cx)] = std::uint8_t(code);
}

// Taking a cell empties it and blackens its square in the backdrop.
void VormelGame::TakeCell(int cx, int cy) {
  if (cx < 0 || cx >= kColumns || cy < 0 || cy >= kRows) return;
  SetCell(cx, cy, CellEmpty);
  shell::FillBlack(shell_.backdrop, cx * kCellSize, cy * kCellSize, kCellSize, kCellSize);
}

void VormelGame::DrawCellPicture(int cx, int cy, int code) {
  // Codes from 48 on have no picture of their own; those whose place would
  // lie below the sheet draw nothing.
  if (CellPictureY(code) + kCellSize > sheet::kSheetHeight) return;
  shell::Blit(shell_.sheet, CellPictureX(code), CellPictureY(code), kCellSize, kCellSize, shell_.backdrop,
              cx * kCellSize, cy * kCellSize, shell::RasterOp::SRCCOPY);
}

void VormelGame::DrawFromSheet(int sx, int sy, int w, int h, int dx, int dy, shell::RasterOp op) {
  shell::Blit(shell_.sheet, sx, sy, w, h, shell_.display, dx, dy, op);
}

}  // namespace vormel
