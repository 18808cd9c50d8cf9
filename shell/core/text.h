#pragma once
// Bitmap text from the sheet's font block, ORed onto the display.
#include "surface.h"

namespace shell {

constexpr int kTextColumns = 20;

// Column where a text of this length starts when centred; rounds down, so
// texts longer than the screen start at a negative column.
int CentredColumn(int length);

// fontOffset is the sheet row of code 0's glyph: code k's glyph lies at
// ((k mod 16) * 8, (k div 16) * 8 + fontOffset).
void DrawString(Surface& display, const Surface& sheet, int fontOffset, int column, int row, const char* text);
void DrawStringCentred(Surface& display, const Surface& sheet, int fontOffset, int row, const char* text);

}  // namespace shell
