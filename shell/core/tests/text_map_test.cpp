/*
 * Checks the text map reader against a four-by-three map and a small legend. Rows are read through
 * the legend into cell codes, and map and legend problems come back with a line, column and
 * message. A legend built from entries at compile time must match the one read from text.
 * SmallLegend reads kLegendText afresh each time it is called.
 */
#include "shell/core/text_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

// The legend lines need not be in code order: '#' is 16 but comes before 'o'. On the 'o' line only
// the first number is its code, and the later 1 is description.
constexpr std::string_view kLegendText =
    "; a small legend\n"
    ".  0   empty\n"
    "\n"
    "#  16  stone\n"
    "o  1   ring, the 1 in its name is only words\n"
    "'  3   a quote\n";

// Four columns by three rows, so every cell buffer below holds 4 * 3 = 12 codes.
constexpr MapSize kSize{4, 3};

MapLegend SmallLegend() {
  MapLegend legend;
  // This is EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions that
  // return void.
  EXPECT_TRUE(ReadLegend(kLegendText, legend).ok());
  return legend;
}

TEST(TextMap, ReadsRowsThroughTheLegend) {
  const std::string text =
      "; comments and blank lines are no rows\n"
      "\n"
      "#..#\r\n"
      ".o'.   \n"
      ";\n"
      "####";  // no line end at the end
  // Filled with 99, a code the legend never gives, so any cell left unwritten would show in the
  // comparison.
  std::vector<std::uint8_t> cells(12, 99);
  const MapError error = ReadMap(text, SmallLegend(), kSize, cells.data());
  ASSERT_TRUE(error.ok()) << error.message;
  // The middle row ".o'." becomes 0, 1, 3, 0. The \r after the first row and the spaces after the
  // second are dropped before the length check.
  EXPECT_EQ(cells, (std::vector<std::uint8_t>{16, 0, 0, 16, 0, 1, 3, 0, 16, 16, 16, 16}));
}

TEST(TextMap, NamesTheLineAndCharacterOfEachProblem) {
  struct Case {
    const char* label;
    std::string text;
    MapProblem problem;
    int line, column;
    std::string message;
  } cases[] = {
      {"a short row", "....\n...\n....\n", MapProblem::RowLength, 2, 4, "a row of 3 characters; every row has 4"},
      {"a long row", "....\n.....\n....\n", MapProblem::RowLength, 2, 5, "a row of 5 characters; every row has 4"},
      {"spaces at the end do not count", "... \n....\n....\n", MapProblem::RowLength, 1, 4,
       "a row of 3 characters; every row has 4"},
      {"a space inside a row is a character", "....\n. ..\n....\n", MapProblem::CharacterNotInLegend, 2, 2,
       "a space is not in the legend"},
      {"a character outside the legend", "....\n....\n..?.\n", MapProblem::CharacterNotInLegend, 3, 3,
       "'?' is not in the legend"},
      {"a byte beyond ASCII", "....\n\xC3\xA9..\n....\n", MapProblem::CharacterNotInLegend, 2, 1,
       "byte 0xC3 is not in the legend"},
      {"a row too many", "....\n....\n; fine so far\n....\n....\n", MapProblem::TooManyRows, 5, 1, "more than 3 rows"},
      {"a row too few, counted to the last line", "....\n....\n; the end\n", MapProblem::TooFewRows, 3, 1,
       "2 rows; a map has 3"},
      {"nothing at all", "", MapProblem::TooFewRows, 1, 1, "0 rows; a map has 3"},
  };
  for (const Case& c : cases) {
    // Labels each failure with its case, since all cases run inside one test.
    SCOPED_TRACE(c.label);
    std::vector<std::uint8_t> cells(12);
    const MapError error = ReadMap(c.text, SmallLegend(), kSize, cells.data());
    // Describe puts the problem into words in the failure output.
    EXPECT_EQ(error.problem, c.problem) << Describe(error.problem);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_EQ(error.message, c.message);
  }
}

