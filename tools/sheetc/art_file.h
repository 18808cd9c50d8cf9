#pragma once
// Reading one art file: a colour legend and blocks that place pictures, font
// glyphs and derived pictures (mirrors, masks, copies) on a sprite sheet.
#include <cstdint>
#include <string>
#include <vector>

namespace sheetc {

enum class BlockKind { Picture, Glyph, Mirror, Mask, Copy };

struct Block {
  BlockKind kind = BlockKind::Picture;
  std::string name;  // for messages; a glyph is named by its character
  std::string file;
  int line = 0;
  int code = 0;                       // glyph: character code 32..127
  int x = 0, y = 0, w = 0, h = 0;     // where it lands (a glyph's x, y come from the font position)
  int srcX = 0, srcY = 0;             // derived blocks: the rectangle they are made from
  std::vector<std::uint32_t> pixels;  // pictures and glyphs: w * h, 0x00RRGGBB
};

struct ParsedFile {
  std::vector<Block> blocks;
  std::vector<std::string> errors;  // "file:line: message"
};

ParsedFile ParseArt(const std::string& file, const std::string& text);

const char* KindName(BlockKind kind);

}  // namespace sheetc
