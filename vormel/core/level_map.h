#pragma once
// Vormel's levels as text maps (shell/core/text_map.h): 15 rows of 16
// characters, with the legend in vormel/levels/legend.txt.
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/core/text_map.h"
#include "vormel/core/cells.h"

namespace vormel {

// The legend the built-in levels were read with.
const shell::MapLegend& LevelLegend();

struct LevelMapResult {
  bool ok = false;
  int line = 0;  // 1-based line of the problem
  std::string error;
};

// Reads a text map into 240 level bytes.
LevelMapResult ParseLevelMap(std::string_view text, std::uint8_t* level);

}  // namespace vormel
