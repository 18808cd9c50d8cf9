// Level maps, the built-in levels and decoding a level at its start.
#include <cstdio>
#include <set>
#include <vector>

#include "shell/core/tests/map_files.h"
#include "vormel/core/level_table.h"
#include "vormel_fixture.h"

namespace vormel::testing {
namespace {

// Built-in level 1 as text, 15 rows of 16 characters. Map turns it into codes through the legend,
// and two tests compare against it.
constexpr std::string_view kFirstLevel =
    "................\n"
    "................\n"
    "................\n"
    "..o........o....\n"
    "..#........#....\n"
    ".....o..........\n"
    ".....#...oo.....\n"
    ".........##..o..\n"
    "......o......#..\n"
    "..P...##...E....\n"
    "..##.......##...\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n";

// For each code 0 to 47, the character must map back to the same code and must not be shared with
// another code. ';' is ruled out because the parser reads it as the start of a comment.
TEST(LevelMap, LegendNamesEveryCodeOnce) {
  const shell::MapLegend& legend = LevelLegend();
  std::set<char> seen;
  for (int code = 0; code < 48; ++code) {
    const char c = legend.CharacterOf(code);
    EXPECT_EQ(legend.CodeOf(c), code) << "code " << code;
    EXPECT_NE(c, ';') << "';' starts a comment";
    EXPECT_TRUE(seen.insert(c).second) << "code " << code << " shares '" << c << "'";
  }
  int characters = 0;
  // Counts the entries of the codeOf table that hold a code. Exactly 48 means no character beyond
  // the 48 checked above maps to anything.
  for (std::int16_t code : legend.codeOf) characters += code != shell::MapLegend::kNoCode;
  EXPECT_EQ(characters, 48) << "no code has a second character";
  EXPECT_EQ(legend.CodeOf('?'), shell::MapLegend::kNoCode);
  // Code 48 lies past the legend, so it has no character and the table returns '\0'.
  EXPECT_EQ(legend.CharacterOf(48), '\0');
}

TEST(LevelMap, ReadsRowsAndSkipsCommentsAndBlankLines) {
  std::string text = "; a comment\n\n";
  // Only row 3 holds anything, and it ends in "\r\n", so a carriage return must be dropped rather
  // than counted as a 17th character. The leading comment and blank line must not count as rows.
  for (int row = 0; row < kRows; ++row) text += row == 3 ? "P.o#%~E*s|-=_I..\r\n" : "................\n";
  std::array<std::uint8_t, kLevelBytes> level{};
  ASSERT_TRUE(ParseLevelMap(text, level.data()).ok);
  // The codes row 3's characters should yield, column by column; '.' and the two trailing dots
  // give 0.
  const std::uint8_t expected[] = {
      CellStart,  0,         CellItem,  CellSolid,  CellCrumble,    CellIce,        CellExit, CellSpike,
      CellSpring, CellWarpV, CellWarpH, CellBricks, CellPipeAcross, CellPipeUpDown, 0,        0};
  // Row 3 starts at byte 3 * kColumns in the row-major level.
  for (int cx = 0; cx < kColumns; ++cx) EXPECT_EQ(level[std::size_t(3 * kColumns + cx)], expected[cx]) << cx;
}

TEST(LevelMap, RefusesMalformedMaps) {
  const std::string row = "................\n";
  // rows16 starts with one row and gets 15 more, 16 in all; rows14 has 14.
  std::string rows14, rows16 = row;
  for (int i = 0; i < 14; ++i) rows14 += row;
  for (int i = 0; i < 15; ++i) rows16 += row;
  struct Case {
    std::string text;
    int line;
    std::string error;
  };
  const Case cases[] = {
      {rows14, 14, "14 rows; a map has 15"},
      {rows16, 16, "more than 15 rows"},
      {"...............\n" + rows14, 1, "a row of 15 characters; every row has 16"},
      {row + ".......?........\n" + rows14, 2, "'?' is not in the legend"},
  };
  for (const Case& c : cases) {
    std::array<std::uint8_t, kLevelBytes> level{};
    LevelMapResult result = ParseLevelMap(c.text, level.data());
    EXPECT_FALSE(result.ok) << c.error;
    EXPECT_EQ(result.line, c.line) << c.error;
    // The message is compared word for word, so changing its text breaks this test.
    EXPECT_EQ(std::string(result.error), c.error);
  }
}

TEST(BuiltInLevels, FirstLevelIsTheWorkedExample) {
  const auto expected = Map(kFirstLevel);
  // Byte for byte against the hand-written copy of level 1 above.
  EXPECT_EQ(0, std::memcmp(BuiltInLevel(0), expected.data(), kLevelBytes));
}

// The compiled table against the map files, read again here with their
// legend: level01.txt is level 1, and nothing is left out or added.
TEST(BuiltInLevels, TableHoldsEveryMapFileInOrder) {
  // Reads every "level" file in VORMEL_LEVELS_DIR at 16 by 15 cells, along with the legend stored
  // there.
  const shell::testing::MapFolder read = shell::testing::ReadMapFolder(VORMEL_LEVELS_DIR, "level", {kColumns, kRows});
  EXPECT_EQ(read.legend.codeOf, LevelLegend().codeOf) << "the legend compiled in is legend.txt";
  ASSERT_EQ(read.maps.size(), std::size_t(kBuiltInLevels));
  for (int i = 0; i < kBuiltInLevels; ++i) {
    const shell::testing::MapFile& map = read.maps[std::size_t(i)];
    SCOPED_TRACE(map.name);
    char name[16];
    // Builds the expected file name for position i, so index 0 must be level01.txt and index 9
    // level10.txt.
    std::snprintf(name, sizeof name, "level%02d.txt", i + 1);
    EXPECT_EQ(map.name, name);
    EXPECT_EQ(0, std::memcmp(BuiltInLevel(i), map.cells.data(), kLevelBytes));
  }
}

TEST(BuiltInLevels, EachHasOneStartOneExitRingsAndOnlyTheGamesCodes) {
  // Every cell and actor the rules give a meaning; no crosses, no sparkles.
  std::set<int> allowed;
  // Three ranges of allowed codes: empty through burst, the blocks from solid up to just before
  // the start, and the start through the last actor. Actors are stored as 32 plus their kind.
  // Codes between CellBurst and CellSolid stay out.
  for (int code = CellEmpty; code <= CellBurst; ++code) allowed.insert(code);
  for (int code = CellSolid; code < CellStart; ++code) allowed.insert(code);
  for (int code = CellStart; code <= 32 + ActorShooter; ++code) allowed.insert(code);
  for (int i = 0; i < kBuiltInLevels; ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    const std::uint8_t* level = BuiltInLevel(i);
    int starts = 0, exits = 0, rings = 0;
    for (int at = 0; at < kLevelBytes; ++at) {
      EXPECT_TRUE(allowed.count(level[at])) << "cell " << at << " code " << int(level[at]);
      starts += level[at] == CellStart;
      exits += level[at] == CellExit;
      rings += level[at] == CellItem;
    }
    // Exactly one start and one exit; rings here are CellItem cells only.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_GT(rings, 0);
  }
  // Out-of-range indexes never read outside the table.
  EXPECT_EQ(BuiltInLevel(-3), BuiltInLevel(0));
  // Indexes below 0 fall back to index 0, and indexes past the end fall back to index 9, the tenth
  // and last level.
  EXPECT_EQ(BuiltInLevel(42), BuiltInLevel(9));
}

// Levels 2 to 10 between them show every cell and every actor of the game.
TEST(BuiltInLevels, TheLaterLevelsUseEveryCellAndActor) {
  std::set<int> used;
  // Starts at index 1, so level 1 takes no part in this check.
  for (int i = 1; i < kBuiltInLevels; ++i)
    for (int at = 0; at < kLevelBytes; ++at) used.insert(BuiltInLevel(i)[at]);
  std::vector<int> wanted;
  for (int code = CellItem; code <= CellBurst; ++code) wanted.push_back(code);
  for (int code : {CellSolid, CellCrumble, CellIce}) wanted.push_back(code);
  // Actor kinds are wanted as their map codes, 32 plus the kind, as they appear in a level's
  // bytes.
  for (int kind = ActorBalloon; kind <= ActorShooter; ++kind) wanted.push_back(32 + kind);
  for (int code : wanted)
    EXPECT_TRUE(used.count(code)) << "no level has code " << code << " ('" << LevelLegend().CharacterOf(code) << "')";
}

// Cells of a level holding the code.
std::vector<int> CellsWith(const std::uint8_t* level, int code) {
  std::vector<int> found;
  // Indexes come out in reading order, cy * kColumns + cx.
  for (int at = 0; at < kLevelBytes; ++at)
    if (level[at] == code) found.push_back(at);
  return found;
}

TEST(BuiltInLevels, TheLaterLevelsStartAndEndInManyPlaces) {
  std::set<int> starts, exits;
  for (int i = 1; i < kBuiltInLevels; ++i) {
    for (int at : CellsWith(BuiltInLevel(i), CellStart)) starts.insert(at);
    for (int at : CellsWith(BuiltInLevel(i), CellExit)) exits.insert(at);
  }
  // The start and exit positions of levels 2 to 10 are pooled, so at least five distinct cells are
  // needed for each.
  EXPECT_GE(starts.size(), 5u);
  EXPECT_GE(exits.size(), 5u);
}

// How alike two levels are, the second one read left to right or mirrored:
// of the cells where either level has something (a block, for the layout),
// the share that hold the same. Cells empty in both do not count, or any two
// sparse levels would look alike.
double Likeness(const std::uint8_t* a, const std::uint8_t* b, bool mirrored, bool layoutOnly) {
  // Worked example: in layout mode, if a has blocks in 3 cells and b has blocks in 2 of those plus
  // 1 other, then 4 cells are compared and 2 agree, giving 0.5.
  int compared = 0, same = 0;
  for (int cy = 0; cy < kRows; ++cy) {
    for (int cx = 0; cx < kColumns; ++cx) {
      const int x = a[cy * kColumns + cx];
      // When mirrored, column cx of a meets column kColumns - 1 - cx of b, so column 0 pairs with
      // column 15.
      const int y = b[cy * kColumns + (mirrored ? kColumns - 1 - cx : cx)];
      if (layoutOnly) {
        // A block is a solid code below CellStart, so solid actor codes left in cells do not count
        // as layout.
        const bool xBlock = IsSolid(x) && x < CellStart, yBlock = IsSolid(y) && y < CellStart;
        compared += xBlock || yBlock;
        same += xBlock && yBlock;
      } else if (x != CellEmpty || y != CellEmpty) {
        ++compared;
        same += x == y;
      }
    }
  }
  // Two levels with nothing to compare score 1.0, as if they were alike.
  return compared == 0 ? 1.0 : double(same) / compared;
}

TEST(BuiltInLevels, NoLevelIsACopyOrMirrorImageOfAnother) {
  // The measure sees a mirrored copy for what it is.
  std::array<std::uint8_t, kLevelBytes> mirror{};
  for (int at = 0; at < kLevelBytes; ++at)
    mirror[std::size_t(at)] = BuiltInLevel(4)[at / kColumns * kColumns + kColumns - 1 - at % kColumns];
  // Both measures must score a true mirror as exactly 1.0, which shows the 0.6 bound below could
  // catch one.
  EXPECT_EQ(Likeness(BuiltInLevel(4), mirror.data(), true, false), 1.0);
  EXPECT_EQ(Likeness(BuiltInLevel(4), mirror.data(), true, true), 1.0);

  for (int i = 0; i < kBuiltInLevels; ++i) {
    for (int j = 0; j < kBuiltInLevels; ++j) {
      if (i == j) continue;
      for (bool mirrored : {false, true}) {
        for (bool layoutOnly : {false, true}) {
          SCOPED_TRACE("levels " + std::to_string(i + 1) + " and " + std::to_string(j + 1) +
                       (mirrored ? ", mirrored" : "") + (layoutOnly ? ", blocks only" : ""));
          // Every ordered pair is checked, in both orientations and under both measures, and each
          // score must stay under 0.6.
          EXPECT_LT(Likeness(BuiltInLevel(i), BuiltInLevel(j), mirrored, layoutOnly), 0.6);
        }
      }
    }
  }
}

TEST(Decoding, FirstLevelFromTheTitle) {
  Harness h;
  h.PressFire();
  const VormelGame& g = h.game;
  ASSERT_EQ(g.gameState, StatePlay);
  EXPECT_EQ(g.levelIndex, 0);
  // kFirstLevel holds 7 'o' cells: two in row 3, one in row 5, two in row 6, one in row 7 and one
  // in row 8.
  EXPECT_EQ(g.itemsLeft, 7);
  // Cell positions scale by 10 pixels: the start is at column 2, row 9, giving (20, 90), and the
  // exit at column 11, row 9, gives (110, 90).
  EXPECT_EQ(g.playerX, 20);
  EXPECT_EQ(g.playerY, 90);
  EXPECT_EQ(g.playerFrame, 0);
  EXPECT_EQ(g.exitX, 110);
  EXPECT_EQ(g.exitY, 90);
  EXPECT_EQ(g.exitFrame, 0);
  EXPECT_EQ(h.TakenActors(), 0);
  EXPECT_STREQ(g.bannerText, "Level 1");
  EXPECT_EQ(g.bannerTimer, 20);

  auto expected = Map(kFirstLevel);
  expected[9 * kColumns + 2] = CellEmpty;  // the start cell
  for (int at = 0; at < kLevelBytes; ++at) EXPECT_EQ(g.cells[std::size_t(at)], expected[std::size_t(at)]) << at;
  // Cells past kLevelBytes up to kCellsSize are a margin that decoding leaves at zero.
  for (int at = kLevelBytes; at < kCellsSize; ++at) EXPECT_EQ(g.cells[std::size_t(at)], 0) << "margin " << at;

  EXPECT_TRUE(h.BackdropShows(2, 3, CellPictureX(CellItem), CellPictureY(CellItem)));
  EXPECT_TRUE(h.BackdropShows(11, 9, CellPictureX(CellExit), CellPictureY(CellExit)));
  EXPECT_TRUE(h.BackdropShows(2, 10, CellPictureX(CellSolid), CellPictureY(CellSolid)));
  // The start cell is emptied, so its backdrop is black.
  EXPECT_TRUE(h.BackdropBlack(2, 9));
  // Cell row 15 lies below the 15 map rows (0 to 14) and shows a status band tile taken from the
  // sheet at (150, 0).
  EXPECT_TRUE(h.BackdropShows(15, 15, 150, 0)) << "status band tile";
}

TEST(Decoding, TwoStartCellsPlaceThePlayerAtTheLaterOne) {
  Harness h;
  h.PlayMap(
      "................\n"
      "..P.............\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "..........P.....\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "...........E....\n"
      "################\n"
      "................\n");
  // The second 'P' in reading order, at column 10, row 7, wins. Both start cells are emptied.
  EXPECT_EQ(h.game.playerX, 100);
  EXPECT_EQ(h.game.playerY, 70);
  EXPECT_EQ(h.Cell(2, 1), CellEmpty);
  EXPECT_EQ(h.Cell(10, 7), CellEmpty);
}

TEST(Decoding, ALevelWithoutStartKeepsThePlayerWhereTheLastOneLeftIt) {
  Harness h;
  h.PlayMap(
      "................\n"
      "................\n"
      "....P...........\n"
      "####............\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n");
  // Sets a velocity and frame by hand; the floor started next must leave them alone.
  h.game.playerVX = 3;
  h.game.playerFrame = 5;
  std::array<std::uint8_t, kLevelBytes> noStart{};
  // Floor 1 holds only a block at row 6, column 4 and has no start.
  noStart[100] = CellSolid;
  h.PutFloor(1, noStart);
  h.game.StartTestPlay(1);
  // The player keeps its position from the first map, column 4, row 2.
  EXPECT_EQ(h.game.playerX, 40);
  EXPECT_EQ(h.game.playerY, 20);
  EXPECT_EQ(h.game.playerVX, 3);
  EXPECT_EQ(h.game.playerFrame, 5);
}

TEST(Decoding, ThirtyThirdActorCodeStaysInItsCellAsABlock) {
  // 33 ring actors: the first 32 fill the pool in reading order and count as
  // rings; the last stays behind, uncounted, solid and pictured.
  std::array<std::uint8_t, kLevelBytes> level{};
  // 33 ring actors fill cells 16 to 48: all of row 1, all of row 2 and the first cell of row 3.
  for (int i = 0; i < 33; ++i) level[std::size_t(16 + i)] = 32 + ActorRingH;
  level[200] = CellStart;
  Harness h;
  h.PutFloor(0, level);
  h.game.StartTestPlay(0);
  EXPECT_EQ(h.TakenActors(), kActorSlots);
  for (int i = 0; i < kActorSlots; ++i) {
    const Actor& a = h.game.actors[std::size_t(i)];
    EXPECT_EQ(a.kind, ActorRingH);
    // Slot i takes the ring at reading-order position i. The first 16 land on y 10 and the next 16
    // on y 20, with x = column * 10.
    EXPECT_EQ(a.x, (i % 16) * 10) << i;
    EXPECT_EQ(a.y, (1 + i / 16) * 10) << i;
    EXPECT_EQ(a.dx, 1);
    EXPECT_EQ(a.dy, 0);
    EXPECT_EQ(a.frame, 0);
  }
  EXPECT_EQ(h.game.itemsLeft, 32);
  EXPECT_EQ(h.Cell(0, 3), 32 + ActorRingH);
  EXPECT_TRUE(IsSolid(h.Cell(0, 3)));
  // The leftover actor code is pictured from the sheet at x 10 * ActorRingH, y 40.
  EXPECT_TRUE(h.BackdropShows(0, 3, 10 * ActorRingH, 40));
  // Cell (15, 2) held the 32nd ring, which went into the pool and left its cell empty.
  EXPECT_EQ(h.Cell(15, 2), CellEmpty);
}

TEST(Decoding, RingActorsAndABurstCountAsRings) {
  Harness h;
  h.PlayMap(
      "................\n"
      "..o....h........\n"
      "................\n"
      ".....+.....v....\n"
      "................\n"
      "........o.......\n"
      "................\n"
      "................\n"
      "................\n"
      "..P........E....\n"
      "################\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n");
  // Two 'o' cells, the 'h' and 'v' ring actors at one ring each, and the burst, which counts as 4.
  EXPECT_EQ(h.game.itemsLeft, 2 + 1 + 1 + 4);
  EXPECT_EQ(h.Cell(7, 1), CellEmpty);
  // The burst stays in its cell, unlike the two ring actors, which leave theirs.
  EXPECT_EQ(h.Cell(5, 3), CellBurst);
  EXPECT_EQ(h.game.actors[0].kind, ActorRingH);
  EXPECT_EQ(h.game.actors[1].kind, ActorRingV);
}

TEST(Decoding, SparkleCodesStartSparklesThatVanish) {
  Harness h;
  h.PlayMap(
      "................\n"
      "...F....f.......\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "..P........E....\n"
      "################\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n");
  EXPECT_EQ(h.TakenActors(), 2);
  // Both sparkles are still alive after two ticks.
  h.Tick(kNone, 2);
  EXPECT_EQ(h.TakenActors(), 2);
  h.Tick();  // ages 2, 3, 4: gone
  EXPECT_EQ(h.TakenActors(), 0);
}

TEST(Decoding, CodesBeyondTheLegendAreBlocksWithoutPicturesOutsideTheSheet) {
  // Raw bytes a level file may hold: 48 draws the sheet's own picture at
  // its place, 255 lies below the sheet and draws nothing. Both hold the
  // player up.
  std::array<std::uint8_t, kLevelBytes> level{};
  // Two starts again: the later one, at column 9, puts the player above code 48 in row 6.
  level[5 * 16 + 3] = CellStart;
  level[6 * 16 + 3] = 255;
  level[6 * 16 + 9] = 48;
  level[5 * 16 + 9] = CellStart;
  Harness h;
  h.PutFloor(0, level);
  h.game.StartTestPlay(0);
  EXPECT_TRUE(h.BackdropBlack(3, 6));
  // Code 48 is drawn from the sheet at (0, 50), while 255 leaves its cell black.
  EXPECT_TRUE(h.BackdropShows(9, 6, 0, 50));
  h.Tick(kNone, 20);
  EXPECT_EQ(h.game.playerY, 50) << "stands on code 48";
  EXPECT_EQ(h.game.gameState, StatePlay);

  // With the second start gone, the player starts at column 3 (x 30), above code 255.
  level[5 * 16 + 9] = CellEmpty;
  h.PutFloor(0, level);
  h.game.StartTestPlay(0);
  h.Tick(kNone, 20);
  EXPECT_EQ(h.game.playerX, 30);
  EXPECT_EQ(h.game.playerY, 50) << "stands on code 255";
}

}  // namespace
}  // namespace vormel::testing
