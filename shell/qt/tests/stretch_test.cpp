/*
 * Checks the Stretcher against nearest-neighbour sampling: output pixel (x, y) of a W by H target
 * must equal display pixel (x*160/W, y*160/H). Each display pixel's value encodes its own
 * coordinates, so any pixel taken from the wrong place shows up. One test fills whole images of
 * several sizes; the other writes a part of a picture set inside a larger image and checks that
 * every pixel outside that part keeps its fill.
 */
#include <gtest/gtest.h>

#include "shell/qt/stretch.h"

namespace shell::qt {
namespace {

// x goes above bit 8 and y into the low byte, and both stay below 256, so each value is unique;
// for example (2, 5) holds 0x205.
Surface Numbered() {
  Surface display(160, 160);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) display.Set(x, y, std::uint32_t(x << 8 | y));
  return display;
}

TEST(Stretcher, EveryOutputPixelTakesOneDisplayPixel) {
  const Surface display = Numbered();
  Stretcher stretcher;
  for (QSize size :
       {QSize(160, 160), QSize(320, 320), QSize(480, 480), QSize(300, 200), QSize(1280, 1280), QSize(7, 333)}) {
    QImage target(size, QImage::Format_RGB32);
    stretcher.Stretch(display, target);
    for (int y = 0; y < size.height(); y += 3) {
      for (int x = 0; x < size.width(); x += 5) {
        // At 300x200, pixel (150, 100) maps to display (150*160/300, 100*160/200) = (80, 80).
        const std::uint32_t expected = display.At(x * 160 / size.width(), y * 160 / size.height());
        // The alpha byte is masked off because pixel() on an RGB32 image reports it as 0xFF.
        ASSERT_EQ(target.pixel(x, y) & 0xFFFFFF, expected)
            << size.width() << "x" << size.height() << " at " << x << "," << y;
      }
    }
  }
}

// As in a window's backing store: the picture sits below a menu bar inside a
// wider image, and a paint may cover only part of it. Every pixel of the part
// is the stretched display, opaque; nothing outside it is touched.
TEST(Stretcher, WritesOnlyThePartAskedForInsideALargerImage) {
  struct Case {
    const char* label;
    QSize picture;
    QRect part;
  };
  const Case cases[] = {
      {"whole picture", QSize(333, 217), QRect(0, 0, 333, 217)},
      {"a middle part", QSize(333, 217), QRect(17, 40, 101, 77)},
      {"a part reaching past the picture", QSize(161, 479), QRect(150, 470, 50, 50)},
      {"a part starting on a repeated row", QSize(480, 480), QRect(5, 4, 9, 11)},
      {"a wide part ending inside a run", QSize(1280, 40), QRect(3, 1, 1000, 30)},
      {"runs of one and two", QSize(250, 30), QRect(0, 0, 250, 30)},
      {"whole rows at twice the width", QSize(320, 20), QRect(0, 0, 320, 20)},
      {"whole rows at three times the width", QSize(480, 30), QRect(0, 0, 480, 30)},
      {"nothing", QSize(300, 200), QRect()},
  };
  const Surface display = Numbered();
  const QPoint at(3, 19);
  const std::uint32_t untouched = 0x12345678;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The margins, at on the left and top plus 5 and 4 on the right and bottom, give every side
    // pixels that must stay untouched.
    QImage image(c.picture + QSize(at.x() + 5, at.y() + 4), QImage::Format_ARGB32_Premultiplied);
    image.fill(untouched);
    Stretcher stretcher;
    // Four bytes per pixel; the row stride stays the whole image's, not the picture's.
    uchar* origin = image.bits() + at.y() * image.bytesPerLine() + at.x() * 4;
    stretcher.Stretch(display, {origin, image.bytesPerLine(), c.picture}, c.part);
    // Clipping to the picture covers both the part reaching past it and the empty rectangle, which
    // writes nothing.
    const QRect written = c.part & QRect(QPoint(0, 0), c.picture);
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const QPoint p = QPoint(x, y) - at;
        const std::uint32_t expected = written.contains(p) ? 0xFF000000u | display.At(p.x() * 160 / c.picture.width(),
                                                                                      p.y() * 160 / c.picture.height())
                                                           : untouched;
        ASSERT_EQ(row[x], expected) << "at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace shell::qt
