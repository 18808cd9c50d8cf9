#pragma once
// What differs between the games' level editors: the number of floors, the
// palette rows, and where the cell pictures and the cursor lie in the game's
// sprite sheet. Everything else the two editors share.
#include <cstddef>
#include <cstdint>

namespace shell::editor {

constexpr int kFloorColumns = 16;
constexpr int kFloorRows = 15;
constexpr int kFloorBytes = kFloorColumns * kFloorRows;
constexpr int kCellSize = 10;  // one cell of the 160x160 picture
constexpr int kPaletteColumns = 16;
constexpr int kViewSize = 256;  // the editor's client area, in screen pixels
constexpr int kViewCell = 16;   // one cell on screen: the picture at 1.6 times

struct SheetPoint {
  int x;
  int y;
};

struct EditorLayout {
  int floorCount;
  // Codes 0 to 16 * paletteRows - 1 have pictures; higher codes only come
  // from a level file and are shown as the unknown mark.
  int paletteRows;
  // Sheet row of code 0's picture: code k at (10 * (k % 16), 10 * (k / 16) + pictureTop).
  int pictureTop;
  SheetPoint cursorMask;   // 10x10, drawn with AND
  SheetPoint cursorFrame;  // 10x10, then with XOR
  int fontOffset;          // the sheet font, for the unknown mark's "?"
  // The name of each code with a palette picture, as the game's level
  // legend and docs name it ("ring"); the status line and tooltips show them.
  const char* const* names = nullptr;
  // A code's counterpart in a floor mirrored left to right; null: every
  // code stays as it is.
  std::uint8_t (*mirrored)(std::uint8_t code) = nullptr;
  // The built-in levels as a level file, beside the program ("" for none).
  const char* builtInFile = "";

  int knownCodes() const { return kPaletteColumns * paletteRows; }
  std::size_t setBytes() const { return std::size_t(floorCount) * kFloorBytes; }
};

}  // namespace shell::editor
