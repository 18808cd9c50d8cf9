// Mines and lifts. A mine never moves and costs a life on contact; a lift
// rises until a firm cell stops it, carrying the player along.
#include <algorithm>
#include <cstdlib>

#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/sheet_layout.h"

namespace dinkett {
namespace {

bool Touches(int x1, int y1, int x2, int y2) { return std::abs(x1 - x2) < kCellSize && std::abs(y1 - y2) < kCellSize; }

}  // namespace

void DinkettGame::StepActors() {
  // The player's cell as the player step left it, the same for every actor.
  const int playerColumn = CellOf(playerX), playerRow = CellOf(playerY);
  for (Actor& actor : TakenSlots(actors)) {
    if (actor.kind == ActorLift &&
        (OffsetIn(actor.y) != 0 || IsOpen(CodeAt(cells, CellOf(actor.x), CellOf(actor.y) - 1)))) {
      actor.y -= 5;
    }
    if (Touches(playerX, playerY, actor.x, actor.y) && !playerHit) {
      if (actor.kind == ActorMine) {
        playerHit = true;
      } else if (actor.kind == ActorLift) {
        // The carry tests codes below 10, so a code-10 decoration overhead
        // lets the lift go on without the player.
        if (OffsetIn(playerY) != 0) {
          playerY = std::max(playerY - 5, 0);
        } else if (CodeAt(cells, playerColumn, playerRow - 1) < 10 &&
                   (OffsetIn(playerX) == 0 || CodeAt(cells, playerColumn + 1, playerRow - 1) < 10)) {
          playerY -= 5;
        }
      }
    }
    shell::BlitMasked(shell_.sheet, sheet::ActorPictureX(actor.kind), sheet::kActorY, sheet::ActorMaskX(actor.kind),
                      sheet::kActorMaskY, kCellSize, kCellSize, shell_.display, actor.x, actor.y);
  }
}

bool DinkettGame::OverlapsActor(int x, int y) const {
  for (const Actor& actor : TakenSlots(actors))
    if (Touches(x, y, actor.x, actor.y)) return true;
  return false;
}

}  // namespace dinkett
