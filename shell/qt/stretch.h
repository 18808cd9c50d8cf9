#pragma once
// Nearest-neighbour stretch of the 160x160 display to any size: each output
// pixel takes the colour of one display pixel, no smoothing.
#include <QImage>
#include <vector>

#include "shell/core/surface.h"

namespace shell::qt {

class Stretcher {
 public:
  // Fills target (RGB32, any size) from the display.
  void Stretch(const Surface& display, QImage& target);

 private:
  std::vector<int> columnSource_;  // display column of each output column
  int mappedWidth_ = -1;
  int mappedFrom_ = -1;
};

}  // namespace shell::qt
