/*
 * Places and draws 8x8 glyphs from a font sheet, one per character cell. Each glyph is ORed onto
 * the display.
 */
#include "text.h"

#include <cstring>

namespace shell {

int CentredColumn(int length) {
  int offset = kTextColumns - length;
  // Division that rounds toward minus infinity, as the games centre.
  return offset >= 0 ? offset / 2 : -((-offset + 1) / 2);
}

void DrawString(Surface& display, const Surface& sheet, int fontOffset, int column, int row, const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p, ++column) {
    int code = *p;
    // Code 65 takes the glyph at x = 8, y = 32 + fontOffset: column 1, row 4 of the 16-wide block.
    Blit(sheet, (code % 16) * 8, (code / 16) * 8 + fontOffset, 8, 8, display, column * 8, row * 8, RasterOp::SRCPAINT);
  }
}

void DrawStringCentred(Surface& display, const Surface& sheet, int fontOffset, int row, const char* text) {
  DrawString(display, sheet, fontOffset, CentredColumn(int(std::strlen(text))), row, text);
}

}  // namespace shell
