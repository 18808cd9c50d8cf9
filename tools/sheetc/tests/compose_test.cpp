// sheetc's reading and composing of art files: what it makes of good art and
// how it names the file and line of bad art.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "compose.h"

namespace {

using sheetc::Compose;
using sheetc::Composed;
using sheetc::SheetLayout;
using sheetc::SourceFile;

// Colours are plain 0xRRGGBB with no alpha byte, and the tests read a pixel of 0 as one nothing
// was drawn on, as the '.' cells show.
constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// A small sheet keeps the cases short: 20 wide, 24 high, the font from y 8.
const SheetLayout kLayout{20, 24, 8};

// The font file gives glyph '!' (code 33, at (8, 8)) only.
const SourceFile kFont{"font.txt",
                       "colour # FFFFFF\n"
                       "glyph !\n"
                       "..#.....\n..#.....\n..#.....\n........\n..#.....\n........\n........\n........\n"
                       "end\n"};

// Row-major lookup: on the 20-wide sheet, (2, 3) is rgb[3 * 20 + 2], which is rgb[62]. Nothing
// checks the bounds, so callers keep x below width and y below height.
std::uint32_t At(const Composed& c, int x, int y) { return c.sheet.rgb[y * c.sheet.width + x]; }

// One message per line, so a failed assertion shows every error the composer gave, not only the
// first.
std::string Joined(const std::vector<std::string>& errors) {
  std::string all;
  for (const std::string& e : errors) all += e + "\n";
  return all;
}

// Picture p's top-left is (1, 2): row "rb" fills (1, 2) red and (2, 2) blue, and row ".r" leaves
// (1, 3) empty and fills (2, 3). Glyph '!' lights column 2 of its cell, which is x 10, on rows 0,
// 1, 2 and 4, which are y 8, 9, 10 and 12.
TEST(Compose, PlacesPicturesAndGlyphs) {
  Composed c = Compose({{"a.txt",
                         "# two colours\n"
                         "colour r FF0000\n"
                         "colour b 0000FF   # a trailing comment\n"
                         "picture p 1 2\n"
                         "rb\n"
                         ".r\n"
                         "end\n"}},
                       kFont, kLayout);
  ASSERT_TRUE(c.errors.empty()) << Joined(c.errors);
  ASSERT_EQ(c.sheet.width, 20);
  ASSERT_EQ(c.sheet.height, 24);
  EXPECT_EQ(At(c, 1, 2), kRed);
  EXPECT_EQ(At(c, 2, 2), kBlue);
  EXPECT_EQ(At(c, 1, 3), 0u);
  EXPECT_EQ(At(c, 2, 3), kRed);
  EXPECT_EQ(At(c, 10, 8), kWhite) << "glyph '!' belongs at (8, 8)";
  EXPECT_EQ(At(c, 10, 12), kWhite);
  EXPECT_EQ(At(c, 10, 11), 0u);
  // Three picture pixels plus the glyph's four; any stray write, such as the '.' being drawn,
  // would raise the count.
  int lit = 0;
  for (std::uint32_t p : c.sheet.rgb) lit += p != 0;
  EXPECT_EQ(lit, 3 + 4) << "nothing else is drawn";
}

// An empty list of art files is not an error: the sheet then holds only the font's four lit
// pixels.
TEST(Compose, NoArtFilesGiveJustTheFont) {
  Composed c = Compose({}, kFont, kLayout);
  ASSERT_TRUE(c.errors.empty()) << Joined(c.errors);
  int lit = 0;
  for (std::uint32_t p : c.sheet.rgb) lit += p != 0;
  EXPECT_EQ(lit, 4);
}

TEST(Compose, MirrorMaskAndCopyAreMadeFromTheirSource) {
  // The mask is of the mirror, and is written before it: order in the file
  // must not matter.
  Composed c = Compose({{"a.txt",
                         "colour r FF0000\n"
                         "colour b 0000FF\n"
                         "picture p 0 0\n"
                         "rb.\n"
                         "end\n"
                         "mask pm 3 0 3 1 to 6 0\n"
                         "mirror pr 0 0 3 1 to 3 0\n"
                         "copy pc 0 0 3 1 to 0 1\n"}},
                       kFont, kLayout);
  ASSERT_TRUE(c.errors.empty()) << Joined(c.errors);
  // Mirror: row "rb." reversed is ".br" at (3, 0). Mask: white where the mirror is empty and black
  // where it is lit, at (6, 0). Copy: "rb." again, one row down.
  const std::uint32_t mirrored[] = {0, kBlue, kRed};
  const std::uint32_t mask[] = {kWhite, 0, 0};
  const std::uint32_t copied[] = {kRed, kBlue, 0};
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(At(c, 3 + x, 0), mirrored[x]) << x;
    EXPECT_EQ(At(c, 6 + x, 0), mask[x]) << x;
    EXPECT_EQ(At(c, x, 1), copied[x]) << x;
  }
}

