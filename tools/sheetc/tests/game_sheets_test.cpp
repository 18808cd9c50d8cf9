// The three games' composed sprite sheets: the shared font in each, every
// mask against its picture, the mirrored pictures, and the parts of
// Vormel's sheet whose pixels the game relies on. Where a game names a place
// on its sheet, the test takes the game's name for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "dinkett/core/sheet_layout.h"
#include "lurigo/core/playfield.h"
#include "lurigo/core/sheet_layout.h"
#include "shell/core/sheet_image.h"
#include "vormel/core/sheet_layout.h"

namespace vormel {
// The tests reach each game's sheet only through these accessors, and only read from what they
// return.
const shell::SheetImage& SpriteSheet();
}
namespace dinkett {
const shell::SheetImage& SpriteSheet();
}
namespace lurigo {
const shell::SheetImage& SpriteSheet();
}

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// The sheet stores palette indices, not colours. Keeping the low 24 bits drops whatever the
// palette holds above the RGB bytes, so comparisons with 0 and kWhite see only the colour. Nothing
// checks x or y against the sheet's size.
std::uint32_t Pixel(const shell::SheetImage& s, int x, int y) {
  int index = s.indices[y * s.width + x];
  return index < s.paletteSize ? s.palette[index] & 0xFFFFFF : 0xDEAD;  // an index past the palette never matches
}

// Counts pixels whose colour is not 0 in the w by h rectangle with top-left (x0, y0); a result of
// 0 means the rectangle is blank.
int LitPixels(const shell::SheetImage& s, int x0, int y0, int w, int h) {
  int lit = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) lit += Pixel(s, x, y) != 0;
  }
  return lit;
}

// One game's sheet for the font tests: its name, its accessor, the height it must have and where
// its font starts.
struct GameSheet {
  const char* game;
  const shell::SheetImage& (*sheet)();
  int height;
  int fontY;  // code 32's glyph row: the game's font offset plus two rows of 8
};

void PrintTo(const GameSheet& g, std::ostream* os) { *os << g.game; }

class FontInSheet : public testing::TestWithParam<GameSheet> {};

// All three sheets must be 160 wide; only the height differs per game. Index 0 must be black, the
// colour every other test reads as unlit.
TEST_P(FontInSheet, SheetHasTheGamesSize) {
  const shell::SheetImage& s = GetParam().sheet();
  EXPECT_EQ(s.width, 160);
  EXPECT_EQ(s.height, GetParam().height);
  ASSERT_GE(s.paletteSize, 2);
  EXPECT_LE(s.paletteSize, 256);
  EXPECT_EQ(s.palette[0] & 0xFFFFFF, 0u) << "index 0 is the empty colour";
}

TEST_P(FontInSheet, EveryPrintableCodeHasAGlyphAndSpaceIsEmpty) {
  const shell::SheetImage& s = GetParam().sheet();
  for (int code = 32; code <= 126; ++code) {
    // Sixteen glyphs to a row, rows starting at code 32: 'A' (65) lands at x 8 * 1 = 8, y fontY +
    // 8 * (4 - 2) = fontY + 16. Codes 32 to 126 fill six rows, 48 pixels.
    int x = 8 * (code % 16), y = 8 * (code / 16 - 2) + GetParam().fontY;
    int lit = LitPixels(s, x, y, 8, 8);
    if (code == 32) {
      EXPECT_EQ(lit, 0) << "space must draw nothing";
    } else {
      EXPECT_GT(lit, 0) << "code " << code << " ('" << char(code) << "') has no glyph";
    }
  }
}

TEST_P(FontInSheet, GlyphsAreWhiteOnBlackWithAnEmptyRightColumn) {
  const shell::SheetImage& s = GetParam().sheet();
  const int top = GetParam().fontY;
  // 128 by 48 is the whole font block: 16 cells of 8 across, and the six rows holding codes 32 to
  // 127.
  for (int y = top; y < top + 48; ++y) {
    for (int x = 0; x < 128; ++x) {
      std::uint32_t p = Pixel(s, x, y);
      EXPECT_TRUE(p == 0 || p == kWhite) << "font pixel (" << x << "," << y << ") is " << std::hex << p;
      // Text is ORed glyph after glyph, so a lit right column would join letters.
      if (x % 8 == 7) {
        EXPECT_EQ(p, 0u) << "right column lit at (" << x << "," << y << ")";
      }
    }
  }
}

