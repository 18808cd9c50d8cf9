#include "shell/qt/stretch.h"

#include <cstring>

namespace shell::qt {

void Stretcher::Stretch(const Surface& display, const StretchTarget& target, const QRect& part) {
  const int w = target.size.width(), h = target.size.height();
  const int sw = display.width(), sh = display.height();
  const QRect area = part & QRect(0, 0, w, h);
  if (area.isEmpty()) return;
  if (w != mappedWidth_ || sw != mappedFrom_) {
    columnSource_.resize(std::size_t(w));
    for (int x = 0; x < w; ++x) columnSource_[std::size_t(x)] = int(std::int64_t(x) * sw / w);
    mappedWidth_ = w;
    mappedFrom_ = sw;
  }
  const int left = area.left(), columns = area.width();
  const int* map = columnSource_.data() + left;
  int previousSource = -1;
  const uchar* previousRow = nullptr;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const int sy = int(std::int64_t(y) * sh / h);
    uchar* row = target.origin + y * target.stride + std::ptrdiff_t(left) * 4;
    // Output rows from the same display row are copies of the first one.
    if (sy == previousSource) {
      std::memcpy(row, previousRow, std::size_t(columns) * 4);
      continue;
    }
    const std::uint32_t* from = display.pixels() + std::size_t(sy) * sw;
    auto* to = reinterpret_cast<std::uint32_t*>(row);
    for (int x = 0; x < columns; ++x) to[x] = 0xFF000000u | from[map[x]];
    previousSource = sy;
    previousRow = row;
  }
}

void Stretcher::Stretch(const Surface& display, QImage& target) {
  if (target.isNull()) return;
  Stretch(display, {target.bits(), target.bytesPerLine(), target.size()}, target.rect());
}

}  // namespace shell::qt
