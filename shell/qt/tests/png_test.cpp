#include <gtest/gtest.h>

#include <QImage>

#include "shell/core/png_writer.h"

namespace shell {
namespace {

// Our encoder read back by an independent decoder.
TEST(PngWriter, QtReadsWhatWeWriteWithAndWithoutAlpha) {
  const std::uint32_t pixels[6] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF};
  for (bool clear : {false, true}) {
    for (int scale : {1, 3}) {
      std::vector<std::uint8_t> png = EncodePng(3, 2, pixels, scale, clear);
      QImage image;
      ASSERT_TRUE(image.loadFromData(png.data(), int(png.size()), "PNG"));
      ASSERT_EQ(image.size(), QSize(3 * scale, 2 * scale));
      EXPECT_EQ(image.hasAlphaChannel(), clear);
      for (int y = 0; y < 2 * scale; ++y) {
        for (int x = 0; x < 3 * scale; ++x) {
          const std::uint32_t want = pixels[(y / scale) * 3 + x / scale];
          const QRgb got = image.pixel(x, y);
          EXPECT_EQ(got & 0xFFFFFF, want) << x << "," << y;
          EXPECT_EQ(qAlpha(got), clear && want == 0 ? 0 : 255);
        }
      }
    }
  }
  // Larger than one deflate window.
  std::vector<std::uint32_t> big(300 * 300, 0xABCDEF);
  std::vector<std::uint8_t> png = EncodePng(300, 300, big.data());
  QImage image;
  ASSERT_TRUE(image.loadFromData(png.data(), int(png.size()), "PNG"));
  EXPECT_EQ(image.pixel(299, 299) & 0xFFFFFF, 0xABCDEFu);
}

// The pictures are compressed, and a picture that cannot be is refused
// rather than written half.
TEST(PngWriter, CompressesAndRefusesWhatIsNoPicture) {
  std::vector<std::uint32_t> screen(160 * 160, 0x000000);
  for (int i = 0; i < 160; ++i) screen[std::size_t(i) * 161] = 0xFFFF00;  // a diagonal line
  EXPECT_LT(EncodePng(160, 160, screen.data()).size(), 160u * 160u * 3u / 10u);
  EXPECT_TRUE(EncodePng(0, 160, screen.data()).empty());
  EXPECT_TRUE(EncodePng(160, -1, screen.data()).empty());
  EXPECT_FALSE(WritePng("/nonexistent-folder/screen.png", 160, 160, screen.data()));
}

}  // namespace
}  // namespace shell
