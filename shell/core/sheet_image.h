#pragma once
// A sprite sheet as the build compiles it in: 8-bit palette indices, expanded
// to RGB once when the program starts.
#include <cstdint>

namespace shell {

struct SheetImage {
  int width;
  int height;
  const std::uint8_t* indices;   // width * height, row-major
  const std::uint32_t* palette;  // 0x00RRGGBB per index
  int paletteSize;
};

}  // namespace shell
