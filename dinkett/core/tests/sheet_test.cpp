// Dinkett's sprite sheet: every picture the game draws is there. Its size,
// its masks and its mirrored pictures are checked beside the other games'
// in tools/sheetc/tests/game_sheets_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "dinkett/core/profile.h"
#include "shell/core/surface.h"

namespace dinkett {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

const shell::Surface& Sheet() {
  static const shell::Surface sheet = shell::ExpandSheet(SpriteSheet());
  return sheet;
}

int Lit(int x0, int y0, int w = 10, int h = 10) {
  int lit = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) lit += Sheet().At(x, y) != 0;
  return lit;
}

TEST(Sheet, ThePlayerAndItsFragmentsAreOpaque) {
  EXPECT_EQ(Lit(50, 100), 0) << "the full mask is solid black";
  for (int k = 0; k < 10; ++k) EXPECT_GT(Lit(10 * k, 0), 30) << "player picture " << k;
}

TEST(Sheet, EveryCellCodeHasAPictureAndCodeZeroIsBlack) {
  EXPECT_EQ(Lit(0, 10), 0);
  for (int code = 1; code < 64; ++code) {
    EXPECT_GT(Lit(10 * (code % 16), 10 * (code / 16) + 10), 0) << "code " << code;
  }
}

TEST(Sheet, LogoAndEditorFrameAreInPlace) {
  EXPECT_GT(Lit(101, 31, 59, 18), 400);
  EXPECT_EQ(Lit(140, 80), 100) << "the white square keeps every tile pixel";
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool edge = x == 0 || y == 0 || x == 9 || y == 9;
      EXPECT_EQ(Sheet().At(140 + x, 80 + y), kWhite);
      EXPECT_EQ(Sheet().At(130 + x, 80 + y) != 0, edge) << "frame at (" << x << "," << y << ")";
    }
  }
}

}  // namespace
}  // namespace dinkett
