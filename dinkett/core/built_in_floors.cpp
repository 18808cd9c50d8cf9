#include "dinkett/core/built_in_floors.h"

#include <iterator>

namespace dinkett {
namespace {

// kLegendEntries and kMapCells: dinkett/floors/legend.txt and the maps
// floor01.txt to floor16.txt, read by the build.
#include "dinkett_floors.inc"

static_assert(std::size(kMapCells) == kFloorSetBytes, "dinkett/floors holds one map per floor, floor01 to floor16");

constexpr shell::MapLegend kLegend = shell::MakeLegend(kLegendEntries);

}  // namespace

constexpr std::array<std::uint8_t, kFloorSetBytes> builtInFloors = std::to_array(kMapCells);

const shell::MapLegend& FloorLegend() { return kLegend; }

FloorMap ParseFloor(std::string_view text) {
  FloorMap map;
  const shell::MapError error = shell::ReadMap(text, kLegend, {kColumns, kRows}, map.cells.data());
  map.error = error.problem;
  map.errorLine = error.line;
  return map;
}

}  // namespace dinkett
