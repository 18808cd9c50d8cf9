#include <gtest/gtest.h>

#include <cstring>

#include "fake_game.h"
#include "shell/core/surface.h"
#include "shell/core/text.h"

namespace shell {
namespace {

// Source and destination bits overlap in every channel, so each operation
// gives its own answer: a swapped operation shows.
TEST(Blit, RasterOperationsActPerChannel) {
  constexpr std::uint32_t kSource = 0x0A0AF0, kDestination = 0x0C06FF;
  struct Case {
    const char* label;
    RasterOp op;
    std::uint32_t expected;
  } cases[] = {
      {"SRCCOPY replaces", RasterOp::SRCCOPY, 0x0A0AF0},
      {"SRCPAINT is OR", RasterOp::SRCPAINT, 0x0E0EFF},
      {"SRCAND is AND", RasterOp::SRCAND, 0x0802F0},
      {"SRCINVERT is XOR", RasterOp::SRCINVERT, 0x060C0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Surface src(4, 4), dst(4, 4);
    src.Set(1, 1, kSource);
    dst.Set(2, 2, kDestination);
    dst.Set(1, 1, kDestination);
    Blit(src, 1, 1, 1, 1, dst, 2, 2, c.op);
    EXPECT_EQ(dst.At(2, 2), c.expected);
    EXPECT_EQ(dst.At(1, 1), kDestination) << "only the target pixel changes";
  }
}

TEST(Blit, MaskedSpriteShowsTheBackgroundThroughTheMask) {
  // Sheet: sprite pixel at (0,0) red on black at (1,0); mask white where
  // transparent, black under the sprite.
  Surface sheet(4, 2);
  sheet.Set(0, 0, 0xFF0000);
  sheet.Set(0, 1, 0x000000);
  sheet.Set(1, 1, 0xFFFFFF);
  Surface display(2, 1);
  display.Set(0, 0, 0x123456);
  display.Set(1, 0, 0x00AA00);
  Blit(sheet, 0, 1, 2, 1, display, 0, 0, RasterOp::SRCAND);
  Blit(sheet, 0, 0, 2, 1, display, 0, 0, RasterOp::SRCINVERT);
  EXPECT_EQ(display.At(0, 0), 0xFF0000u);
  EXPECT_EQ(display.At(1, 0), 0x00AA00u);
}

// The background 0x0C (bits 2, 3) and the picture 0x0A (bits 1, 3) overlap,
// so AND (0x08), OR (0x0E) and XOR (0x06) tell the operations apart.
TEST(BlitMasked, MaskWithAndThenPictureWithXor) {
  struct Case {
    const char* label;
    std::uint32_t mask, picture, expected;
  } cases[] = {
      {"black mask: the picture replaces the background", 0x000000, 0x0A0A0A, 0x0A0A0A},
      {"white mask: the picture is XORed over the background", 0xFFFFFF, 0x0A0A0A, 0x060606},
      {"white mask, black picture: the background shows", 0xFFFFFF, 0x000000, 0x0C0C0C},
      {"mask bits 1 and 3: only bit 3 of the background stays", 0x0A0A0A, 0x0A0A0A, 0x020202},
      {"each channel on its own", 0xFF0000, 0x0A000A, 0x06000A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The picture on row 0, its mask elsewhere on row 1: swapped places show.
    Surface sheet(8, 2);
    sheet.Set(1, 0, c.picture);
    sheet.Set(5, 1, c.mask);
    Surface display(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) display.Set(x, y, 0x0C0C0C);
    BlitMasked(sheet, 1, 0, 5, 1, 1, 1, display, 2, 3);
    EXPECT_EQ(display.At(2, 3), c.expected);
    EXPECT_EQ(display.At(1, 3), 0x0C0C0Cu) << "only the target pixel changes";
    EXPECT_EQ(display.At(2, 2), 0x0C0C0Cu) << "only the target pixel changes";
  }
}

TEST(BlitMasked, ClipsMaskAndPictureEachOnItsOwn) {
  // Picture 0x0A in columns 0 to 3 of row 0, black masks in row 1, with a
  // white mask in column 3: the last column is see-through.
  Surface sheet(4, 2);
  for (int x = 0; x < 4; ++x) sheet.Set(x, 0, 0x0A0A0A);
  sheet.Set(3, 1, 0xFFFFFF);
  struct Case {
    const char* label;
    int maskY, dx;
    std::uint32_t expected[4];  // display row 0, columns 0 to 3
  } cases[] = {
      {"left overhang of the display", 1, -2, {0x0A0A0A, 0x060606, 0x0C0C0C, 0x0C0C0C}},
      {"right overhang of the display", 1, 2, {0x0C0C0C, 0x0C0C0C, 0x0A0A0A, 0x0A0A0A}},
      // A mask reaching below the sheet masks nothing there: the picture is
      // still XORed in, as two separate Blit calls always drew it.
      {"mask below the sheet", 2, 0, {0x060606, 0x060606, 0x060606, 0x060606}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Surface display(4, 1);
    for (int x = 0; x < 4; ++x) display.Set(x, 0, 0x0C0C0C);
    BlitMasked(sheet, 0, 0, 0, c.maskY, 4, 1, display, c.dx, 0);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(display.At(x, 0), c.expected[x]) << "column " << x;
  }
}

TEST(Blit, ClipsEveryRectangleAgainstBothSurfaces) {
  Surface src(10, 10), dst(10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) src.Set(x, y, std::uint32_t(0x010000 * (x + 1) + y + 1));
  struct Case {
    int sx, sy, w, h, dx, dy;
    int checkX, checkY;      // a destination pixel that must be written
    std::uint32_t expected;  // its value
  } cases[] = {
      {0, 0, 4, 4, -2, -2, 0, 0, src.At(2, 2)},  // left and top of the destination
      {0, 0, 4, 4, 8, 8, 9, 9, src.At(1, 1)},    // right and bottom of the destination
      {-3, -3, 5, 5, 0, 0, 3, 3, src.At(0, 0)},  // source starts outside its surface
      {8, 8, 5, 5, 0, 0, 1, 1, src.At(9, 9)},    // source runs past its surface
  };
  for (const Case& c : cases) {
    Surface out(10, 10);
    Blit(src, c.sx, c.sy, c.w, c.h, out, c.dx, c.dy, RasterOp::SRCCOPY);
    EXPECT_EQ(out.At(c.checkX, c.checkY), c.expected) << c.sx << "," << c.dx;
  }
  // Wildly wrong rectangles touch nothing (and, under ASan, read nothing).
  const int wild[][6] = {{-1000, 0, 5, 5, 0, 0}, {0, 0, 100000, 100000, 0, 0}, {0, 0, 5, 5, 500, 500},
                         {0, 0, -5, 7, 0, 0},    {0, 0, 5, 5, -9, -9},         {9, 9, 1000, 1000, -1000, -1000}};
  for (const auto& r : wild) Blit(src, r[0], r[1], r[2], r[3], dst, r[4], r[5], RasterOp::SRCPAINT);
  // Only the oversized rectangle lands, clipped to the surfaces.
  EXPECT_EQ(dst.At(0, 0), src.At(0, 0));
  EXPECT_EQ(dst.At(9, 9), src.At(9, 9));
  FillBlack(src, -5, -5, 100, 100);
  EXPECT_EQ(src.At(9, 9), 0u);
}

// First and last pixel columns lit by a text on row 0 of the display.
std::pair<int, int> LitColumns(const Surface& display) {
  int first = -1, last = -1;
  for (int x = 0; x < 160; ++x) {
    if (display.At(x, 0) != 0) {
      if (first < 0) first = x;
      last = x;
    }
  }
  return {first, last};
}

TEST(Text, CentringRoundsDownAndCutsLongTextsAtBothEdges) {
  Surface sheet = ExpandSheet(testing::SolidFontSheet());
  struct Case {
    const char* text;
    int column, firstX, lastX;
  } cases[] = {
      {"Clear", 7, 56, 95},
      {"ABCDEF", 7, 56, 103},
      {"ABCDEFGHIJKLMNOPQRST", 0, 0, 159},
      {"ABCDEFGHIJKLMNOPQRSTU", -1, 0, 159},  // first glyph at x = -8, unseen
      {"ABCDEFGHIJKLMNOPQRSTUVW", -2, 0, 159},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CentredColumn(int(std::strlen(c.text))), c.column) << c.text;
    Surface display(160, 160);
    DrawStringCentred(display, sheet, 54, 0, c.text);
    EXPECT_EQ(LitColumns(display), std::make_pair(c.firstX, c.lastX)) << c.text;
  }
}

TEST(Text, DrawingTheSameTextTwiceChangesNothing) {
  Surface sheet(160, 130);
  // A speckled glyph for 'A' (code 65: x 8, y 4*8+54 = 86).
  for (int i = 0; i < 8; ++i) sheet.Set(8 + i, 86 + i, 0xFFFFFF);
  Surface display(160, 160);
  display.Set(3, 2, 0x404040);
  DrawString(display, sheet, 54, 0, 0, "A");
  Surface once = display;
  DrawString(display, sheet, 54, 0, 0, "A");
  EXPECT_TRUE(std::equal(once.pixels(), once.pixels() + 160 * 160, display.pixels()));
  EXPECT_EQ(display.At(3, 3), 0xFFFFFFu);
  EXPECT_EQ(display.At(3, 2), 0x404040u);
}

}  // namespace
}  // namespace shell
