#pragma once
// The ten built-in levels, compiled from the text maps in vormel/levels.
#include <cstdint>

#include "vormel/core/cells.h"

namespace vormel {

// The 240 bytes of built-in level index (0 to 9).
const std::uint8_t* BuiltInLevel(int index);

}  // namespace vormel
