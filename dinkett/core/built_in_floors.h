#pragma once
// The sixteen floors the game ships with, compiled from the text maps in
// dinkett/floors.
#include <array>
#include <cstdint>
#include <string_view>

#include "dinkett/core/cells.h"
#include "dinkett/core/floor_text.h"

namespace dinkett {

// Floor n (0 to 15) starts at byte 240 n, as in the editor's floor set.
extern const std::array<std::uint8_t, kFloorSetBytes> builtInFloors;

// The legend of the floor maps, for reading further maps (tests, tools).
const Legend& FloorLegend();
FloorMap ParseFloor(std::string_view text);

}  // namespace dinkett
