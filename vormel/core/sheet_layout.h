#pragma once
// Where Vormel's pictures lie in its 160-by-130 sprite sheet.

namespace vormel::sheet {

// Player frames at (10f, 0), their masks at (10f, 120).
constexpr int kPlayerY = 0;
constexpr int kPlayerMaskY = 120;
// Ending birds at (80 + 20b + 10p, 0).
constexpr int kBirdX = 80;
constexpr int kBirdY = 0;
constexpr int kFlashTileX = 130, kFlashTileY = 0;
constexpr int kBulletX = 140, kBulletY = 0, kBulletW = 5, kBulletH = 3;
constexpr int kShotX = 145, kShotY = 0, kShotSize = 4;
constexpr int kStatusTileX = 150, kStatusTileY = 0;
// Actor frame f at (10 (f mod 16), 10 (f div 16) + 10).
constexpr int kActorFramesY = 10;
constexpr int kTitleArrowX = 140, kTitleArrowY = 10;
// Exit door opening, frame 0 (closed) to 3 (open), at (10f, 50).
constexpr int kDoorY = 50;
constexpr int kLogoX = 97, kLogoY = 55, kLogoW = 62, kLogoH = 13;
// The font: the glyph of code k at (8 (k mod 16), 8 (k div 16) + 54), from
// code 32 at y = 70 on.
constexpr int kFontOffset = 54;
// Score numeral "10 v" at (8 (v - 1), 60).
constexpr int kNumeralY = 60;
constexpr int kNumeralSize = 8;
constexpr int kSheetHeight = 130;

}  // namespace vormel::sheet
