#pragma once
// Where Lurigo's pictures lie on its 160-by-120 sprite sheet. Every moving
// picture has a mask of the same size: white where the picture is see-through.
namespace lurigo {

constexpr int kSheetHeight = 120;
constexpr int kSprite = 10;  // every tile and sprite is 10 by 10

// The cat: column n = holdingOrange + frameOffset, 0 to 3.
constexpr int PlayerPictureX(int n) { return 10 * n; }
constexpr int kPlayerY = 0;
constexpr int kPlayerMaskY = 100;

// A spring block squashing flat: frame f (1 to 3) lies at x = 150 - 10f.
constexpr int CrumblePictureX(int frame) { return 150 - 10 * frame; }
constexpr int kCrumbleY = 0;

constexpr int kBarTileX = 150;
constexpr int kBarTileY = 0;

// Tile k of the cells and fruit pictures.
constexpr int TileX(int k) { return 10 * (k % 16); }
constexpr int TileY(int k) { return 10 * (k / 16) + 10; }

// Creature frame f, 0 to 14; frame 8 is the mine the fragments are cut from.
constexpr int CreaturePictureX(int frame) { return 10 * frame; }
constexpr int kCreatureY = 20;
constexpr int kCreatureMaskY = 110;
constexpr int kMineFrame = 8;

// A fragment's mask lies at the same place in the mask of the picture it
// was cut from: a creature's (from row 20) or the cat's (row 0).
constexpr int FragmentMaskY(int srcY) {
  return srcY > kSprite ? srcY - kCreatureY + kCreatureMaskY : srcY - kPlayerY + kPlayerMaskY;
}

// The thrown orange is the orange tile over its own mask.
constexpr int kOrangeMaskX = 40;
constexpr int kOrangeMaskY = 100;

// Score popups "10" to "100": value v (1 to 10), 8 by 8.
constexpr int kPopupSize = 8;
constexpr int PopupPictureX(int value) { return 8 * value - 8; }
constexpr int kPopupY = 40;

// The font: the glyph of code k at (8 (k mod 16), 8 (k div 16) + 34), from
// code 32 at y = 50 on.
constexpr int kFontOffset = 34;

constexpr int kLogoX = 88, kLogoY = 30, kLogoW = 68, kLogoH = 20;
constexpr int kLogoAtX = 46, kLogoAtY = 32;

}  // namespace lurigo
