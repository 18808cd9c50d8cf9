/*
 * Turns the composed sheet into a palette and one byte per pixel, writes those as C++ tables
 * behind NS::SpriteSheet(), and scales the sheet up for a PNG preview. SheetSource needs the
 * IndexedSheet that ToIndexed made from the same sheet.
 */
#include "emit.h"

#include <cstdio>
#include <map>

namespace sheetc {

// Colours get indices in the order they first appear, row by row, after black at 0. The size check
// follows the push, so 256 colours fit a byte and a 257th fails, leaving out partly filled.
bool ToIndexed(const Sheet& sheet, IndexedSheet& out) {
  out.palette = {0};
  out.indices.clear();
  std::map<std::uint32_t, int> known{{0, 0}};
  for (std::uint32_t rgb : sheet.rgb) {
    auto [it, added] = known.emplace(rgb, int(out.palette.size()));
    if (added) out.palette.push_back(rgb);
    if (out.palette.size() > 256) return false;
    out.indices.push_back(std::uint8_t(it->second));
  }
  return true;
}

std::string SheetSource(const Sheet& sheet, const IndexedSheet& indexed, const std::string& ns,
                        const std::vector<std::string>& from) {
  std::string s = "// Made by sheetc from the art files below; change those, not this file.\n";
  for (const std::string& f : from) s += "//   " + f + "\n";
  s += "#include <cstdint>\n\n#include \"shell/core/sheet_image.h\"\n\nnamespace " + ns + " {\nnamespace {\n\n";
  s += "const std::uint32_t kPalette[" + std::to_string(indexed.palette.size()) + "] = {";
  char buf[16];
  for (std::size_t i = 0; i < indexed.palette.size(); ++i) {
    // Every colour fits six hex digits: art colours have six, and white and black are the rest.
    std::snprintf(buf, sizeof buf, "0x%06X", unsigned(indexed.palette[i]));
    s += (i % 8 == 0 ? "\n    " : " ") + std::string(buf) + ",";
  }
  s += "\n};\n\n";
  s += "const std::uint8_t kIndices[" + std::to_string(indexed.indices.size()) + "] = {\n";
  // One sheet row per pair of lines keeps the table easy to find one's way in.
  for (int y = 0; y < sheet.height; ++y) {
    s += "    // row " + std::to_string(y) + "\n   ";
    for (int x = 0; x < sheet.width; ++x) {
      s += ' ';
      s += std::to_string(indexed.indices[std::size_t(y) * sheet.width + x]);
      s += ',';
    }
    s += "\n";
  }
  s += "};\n\nconst shell::SheetImage kSheet{" + std::to_string(sheet.width) + ", " + std::to_string(sheet.height) +
       ", kIndices, kPalette, " + std::to_string(indexed.palette.size()) + "};\n\n}  // namespace\n\n";
  s += "const shell::SheetImage& SpriteSheet() { return kSheet; }\n\n}  // namespace " + ns + "\n";
  return s;
}

std::vector<std::uint32_t> PreviewPixels(const Sheet& sheet, int scale, bool grid) {
  const int w = sheet.width * scale;
  const int h = sheet.height * scale;
  std::vector<std::uint32_t> out(std::size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // With scale 4, output x 0..3 all read sheet x 0, and grid lines, one pixel wide, fall every
      // 40 output pixels.
      std::uint32_t rgb = sheet.rgb[std::size_t(y / scale) * sheet.width + x / scale];
      bool line = grid && ((x % (10 * scale)) == 0 || (y % (10 * scale)) == 0);
      out[std::size_t(y) * w + x] = rgb == 0 && line ? 0x202050 : rgb;
    }
  }
  return out;
}

}  // namespace sheetc
