#pragma once
// Putting a game's art files and the shared font together into one sheet.
#include <cstdint>
#include <string>
#include <vector>

namespace sheetc {

struct SourceFile {
  std::string path;  // as messages should name it
  std::string text;
};

struct SheetLayout {
  int width = 160;
  int height = 0;
  int fontY = 0;  // top of the glyph of code 32
};

struct Sheet {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0x00RRGGBB, row-major
};

struct Composed {
  Sheet sheet;
  std::vector<std::string> errors;  // empty when the sheet is good
};

// The font is read like any art file; it is kept apart only so every game's
// sheet takes the same one.
Composed Compose(const std::vector<SourceFile>& art, const SourceFile& font, const SheetLayout& layout);

}  // namespace sheetc
