// The player: a 10-pixel box on a 5-pixel lattice that walks, climbs, falls,
// hops and jumps. Every move is allowed or refused by the cells before it
// starts; nothing collides on the way.
#include <algorithm>

#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/sheet_layout.h"

namespace dinkett {
namespace {

constexpr int kStep = 5;
constexpr int kMaxX = (kColumns - 1) * kCellSize;  // 150
constexpr int kMaxY = (kRows - 1) * kCellSize;     // 140

// Vertical pixels per jump tick, by phase: 1 to 3 a high jump, 4 to 6 a hop.
constexpr int jumpDyTable[8] = {0, -7, -4, 1, -4, 0, 4, 0};
constexpr int kHighJump = 1;
constexpr int kHop = 4;

}  // namespace

void DinkettGame::StepPlayer() {
  const shell::InputState& in = shell_.input;
  // The box's place as the step begins; stages 5 to 8 keep using it even
  // after one of them has moved the box.
  const int colOffset = OffsetIn(playerX);
  const int rowOffset = OffsetIn(playerY);
  const int column = CellOf(playerX);
  const int row = CellOf(playerY);
  auto near = [&](int dc, int dr) { return CodeAt(cells, column + dc, row + dr); };

  // Contacts with every cell the box overlaps.
  TouchCell(playerX, playerY);
  if (colOffset != 0 && near(1, 0) != TileEmpty) TouchCell(playerX + kCellSize, playerY);
  if (rowOffset != 0 && near(0, 1) != TileEmpty) TouchCell(playerX, playerY + kCellSize);
  if (colOffset != 0 && rowOffset != 0 && near(1, 1) != TileEmpty) TouchCell(playerX + kCellSize, playerY + kCellSize);

  // A turnstile's forced slide, counted in column boundaries.
  if (slideCount != 0) {
    const int x = playerX + kStep * slideDir;
    if (slideDir == 0 || x < 0 || x > kMaxX) {  // a slide never leaves the playfield
      slideCount = 0;
      return;
    }
    playerX = x;
    if (OffsetIn(playerX) == 0) --slideCount;
    return;
  }

  if (in.buttonB && !latchB) {
    facing = -facing;
    frameBase = facing == 1 ? 0 : 2;
    latchB = true;
  }

  animTick = (animTick + 1) % 4;

  if (playerY != kMaxY && jumpPhase == 0 && !OverlapsActor(playerX, playerY)) {
    const bool falls = colOffset == 0 ? !IsLadder(near(0, 0)) && IsOpen(near(0, 1))
                                      : IsOpen(near(0, 1)) && IsOpen(near(1, 1)) && !IsLadder(near(1, 0));
    if (falls) {
      playerY += kStep;
      frameBase = facing > 0 ? 6 : 8;
      return;
    }
  }

  bool up = in.up;
  if (jumpPhase == 0 && in.buttonA && playerY != 0 && !latchA) {
    if (rowOffset != 0) {
      // Halfway between two ladder rungs, A keeps climbing the last way.
      playerY += kStep * climbDir;
      up = false;
    } else {
      latchA = true;
      StartJump(colOffset, column, row);
    }
  }

  if (jumpPhase != 0) {
    playerY += jumpDyTable[jumpPhase];
    ++jumpPhase;
    playerX += jumpDx;
    // The snap: a high jump's 3 + 3 + 3 pixels end on the column boundary.
    if (OffsetIn(playerX) == 1) {
      --playerX;
    } else if (OffsetIn(playerX) == 9) {
      ++playerX;
    }
    // The top edge stops a rise; the box never leaves the playfield.
    playerX = std::clamp(playerX, 0, kMaxX);
    playerY = std::clamp(playerY, 0, kMaxY);
    if (jumpPhase == kHop || jumpPhase == 7) {
      // A high jump cut short by the top edge still ends on row 0.
      if (OffsetIn(playerY) == 1) --playerY;
      frameBase = facing > 0 ? 0 : 2;
      jumpPhase = 0;
    }
    return;
  }

  if (up) {
    if (colOffset != 0) {
      playerX += kStep * facing;  // finish the step across first
    } else if (rowOffset != 0 || (playerY != 0 && IsLadder(near(0, 0)) && IsOpenOrLadder(near(0, -1)))) {
      playerY -= kStep;
      frameBase = 4;
      climbDir = -1;
    }
  } else if (in.down) {
    if (colOffset != 0) {
      playerX += kStep * facing;
    } else if (playerY != kMaxY && (IsLadder(near(0, 1)) || (IsLadder(near(0, 0)) && IsOpenOrLadder(near(0, 1))))) {
      playerY += kStep;
      frameBase = 4;
      climbDir = 1;
    }
  } else if (in.right) {
    facing = 1;
    frameBase = 0;
    if (rowOffset != 0) {
      playerY += kStep * climbDir;
    } else if (playerX != kMaxX && (colOffset != 0 || !IsBlocking(near(1, 0)))) {
      playerX += kStep;
    }
  } else if (in.left) {
    facing = -1;
    frameBase = 2;
    if (rowOffset != 0) {
      playerY += kStep * climbDir;
    } else if (playerX != 0 && (colOffset != 0 || !IsBlocking(near(-1, 0)))) {
      playerX -= kStep;
    }
  }
}

// Which jump a press of A starts, from the cells around the box. In these
// tests a ladder passes only where the rule names one.
void DinkettGame::StartJump(int colOffset, int column, int row) {
  auto at = [&](int dc, int dr) { return CodeAt(cells, column + dc, row + dr); };
  auto jump = [&](int phase, int dx) {
    jumpPhase = phase;
    jumpDx = dx;
  };
  if (colOffset == 0) {
    const int f = facing;
    if (!IsOpenOrLadder(at(0, -1))) return;  // a ceiling: the press is spent
    frameBase = f > 0 ? 6 : 8;
    const int ahead = at(f, 0), beyond = at(2 * f, 0);
    const int aboveAhead = at(f, -1), aboveBeyond = at(2 * f, -1);
    if (IsOpen(ahead) && IsOpenOrLadder(beyond)) {
      jump(kHop, 5 * f);
    } else if (IsFirm(ahead) && IsOpenOrLadder(aboveAhead)) {
      jump(kHighJump, 3 * f);
    } else if (IsOpen(aboveAhead) && IsOpen(aboveBeyond)) {
      jump(kHighJump, 5 * f);
    } else if (IsOpen(ahead) && IsFirm(beyond)) {
      jump(kHop, 3 * f);
    } else {
      jump(kHop, 0);
    }
  } else if (facing > 0) {
    if (!IsOpenOrLadder(at(1, -1))) return;
    frameBase = 6;
    if (IsOpen(at(2, 0))) {
      jump(kHop, 5);
    } else if (IsOpenOrLadder(at(2, -1))) {
      jump(kHighJump, 5);
    } else {
      jump(kHop, 0);
    }
  } else {
    if (!IsOpenOrLadder(at(0, -1))) return;
    frameBase = 8;
    if (IsOpen(at(-1, 0))) {
      jump(kHop, -5);
    } else if (IsOpenOrLadder(at(-1, -1))) {
      jump(kHighJump, -5);
    } else {
      jump(kHop, 0);
    }
  }
}

void DinkettGame::TouchCell(int x, int y) {
  const int column = CellOf(x), row = CellOf(y);
  if (!InsidePlayfield(column, row)) return;
  const int tx = kCellSize * column, ty = kCellSize * row;
  const int code = cells[std::size_t(row * kColumns + column)];

  if (code == TilePickup) {
    ClearSquare(tx, ty);
    SetCellAtPixel(tx, ty, TileEmpty);
    --pickupsLeft;
    shell_.PlayCue(CuePickup);
  } else if (code == TileLift) {
    if (tx != playerX || ty != playerY) return;  // only a box lying exactly on it
    ClearSquare(tx, ty);
    SetCellAtPixel(tx, ty, TileEmpty);
    if (Actor* lift = FirstFree(actors)) {
      *lift = Actor{ActorLift, tx, ty};
      shell_.PlayCue(CueLiftRises);
    }
  } else if (code == TileArmUp || code == TileArmDown) {
    if (slideCount != 0 || jumpPhase != 0) return;
    const bool turns =
        code == TileArmUp ? TurnTurnstile(tx, ty + kCellSize, facing) : TurnTurnstile(tx, ty - kCellSize, -facing);
    if (turns) {
      slideDir = facing;
      slideCount = 2;
      shell_.PlayCue(CueTurnstile);
    } else {
      slideDir = -facing;  // pushed back to the boundary it came from
      slideCount = 1;
    }
  }
}

void DinkettGame::DrawPlayer() {
  // The second frame of the pair shows on one tick in four.
  const int pictureX = sheet::PlayerPictureX(frameBase + (animTick == 0 ? 1 : 0));
  shell::BlitMasked(shell_.sheet, pictureX, sheet::kPlayerY, sheet::kFullMaskX, sheet::kFullMaskY, kCellSize, kCellSize,
                    shell_.display, playerX, playerY);
}

}  // namespace dinkett