// Text advances 8 pixels a letter whatever its width, so a narrow letter
// pushed to the left of its cell leaves a gap that splits the word ("Cl ear").
TEST_P(FontInSheet, EveryGlyphsInkIsCentredInItsCell) {
  const shell::SheetImage& s = GetParam().sheet();
  for (int code = 33; code <= 126; ++code) {
    const int x0 = 8 * (code % 16), y0 = 8 * (code / 16 - 2) + GetParam().fontY;
    // Starting outside columns 0 to 7 means an empty cell leaves right at -1, which the assertion
    // below catches.
    int left = 8, right = -1;
    for (int x = 0; x < 8; ++x) {
      if (LitPixels(s, x0 + x, y0, 1, 8) > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    ASSERT_GE(right, 0) << "code " << code << " is empty";
    // Centre of the lit columns: ink in columns 1 to 5 gives 3.0, a lone column 2 gives 2.0, and
    // ink in columns 0 to 1 gives 0.5, which fails.
    const double centre = (left + right) / 2.0;
    EXPECT_GE(centre, 2.0) << "'" << char(code) << "' leans left: columns " << left << " to " << right;
    EXPECT_LE(centre, 3.0) << "'" << char(code) << "' leans right: columns " << left << " to " << right;
  }
}

// fontY is each game's font offset plus 16, the row of code 32; dinkett's height is given as a
// number.
INSTANTIATE_TEST_SUITE_P(
    Games, FontInSheet,
    testing::Values(GameSheet{"vormel", vormel::SpriteSheet, vormel::sheet::kSheetHeight,
                              vormel::sheet::kFontOffset + 16},
                    GameSheet{"dinkett", dinkett::SpriteSheet, 110, dinkett::sheet::kFontOffset + 16},
                    GameSheet{"lurigo", lurigo::SpriteSheet, lurigo::kSheetHeight, lurigo::kFontOffset + 16}),
    [](const testing::TestParamInfo<GameSheet>& test) { return std::string(test.param.game); });

// Where a game draws a picture through a mask: the mask's place and the
// picture's. AND with the mask, then XOR with the picture, must leave the
// background exactly where the picture is black.
struct Masked {
  std::string what;
  const shell::SheetImage& (*sheet)();
  int pictureX, pictureY, maskX, maskY;
  int leastLit;  // a blank picture would make any all-white mask pass
};

// Cases first, checks after: each game lists where its picture and its mask sit, and every case
// compares a 10 by 10 picture with its mask pixel by pixel.
TEST(GameSheets, MasksAreExactlyTheirPictures) {
  std::vector<Masked> cases;
  auto vormelCase = [&](const std::string& what, int px, int py, int mx, int my) {
    cases.push_back({"vormel " + what, vormel::SpriteSheet, px, py, mx, my, 20});
  };
  const char* const frames[] = {"standing right", "walking right 1", "walking right 2", "in the air right",
                                "standing left",  "walking left 1",  "walking left 2",  "in the air left"};
  // Eight player frames 10 pixels apart, the four right-facing first, each with its mask at the
  // same x in the mask row.
  for (int f = 0; f < 8; ++f)
    vormelCase(frames[f], 10 * f, vormel::sheet::kPlayerY, 10 * f, vormel::sheet::kPlayerMaskY);
  vormelCase("editor cursor", 130, 100, 140, 100);

  namespace ds = dinkett::sheet;
  auto dinkettCase = [&](const std::string& what, int px, int py, int mx, int my) {
    cases.push_back({"dinkett " + what, dinkett::SpriteSheet, px, py, mx, my, 12});
  };
  dinkettCase("mine", ds::ActorPictureX(1), ds::kActorY, ds::ActorMaskX(1), ds::kActorMaskY);
  dinkettCase("lift", ds::ActorPictureX(2), ds::kActorY, ds::ActorMaskX(2), ds::kActorMaskY);
  // Both smileys share one mask place, so the plain and winking faces must light exactly the same
  // pixels.
  dinkettCase("smiley", ds::SmileyPictureX(0), ds::kSmileyY, ds::kSmileyMaskX, ds::kSmileyMaskY);
  dinkettCase("winking smiley", ds::SmileyPictureX(1), ds::kSmileyY, ds::kSmileyMaskX, ds::kSmileyMaskY);
  for (int d = 0; d < 4; ++d)
    dinkettCase("turning arm " + std::to_string(d), ds::ArmPictureX(d), ds::kArmY, ds::ArmPictureX(d), ds::kArmMaskY);

  auto lurigoCase = [&](const std::string& what, int px, int py, int mx, int my) {
    cases.push_back({"lurigo " + what, lurigo::SpriteSheet, px, py, mx, my, 20});
  };
  // The orange's picture is its playfield tile; its mask sits in a place of its own.
  lurigoCase("thrown orange", lurigo::TileX(lurigo::CellOrange), lurigo::TileY(lurigo::CellOrange),
             lurigo::kOrangeMaskX, lurigo::kOrangeMaskY);
  for (int n = 0; n < 4; ++n)
    lurigoCase("cat " + std::to_string(n), lurigo::PlayerPictureX(n), lurigo::kPlayerY, lurigo::PlayerPictureX(n),
               lurigo::kPlayerMaskY);
  for (int f = 0; f < 15; ++f)
    lurigoCase("creature " + std::to_string(f), lurigo::CreaturePictureX(f), lurigo::kCreatureY,
               lurigo::CreaturePictureX(f), lurigo::kCreatureMaskY);

  for (const Masked& m : cases) {
    SCOPED_TRACE(m.what);
    const shell::SheetImage& s = m.sheet();
    // Strictly more than leastLit lit pixels: 20 for vormel and lurigo, 12 for dinkett.
    EXPECT_GT(LitPixels(s, m.pictureX, m.pictureY, 10, 10), m.leastLit) << "nearly empty";
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        std::uint32_t picture = Pixel(s, m.pictureX + x, m.pictureY + y);
        std::uint32_t mask = Pixel(s, m.maskX + x, m.maskY + y);
        // A lit picture pixel needs a black mask, so AND clears the background and XOR draws the
        // colour; a black one needs white, so AND keeps the background and XOR with 0 leaves it.
        EXPECT_EQ(mask, picture == 0 ? kWhite : 0u) << "at (" << x << "," << y << ")";
      }
    }
  }
}

