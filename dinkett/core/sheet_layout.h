#pragma once
// Where Dinkett's pictures lie in its 160-by-110 sprite sheet. Every picture
// is one cell, 10 by 10, unless its size is given. A masked picture is drawn
// over its mask (shell::BlitMasked): white where the background shows.
#include "dinkett/core/cells.h"

namespace dinkett::sheet {

// The player: picture k (0 to 9) at (10k, 0), two frames each facing right,
// facing left, climbing, in the air right and in the air left.
constexpr int PlayerPictureX(int k) { return kCellSize * k; }
constexpr int kPlayerY = 0;
// A solid black mask: the player and the pieces of a lost life are opaque.
constexpr int kFullMaskX = 50, kFullMaskY = 100;

// The ending's smiley: face f (0 or 1) at (130 + 10f, 0), on a round mask.
constexpr int SmileyPictureX(int face) { return 130 + kCellSize * face; }
constexpr int kSmileyY = 0;
constexpr int kSmileyMaskX = 110, kSmileyMaskY = 100;

// A mine (actor kind 1) or a lift (kind 2): its cell's picture at (10k, 30),
// on its mask at (50 + 10k, 100).
constexpr int ActorPictureX(int kind) { return kCellSize * kind; }
constexpr int kActorY = 30;
constexpr int ActorMaskX(int kind) { return 50 + kCellSize * kind; }
constexpr int kActorMaskY = 100;

// A turning arm halfway through its quarter turn: diamond d (0 to 3) at
// (10d, 40), on its mask at (10d, 100).
constexpr int ArmPictureX(int diamond) { return kCellSize * diamond; }
constexpr int kArmY = 40;
constexpr int kArmMaskY = 100;

// The font: the glyph of code k at (8 (k mod 16), 8 (k div 16) + 34), from
// code 32 at y = 50 on.
constexpr int kFontOffset = 34;

// The title logo, 59 by 18, and where the title shows it.
constexpr int kLogoX = 101, kLogoY = 31, kLogoW = 59, kLogoH = 18;
constexpr int kLogoAtX = 50, kLogoAtY = 32;

// The four tile rows from y = 10 hold the pictures of codes 0 to 63. Larger
// codes only come from level files; they look like a plain block.
constexpr int kTilesY = 10;
struct SheetPoint {
  int x, y;
};
constexpr SheetPoint TilePicture(int code) {
  if (code > TileLastPalette) code = TilePlain;
  return {kCellSize * (code % 16), kCellSize * (code / 16) + kTilesY};
}

}  // namespace dinkett::sheet
