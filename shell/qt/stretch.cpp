#include "shell/qt/stretch.h"

#include <cstring>

namespace shell::qt {

void Stretcher::Stretch(const Surface& display, QImage& target) {
  const int w = target.width(), h = target.height();
  const int sw = display.width(), sh = display.height();
  if (w <= 0 || h <= 0) return;
  if (w != mappedWidth_ || sw != mappedFrom_) {
    columnSource_.resize(std::size_t(w));
    for (int x = 0; x < w; ++x) columnSource_[std::size_t(x)] = int(std::int64_t(x) * sw / w);
    mappedWidth_ = w;
    mappedFrom_ = sw;
  }
  int previousSource = -1;
  const uchar* previousRow = nullptr;
  for (int y = 0; y < h; ++y) {
    const int sy = int(std::int64_t(y) * sh / h);
    uchar* row = target.scanLine(y);
    // Output rows from the same display row are copies of the first one.
    if (sy == previousSource) {
      std::memcpy(row, previousRow, std::size_t(w) * 4);
      continue;
    }
    const std::uint32_t* from = display.pixels() + std::size_t(sy) * sw;
    auto* to = reinterpret_cast<std::uint32_t*>(row);
    const int* map = columnSource_.data();
    for (int x = 0; x < w; ++x) to[x] = 0xFF000000u | from[map[x]];
    previousSource = sy;
    previousRow = row;
  }
}

}  // namespace shell::qt
