#include "vormel/core/level_table.h"

#include <iterator>

#include "vormel/core/level_map.h"

namespace vormel {
namespace {

// kLegendEntries and kMapCells: vormel/levels/legend.txt and the maps
// level01.txt to level10.txt, read by the build.
#include "vormel_levels.inc"

static_assert(std::size(kMapCells) == kBuiltInLevels * kLevelBytes, "vormel/levels holds the ten built-in levels");

constexpr shell::MapLegend kLegend = shell::MakeLegend(kLegendEntries);

}  // namespace

const std::uint8_t* BuiltInLevel(int index) {
  if (index < 0) index = 0;
  if (index >= kBuiltInLevels) index = kBuiltInLevels - 1;
  return kMapCells + index * kLevelBytes;
}

const shell::MapLegend& LevelLegend() { return kLegend; }

LevelMapResult ParseLevelMap(std::string_view text, std::uint8_t* level) {
  const shell::MapError error = shell::ReadMap(text, kLegend, {kColumns, kRows}, level);
  return {error.ok(), error.line, error.message};
}

}  // namespace vormel
