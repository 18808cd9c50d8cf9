// Turnstiles: a hub with up to four arms that turn together a quarter turn
// when the player walks into an upright arm. A moving arm is a rotor for two
// ticks and then lands as a cell again.
#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/sheet_layout.h"

namespace dinkett {
namespace {

struct ArmTravel {
  int dx, dy;   // pixels per tick
  int landsAs;  // the arm's code in its new cell
};

// Modes 0 to 3 turn clockwise, 4 to 7 anticlockwise.
constexpr ArmTravel kTravel[8] = {
    {+5, +5, TileArmRight}, {-5, +5, TileArmDown}, {-5, -5, TileArmLeft},  {+5, -5, TileArmUp},
    {-5, +5, TileArmLeft},  {+5, +5, TileArmDown}, {+5, -5, TileArmRight}, {-5, -5, TileArmUp},
};

struct Arm {
  int code;
  int dc, dr;  // from the hub
  int clockwisePicture, clockwiseMode;
  int anticlockwisePicture, anticlockwiseMode;
};

// In the order the arms start to move: N, E, S, W.
constexpr Arm kArms[4] = {
    {TileArmUp, 0, -1, 0, 0, 3, 4},
    {TileArmRight, 1, 0, 1, 1, 2, 7},
    {TileArmDown, 0, 1, 2, 2, 1, 6},
    {TileArmLeft, -1, 0, 3, 3, 0, 5},
};

}  // namespace

bool DinkettGame::TurnTurnstile(int hubX, int hubY, int direction) {
  const int hubColumn = CellOf(hubX), hubRow = CellOf(hubY);
  auto at = [&](int dc, int dr) { return CodeAt(cells, hubColumn + dc, hubRow + dr); };
  const bool hasN = at(0, -1) == TileArmUp, hasE = at(1, 0) == TileArmRight;
  const bool hasS = at(0, 1) == TileArmDown, hasW = at(-1, 0) == TileArmLeft;
  // Every arm needs the corner it sweeps through and the cell it lands in;
  // a cell that another arm leaves in the same turn counts as free.
  auto lands = [&](bool armThere, int code) { return armThere || IsOpen(code); };
  const bool clockwise = direction == 1;
  bool allowed;
  if (clockwise) {
    allowed = (!hasN || (IsOpen(at(1, -1)) && lands(hasE, at(1, 0)))) &&
              (!hasE || (IsOpen(at(1, 1)) && lands(hasS, at(0, 1)))) &&
              (!hasS || (IsOpen(at(-1, 1)) && lands(hasW, at(-1, 0)))) &&
              (!hasW || (IsOpen(at(-1, -1)) && lands(hasN, at(0, -1))));
  } else {
    allowed = (!hasN || (IsOpen(at(-1, -1)) && lands(hasW, at(-1, 0)))) &&
              (!hasE || (IsOpen(at(1, -1)) && lands(hasN, at(0, -1)))) &&
              (!hasS || (IsOpen(at(1, 1)) && lands(hasE, at(1, 0)))) &&
              (!hasW || (IsOpen(at(-1, 1)) && lands(hasS, at(0, 1))));
  }
  if (!allowed) return false;

  const bool present[4] = {hasN, hasE, hasS, hasW};
  for (int a = 0; a < 4; ++a) {
    if (!present[a]) continue;
    const Arm& arm = kArms[a];
    const int x = kCellSize * (hubColumn + arm.dc), y = kCellSize * (hubRow + arm.dr);
    SetCellAtPixel(x, y, TileEmpty);
    ClearSquare(x, y);
    // With every rotor busy the arm is simply gone.
    if (Rotor* rotor = FirstFree(rotors))
      *rotor = Rotor{1, x, y, clockwise ? arm.clockwiseMode : arm.anticlockwiseMode,
                     clockwise ? arm.clockwisePicture : arm.anticlockwisePicture};
  }
  return true;
}

void DinkettGame::StepTurningArms() {
  for (Rotor& rotor : TakenSlots(rotors)) {
    const ArmTravel& travel = kTravel[rotor.mode];
    const int x = rotor.x + travel.dx, y = rotor.y + travel.dy;
    if (rotor.state == 2) rotor.picture = travel.landsAs;
    if (rotor.picture < 10)
      shell::BlitMasked(shell_.sheet, sheet::ArmPictureX(rotor.picture), sheet::kArmY,
                        sheet::ArmPictureX(rotor.picture), sheet::kArmMaskY, kCellSize, kCellSize, shell_.display, x,
                        y);
    if (rotor.state == 2) {
      const sheet::SheetPoint tile = sheet::TilePicture(travel.landsAs);
      shell::Blit(shell_.sheet, tile.x, tile.y, kCellSize, kCellSize, shell_.display, x, y, shell::RasterOp::SRCCOPY);
      shell::Blit(shell_.sheet, tile.x, tile.y, kCellSize, kCellSize, shell_.backdrop, x, y, shell::RasterOp::SRCCOPY);
      SetCellAtPixel(x, y, std::uint8_t(travel.landsAs));
      Free(rotor);
    } else {
      rotor.state = 2;
      rotor.x = x;
      rotor.y = y;
    }
  }
}

}  // namespace dinkett