// A picture facing left is its right-facing twin, mirrored.
TEST(GameSheets, LeftFacingPicturesMirrorTheRightFacingOnes) {
  struct Mirrored {
    std::string what;
    const shell::SheetImage& (*sheet)();
    int rightX, leftX, y;
  };
  std::vector<Mirrored> cases;
  const char* const vormelFrames[] = {"standing", "walking 1", "walking 2", "in the air"};
  // Vormel's left frames sit four frames after the right ones, so frame f at x 10f pairs with x
  // 10(f + 4).
  for (int f = 0; f < 4; ++f)
    cases.push_back(
        {std::string("vormel ") + vormelFrames[f], vormel::SpriteSheet, 10 * f, 10 * (f + 4), vormel::sheet::kPlayerY});
  namespace ds = dinkett::sheet;
  // Frame numbers for PlayerPictureX: right frame 0 mirrors into frame 2, 1 into 3, 6 into 8 and 7
  // into 9.
  const struct {
    const char* what;
    int right, left;
  } dinkettPairs[] = {{"walking 1", 0, 2}, {"walking 2", 1, 3}, {"in the air 1", 6, 8}, {"in the air 2", 7, 9}};
  for (const auto& pair : dinkettPairs)
    cases.push_back({std::string("dinkett ") + pair.what, dinkett::SpriteSheet, ds::PlayerPictureX(pair.right),
                     ds::PlayerPictureX(pair.left), ds::kPlayerY});

  for (const Mirrored& m : cases) {
    SCOPED_TRACE(m.what);
    const shell::SheetImage& s = m.sheet();
    EXPECT_GT(LitPixels(s, m.rightX, m.y, 10, 10), 0) << "an empty pair mirrors itself";
    // Column x of the right picture must equal column 9 - x of the left: x 0 against 9, x 4
    // against 5.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x)
        EXPECT_EQ(Pixel(s, m.rightX + x, m.y + y), Pixel(s, m.leftX + 9 - x, m.y + y)) << "(" << x << "," << y << ")";
  }
}