TEST(TextMap, ErrorTextNamesFileLineAndCharacter) {
  std::vector<std::uint8_t> cells(12);
  const MapError error = ReadMap("....\n..X.\n....\n", SmallLegend(), kSize, cells.data());
  // The error is printed as file, line and column joined by colons, then the message.
  EXPECT_EQ(ErrorText("levels/level03.txt", error), "levels/level03.txt:2:3: 'X' is not in the legend");
}

TEST(Legend, RefusesBadLinesAndNamesThem) {
  // The first case reads cleanly, so it expects None, line and column 0 and an empty message. Its
  // tab counts as the space after 'x'. A number too long for any int still reports the column
  // where its digits start.
  struct Case {
    const char* label;
    const char* text;
    MapProblem problem;
    int line, column;
    std::string message;
  } cases[] = {
      {"comments, blank lines and descriptions", "; fine\n\n. 0 empty\nx\t12\n", MapProblem::None, 0, 0, ""},
      {"a character given twice", ". 0\n; between\n. 1\n", MapProblem::LegendCharacterTwice, 3, 1,
       "'.' is already given on line 1"},
      {"no space after the character", ".0 empty\n", MapProblem::LegendNeedsSpaceAfterCharacter, 1, 2,
       "a space follows the legend character '.'"},
      {"a character alone", "x\n", MapProblem::LegendNeedsSpaceAfterCharacter, 1, 2,
       "a space follows the legend character 'x'"},
      {"a code above 255", "x 256 too big\n", MapProblem::LegendCodeNot0To255, 1, 3,
       "the code of 'x' is a number from 0 to 255"},
      {"a code too long for any number", "x   99999999999999999999\n", MapProblem::LegendCodeNot0To255, 1, 5,
       "the code of 'x' is a number from 0 to 255"},
      {"no code", "x empty\n", MapProblem::LegendCodeNot0To255, 1, 3, "the code of 'x' is a number from 0 to 255"},
      {"letters run into the code", "x 12abc\n", MapProblem::LegendCodeNot0To255, 1, 3,
       "the code of 'x' is a number from 0 to 255"},
      {"a control character", "\x01 3\n", MapProblem::LegendNeedsPrintableCharacter, 1, 1,
       "a legend line starts with the printable character it explains, not byte 0x01"},
      {"a line that starts with a space", "  . 3\n", MapProblem::LegendNeedsPrintableCharacter, 1, 1,
       "a legend line starts with the printable character it explains, not a space"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MapLegend legend;
    const MapError error = ReadLegend(c.text, legend);
    EXPECT_EQ(error.problem, c.problem) << Describe(error.problem);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_EQ(error.message, c.message);
  }
}

TEST(Legend, BuiltFromItsEntriesAsTheBuildWritesThem) {
  // What mapc writes for kLegendText, in code order.
  constexpr LegendEntry kEntries[] = {{'.', 0}, {'o', 1}, {'\'', 3}, {'#', 16}};
  // MakeLegend is constexpr, so this table is built at compile time and must equal the one
  // ReadLegend makes from kLegendText.
  constexpr MapLegend built = MakeLegend(kEntries);
  EXPECT_EQ(built.codeOf, SmallLegend().codeOf);
  EXPECT_EQ(built.CodeOf('o'), 1);
  EXPECT_EQ(built.CharacterOf(16), '#');
  EXPECT_EQ(built.CodeOf('x'), MapLegend::kNoCode);
  // char(0xC3) becomes index 195 as an unsigned char. That is past the 128-entry table, so CodeOf
  // answers kNoCode.
  EXPECT_EQ(built.CodeOf(char(0xC3)), MapLegend::kNoCode) << "bytes beyond ASCII are in no legend";
  // No entry gives code 2, so CharacterOf finds nothing and returns '\0'.
  EXPECT_EQ(built.CharacterOf(2), '\0');
}

}  // namespace
}  // namespace shell
