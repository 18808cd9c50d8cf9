// Starting a level: clearing the pools, decoding the 240 level bytes into
// the cells, the backdrop and the actor pool.
#include <cstdio>

#include "vormel/core/level_table.h"
#include "vormel/core/sheet_layout.h"
#include "vormel/core/vormel_game.h"

namespace vormel {
namespace {

// What a test play decodes when the editor has no such floor.
constexpr std::uint8_t kEmptyFloor[kLevelBytes] = {};

}  // namespace

void VormelGame::StartLevel() {
  // Only the first field frees a slot; the rest keep their old values.
  FreeAll(actors);
  FreeAll(bullets);
  FreeAll(shots);
  FreeAll(fragments);
  FreeAll(popups);
  shell::FillBlack(shell_.display, 0, 0, shell::kScreenSize, shell::kScreenSize);
  shell::FillBlack(shell_.backdrop, 0, 0, shell::kScreenSize, shell::kScreenSize);
  DecodeLevel(LevelSource());

  std::snprintf(bannerText, sizeof bannerText, "Level %d", (shell_.testPlay ? testFloor : levelIndex) + 1);
  bannerTimer = 20;
  bombTimer = 0;
  canAirJump = 0;
  walkSpeed = 5;
  warpCooldown = 0;
  onActor = 0;
  levelCleared = 0;
  playerDead = 0;
  shell_.fireLatch = true;
  latchA = 1;
  latchB = 1;
  gameState = StatePlay;
  DrawStatusLine();
}

// A test play reads the editor's floor in place: edits made meanwhile show
// at the next restart.
const std::uint8_t* VormelGame::LevelSource() const {
  if (!shell_.testPlay) {
    if (!playedSet_) return BuiltInLevel(levelIndex);
    const int floor = levelIndex < 0 ? 0 : levelIndex >= kEditorFloors ? kEditorFloors - 1 : levelIndex;
    return playedSet_ + floor * kLevelBytes;
  }
  if (editorFloors_ == nullptr || testFloor < 0 || testFloor >= kEditorFloors) return kEmptyFloor;
  return editorFloors_ + testFloor * kLevelBytes;
}

void VormelGame::DecodeLevel(const std::uint8_t* level) {
  itemsLeft = 0;
  int actorCount = 0;
  for (int x = 0; x < shell::kScreenSize; x += kCellSize)
    shell::Blit(shell_.sheet, sheet::kStatusTileX, sheet::kStatusTileY, kCellSize, kCellSize, shell_.backdrop, x,
                kPlayfieldHeight, shell::RasterOp::SRCCOPY);

  for (int cy = 0; cy < kRows; ++cy) {
    for (int cx = 0; cx < kColumns; ++cx) {
      const int at = cy * kColumns + cx;
      int code = level[at];
      if (code == CellItem) {
        ++itemsLeft;
      } else if (code == CellExit) {
        exitX = cx * kCellSize;
        exitY = cy * kCellSize;
        exitFrame = 0;
      } else if (code == CellBurst) {
        itemsLeft += 4;
      } else if (code == CellStart) {
        playerX = cx * kCellSize;
        playerY = cy * kCellSize;
        playerFrame = 0;
        playerVX = 0;
        playerVY = 0;
        code = CellEmpty;
      } else if (code >= CellFirstActor && code <= CellLastActor && actorCount < kActorSlots) {
        // The pool holds 32 actors; later actor codes stay behind as blocks.
        actors[std::size_t(actorCount++)] =
            Actor{std::uint8_t(code - CellStart), cx * kCellSize, cy * kCellSize, 1, 0, 0};
        if (code - CellStart == ActorRingH || code - CellStart == ActorRingV) ++itemsLeft;
        code = CellEmpty;
      }
      cells[std::size_t(at)] = std::uint8_t(code);
    }
  }
  for (int at = kLevelBytes; at < kCellsSize; ++at) cells[std::size_t(at)] = CellEmpty;

  for (int cy = 0; cy < kRows; ++cy)
    for (int cx = 0; cx < kColumns; ++cx)
      if (int code = cells[std::size_t(cy * kColumns + cx)]; code != CellEmpty) DrawCellPicture(cx, cy, code);
}

}  // namespace vormel
