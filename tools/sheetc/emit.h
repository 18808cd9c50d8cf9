#pragma once
// Writing a composed sheet out: as C++ for the game, or as a PNG to look at.
#include <cstdint>
#include <string>
#include <vector>

#include "compose.h"

namespace sheetc {

struct IndexedSheet {
  std::vector<std::uint8_t> indices;
  std::vector<std::uint32_t> palette;  // index 0 is always black
};

// Fails (returns false) when the sheet has more than 256 colours.
bool ToIndexed(const Sheet& sheet, IndexedSheet& out);

std::string SheetSource(const Sheet& sheet, const IndexedSheet& indexed, const std::string& ns,
                        const std::vector<std::string>& from);

// Each pixel becomes a scale-by-scale block; with grid, the 10-pixel cell
// lines are shown in dark blue wherever the sheet is empty.
std::vector<std::uint32_t> PreviewPixels(const Sheet& sheet, int scale, bool grid);

}  // namespace sheetc
