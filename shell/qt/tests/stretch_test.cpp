#include <gtest/gtest.h>

#include "shell/qt/stretch.h"

namespace shell::qt {
namespace {

TEST(Stretcher, EveryOutputPixelTakesOneDisplayPixel) {
  Surface display(160, 160);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) display.Set(x, y, std::uint32_t(x << 8 | y));
  Stretcher stretcher;
  for (QSize size : {QSize(160, 160), QSize(480, 480), QSize(300, 200), QSize(1280, 1280), QSize(7, 333)}) {
    QImage target(size, QImage::Format_RGB32);
    stretcher.Stretch(display, target);
    for (int y = 0; y < size.height(); y += 3) {
      for (int x = 0; x < size.width(); x += 5) {
        const std::uint32_t expected = display.At(x * 160 / size.width(), y * 160 / size.height());
        ASSERT_EQ(target.pixel(x, y) & 0xFFFFFF, expected)
            << size.width() << "x" << size.height() << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace shell::qt