// One rejected case: its art files are composed with kFont and kLayout, and what names the case in
// output and in the test's name.
struct BadArt {
  const char* what;
  std::vector<SourceFile> art;
  std::vector<std::string> expected;  // all must appear in one message
};

void PrintTo(const BadArt& b, std::ostream* os) { *os << b.what; }

class RejectsBadArt : public testing::TestWithParam<BadArt> {};

// Other errors may appear too; the case passes when at least one message holds every expected
// part, such as both the file:line and the reason.
TEST_P(RejectsBadArt, NamingFileAndLine) {
  Composed c = Compose(GetParam().art, kFont, kLayout);
  ASSERT_FALSE(c.errors.empty()) << "accepted";
  bool found = false;
  for (const std::string& e : c.errors) {
    bool all = true;
    // all stays true only while each part is a substring of e, so expected parts split across two
    // messages do not count.
    for (const std::string& part : GetParam().expected) all = all && e.find(part) != std::string::npos;
    found = found || all;
  }
  EXPECT_TRUE(found) << "got:\n" << Joined(c.errors);
}

const char kBlock2x2[] = "colour r FF0000\n";

// Overlaps traced: p at (0, 0) is 2 by 2, so q at (1, 1) sits on its corner; a.txt's p covers x 4
// to 6 on row 4 and b.txt's q covers rows 3 and 4 at x 6, meeting at (6, 4). (9, 9) is unlit in
// '!' yet inside its 8 by 8 cell at (8, 8), so a glyph's whole cell counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, RejectsBadArt,
    testing::Values(
        BadArt{"past the right edge",
               {{"edge.txt", std::string(kBlock2x2) + "picture p 19 0\nrr\nrr\nend\n"}},
               {"edge.txt:2:", "outside the 20x24 sheet"}},
        BadArt{"past the bottom",
               {{"low.txt", std::string(kBlock2x2) + "\n\npicture p 0 23\nrr\nrr\nend\n"}},
               {"low.txt:4:", "outside"}},
        BadArt{"left of the sheet",
               {{"left.txt", std::string(kBlock2x2) + "picture p -1 0\nrr\nend\n"}},
               {"left.txt:2:", "outside"}},
        BadArt{"overlap in one file",
               {{"one.txt", std::string(kBlock2x2) + "picture p 0 0\nrr\nrr\nend\npicture q 1 1\nr\nend\n"}},
               {"one.txt:6:", "'q'", "overlaps", "'p'", "one.txt:2"}},
        BadArt{"overlap across files",
               {{"a.txt", std::string(kBlock2x2) + "picture p 4 4\nrrr\nend\n"},
                {"b.txt", std::string(kBlock2x2) + "picture q 6 3\nr\nr\nend\n"}},
               {"b.txt:2:", "overlaps", "a.txt:2"}},
        BadArt{"over a glyph",
               {{"g.txt", std::string(kBlock2x2) + "picture p 9 9\nr\nend\n"}},
               {"g.txt:2:", "overlaps glyph '!'", "font.txt:2"}},
        BadArt{"derived picture outside",
               {{"d.txt", std::string(kBlock2x2) + "picture p 0 0\nr\nend\nmirror m 0 0 1 1 to 20 0\n"}},
               {"d.txt:5:", "outside"}},
        BadArt{"mask over a picture",
               {{"m.txt", std::string(kBlock2x2) + "picture p 0 0\nrr\nend\nmask k 0 0 2 1 to 1 0\n"}},
               {"m.txt:5:", "overlaps"}},
        BadArt{"colour not in the legend",
               {{"c.txt", std::string(kBlock2x2) + "picture p 0 0\nrr\nrx\nend\n"}},
               {"c.txt:4:", "'x' has no colour"}},
        BadArt{"ragged rows",
               {{"r.txt", std::string(kBlock2x2) + "picture p 0 0\nrr\nrrr\nend\n"}},
               {"r.txt:4:", "3 wide"}},
        BadArt{"block never closed",
               {{"u.txt", std::string(kBlock2x2) + "picture p 0 0\nrr\n"}},
               {"u.txt:2:", "no 'end'"}},
        BadArt{"glyph of the wrong size", {{"s.txt", "colour # FFFFFF\nglyph A\n###\nend\n"}}, {"s.txt:2:", "8 by 8"}},
        BadArt{"unknown word", {{"w.txt", "colour r FF0000\nimage p 0 0\n"}}, {"w.txt:2:", "'image'"}},
        BadArt{"colour given twice",
               {{"t.txt", "colour r FF0000\ncolour r 00FF00\n"}},
               {"t.txt:2:", "already given on line 1"}}),
    [](const testing::TestParamInfo<BadArt>& test) {
      // gtest names may hold only letters, digits and underscores, so "past the right edge"
      // becomes past_the_right_edge.
      std::string name;
      for (char ch : std::string(test.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
