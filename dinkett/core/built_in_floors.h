#pragma once
// The sixteen floors the game ships with, read by the build from the text
// maps in dinkett/floors with their legend (shell/core/text_map.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "dinkett/core/cells.h"
#include "shell/core/text_map.h"

namespace dinkett {

// Floor n (0 to 15) starts at byte 240 n, as in the editor's floor set.
extern const std::array<std::uint8_t, kFloorSetBytes> builtInFloors;

// The legend of the floor maps, for reading further maps (tests, tools).
const shell::MapLegend& FloorLegend();

using shell::Describe;
using shell::MapProblem;

struct FloorMap {
  Cells cells{};
  MapProblem error = MapProblem::None;
  int errorLine = 0;
};

// Reads a map of 15 rows of 16 characters in the floors' legend.
FloorMap ParseFloor(std::string_view text);

}  // namespace dinkett
