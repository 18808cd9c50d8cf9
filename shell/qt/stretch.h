#pragma once
// Nearest-neighbour stretch of the 160x160 display to any size: each output
// pixel takes the colour of one display pixel, no smoothing.
#include <QImage>
#include <QRect>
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
  std::vector<int> columnSource_;  // display column of each output column
  int mappedWidth_ = -1;
  int mappedFrom_ = -1;
};

}  // namespace shell::qt