struct Rect {
  std::string what;
  int x, y, w, h;
};

// Every rectangle the game draws from must hold some ink, and the unused slots beside them must
// hold none.
TEST(VormelSheet, EveryPictureTheGameDrawsIsThere) {
  const shell::SheetImage& s = vormel::SpriteSheet();
  std::vector<Rect> drawn = {
      {"bullet", 140, 0, 5, 3},         {"aimed shot", 145, 0, 4, 4},   {"status tile", 150, 0, 10, 10},
      {"title arrow", 140, 10, 10, 10}, {"title logo", 97, 55, 62, 13}, {"cursor outline", 130, 100, 10, 10},
  };
  auto add = [&](const std::string& name, int x, int y, int w, int h) { drawn.push_back({name, x, y, w, h}); };
  for (int f = 0; f < 6; ++f) add("ending bird " + std::to_string(f), 80 + 10 * f, 0, 10, 10);
  for (int f = 0; f < 12; ++f) add("actor frame " + std::to_string(f), 10 * f, 10, 10, 10);
  // Cells run 16 to a row of 10-pixel slots from y 20: cell 17 is at (10, 30), cell 45 at (130,
  // 40). Cell 0 and cells 46 and 47 are checked empty below.
  for (int k = 1; k < 46; ++k) add("cell " + std::to_string(k), 10 * (k % 16), 10 * (k / 16) + 20, 10, 10);
  for (int f = 0; f < 4; ++f) add("door frame " + std::to_string(f), 10 * f, 50, 10, 10);
  // Numerals are 8 by 8, one for each value 10 to 120 in steps of 10, side by side from x 0 on row
  // 60.
  for (int v = 1; v <= 12; ++v) add("score numeral " + std::to_string(10 * v), 8 * (v - 1), 60, 8, 8);
  for (const Rect& r : drawn) EXPECT_GT(LitPixels(s, r.x, r.y, r.w, r.h), 0) << r.what << " is empty";

  const Rect empty[] = {
      {"cell 0", 0, 20, 10, 10},    {"actor frame 12", 120, 10, 10, 10}, {"actor frame 13", 130, 10, 10, 10},
      {"cell 46", 140, 40, 10, 10}, {"cell 47", 150, 40, 10, 10},
  };
  for (const Rect& r : empty) EXPECT_EQ(LitPixels(s, r.x, r.y, r.w, r.h), 0) << r.what << " should be empty";
}

// Relative luminance of an sRGB colour, as the usual contrast ratio defines it.
double Luminance(std::uint32_t rgb) {
  // Each channel is scaled to 0..1 and linearised, then weighted so that green counts most and
  // blue least.
  auto channel = [](std::uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

// White's luminance is 1, so the ratio is (1 + 0.05) / (L + 0.05): black gives 1.05 / 0.05 = 21,
// and 4.5 is the threshold the next test uses.
double ContrastWithWhite(std::uint32_t rgb) { return 1.05 / (Luminance(rgb) + 0.05); }

TEST(VormelSheet, WhiteStatusTextReadsOnEveryColourOfTheStatusTile) {
  const shell::SheetImage& s = vormel::SpriteSheet();
  // The measure itself: the old light sand failed it, plain black passes.
  EXPECT_LT(ContrastWithWhite(0xC4AC80), 4.5);
  EXPECT_NEAR(ContrastWithWhite(0x000000), 21.0, 0.01);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      // The status tile at (150, 0), the same one the drawn-pictures test lists.
      const std::uint32_t p = Pixel(s, 150 + x, y);
      SCOPED_TRACE(testing::Message() << "(" << x << "," << y << ") " << std::hex << p);
      EXPECT_GE(ContrastWithWhite(p), 4.5);
      // Still sand: warm, red above green above blue, and not black.
      const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
      EXPECT_GT(r, g);
      EXPECT_GT(g, b);
      EXPECT_GT(b, 0);
    }
  }
}

}  // namespace
