#pragma once
// Nearest-neighbour stretch of the 160x160 display to any size: each output
// pixel takes the colour of one display pixel, no smoothing.
#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

#include "shell/core/surface.h"

namespace shell::qt {

// Memory that receives a stretched picture: 32-bit pixels (RGB32 or
// premultiplied ARGB32, written opaque), the picture's top left pixel at
// origin, rows stride bytes apart, size pixels in all.
struct StretchTarget {
  uchar* origin;
  qsizetype stride;
  QSize size;
};

class Stretcher {
 public:
  // Writes the pixels of part (picture coordinates, clipped to the picture)
  // of the display stretched to target.size, each once.
  void Stretch(const Surface& display, const StretchTarget& target, const QRect& part);
  // Fills target (RGB32, any size) from the display.
  void Stretch(const Surface& display, QImage& target);

 private:
  void Map(int width, int from);
  void WriteRow(const std::uint32_t* from, std::uint32_t* to, int left, int right) const;

  // For the mapped width: the display column of each output column, and
  // where each display column's run of output columns ends.
  std::vector<int> columnSource_;
  std::vector<int> runEnd_;
  int widestRun_ = 0;
  int mappedWidth_ = -1;
  int mappedFrom_ = -1;
};

}  // namespace shell::qt
