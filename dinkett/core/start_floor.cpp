// Turning a floor into the live playfield, its actors and its backdrop.
#include "dinkett/core/built_in_floors.h"
#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/sheet_layout.h"

namespace dinkett {

void DinkettGame::StartFloor() {
  shell::FillBlack(shell_.display, 0, 0, shell::kScreenSize, shell::kScreenSize);
  shell::FillBlack(shell_.backdrop, 0, 0, shell::kScreenSize, shell::kScreenSize);
  FreeAll(rotors);
  FreeAll(fragments);
  FreeAll(actors);
  pickupsLeft = 0;

  // Floors loaded by the shell replace the built-in set when present.
  const std::uint8_t* floors = playedFloors_ ? playedFloors_ : builtInFloors.data();
  // A test play with editor floors reads editFloor from the editor's set; otherwise level picks
  // the floor from the played set.
  const std::uint8_t* source =
      shell_.testPlay && editorFloors_ ? editorFloors_ + editFloor * kFloorBytes : floors + level * kFloorBytes;
  int actorsPlaced = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int i = row * kColumns + column;
      std::uint8_t code = source[i];
      if (code == TilePickup) {
        ++pickupsLeft;
      } else if (code == TileStart) {
        playerX = kCellSize * column;
        playerY = kCellSize * row;
        frameBase = 0;
        facing = 1;
        code = TileEmpty;
      } else if ((code == TileMine || code == TileRisingLift) && actorsPlaced < kActorSlots) {
        // Past sixteen, mines and lifts stay in the floor as walls.
        actors[std::size_t(actorsPlaced++)] =
            Actor{std::uint8_t(code - TileStart), kCellSize * column, kCellSize * row};
        code = TileEmpty;
      }
      cells[std::size_t(i)] = code;
    }
  }

  // The backdrop gets every non-empty cell after decoding, so leftover mines and lifts are drawn,
  // and codes past the palette come out as a plain block.
  for (int i = 0; i < kCellCount; ++i) {
    if (cells[std::size_t(i)] == TileEmpty) continue;
    const sheet::SheetPoint picture = sheet::TilePicture(cells[std::size_t(i)]);
    shell::Blit(shell_.sheet, picture.x, picture.y, kCellSize, kCellSize, shell_.backdrop, kCellSize * (i % kColumns),
                kCellSize * (i / kColumns), shell::RasterOp::SRCCOPY);
  }

  animTick = 0;
  slideCount = 0;
  jumpPhase = 0;
  // Both latches start set, so a button held over from the title does nothing until it is
  // released.
  latchA = latchB = true;
  playerHit = floorCleared = false;
  gameState = StatePlay;
  DrawStatusLine();
}

}  // namespace dinkett
