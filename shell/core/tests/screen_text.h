#pragma once
// Reads back the text shown on a row of text cells: each 8-by-8 cell of the
// display is matched against the font's glyphs (codes 32 to 126) in the
// sheet, ORed over what lay there before, as text is drawn. A test can then
// compare the words on the screen, not a picture drawn with the same calls
// as the code under test.
#include <string>

#include "shell/core/surface.h"
#include "shell/core/text.h"

namespace shell::testing {

// True when the cell at column, row of the display is the glyph of code
// drawn over the same cell of background.
inline bool CellShowsGlyph(const Surface& display, const Surface& background, const Surface& sheet, int fontOffset,
                           int column, int row, int code) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const std::uint32_t glyph = sheet.At((code % 16) * 8 + x, (code / 16) * 8 + fontOffset + y);
      const int px = column * 8 + x, py = row * 8 + y;
      if (display.At(px, py) != (background.At(px, py) | glyph)) return false;
    }
  return true;
}

// The row's 20 cells as text: each cell's character, ' ' where the
// background shows unchanged (a space draws nothing), and '?' where no
// glyph, or more than one, explains the cell.
inline std::string TextOnRow(const Surface& display, const Surface& background, const Surface& sheet, int fontOffset,
                             int row) {
  std::string text;
  for (int column = 0; column < kTextColumns; ++column) {
    char shown = '?';
    int matches = 0;
    for (int code = 32; code < 127; ++code) {
      if (!CellShowsGlyph(display, background, sheet, fontOffset, column, row, code)) continue;
      shown = char(code);
      ++matches;
    }
    text += matches == 1 ? shown : '?';
  }
  return text;
}

// The same over a black background, for text drawn on a cleared display.
inline std::string TextOnRow(const Surface& display, const Surface& sheet, int fontOffset, int row) {
  return TextOnRow(display, Surface(display.width(), display.height()), sheet, fontOffset, row);
}

}  // namespace shell::testing
