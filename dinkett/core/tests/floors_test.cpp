// Floors: the text maps, the built-in table and StartFloor.
#include <cstdio>
#include <cstring>
#include <string>

#include "dinkett/core/tests/harness.h"
#include "shell/core/tests/map_files.h"

namespace dinkett::testing {
namespace {

constexpr std::string_view kEmptyRoom =
    "################\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "################\n";

// Each map row is 16 characters plus a newline, so row r starts at 17r; the 16 characters there
// are replaced by cells, whatever its length.
std::string WithRow(std::string_view map, int row, std::string_view cells) {
  std::string text(map);
  text.replace(std::size_t(row) * 17, 16, cells);
  return text;
}

// The comment and the blank line are skipped, so cells[0] is the first '#' and cells[16] the 'I'
// that opens row 1.
TEST(FloorText, ReadsCommentsBlankLinesAndTheLegend) {
  FloorMap map = ParseFloor("; a comment\n\n" + std::string(kEmptyRoom));
  ASSERT_EQ(map.error, MapProblem::None);
  EXPECT_EQ(map.cells[0], 21);   // '#'
  EXPECT_EQ(map.cells[16], 24);  // 'I'
  EXPECT_EQ(map.cells[17], TileEmpty);
  EXPECT_EQ(map.cells[kCellCount - 1], 21);
}

TEST(FloorText, NamesTheProblemAndItsLine) {
  struct Case {
    std::string text;
    MapProblem problem;
    int line;
  };
  const Case cases[] = {
      {WithRow(kEmptyRoom, 3, "I.............I "), MapProblem::RowLength, 4},
      {WithRow(kEmptyRoom, 5, "I......?.......I"), MapProblem::CharacterNotInLegend, 6},
      {std::string(kEmptyRoom.substr(0, 17 * 14)), MapProblem::TooFewRows, 14},
      {std::string(kEmptyRoom) + "I..............I\n", MapProblem::TooManyRows, 16},
  };
  for (const Case& c : cases) {
    FloorMap map = ParseFloor(c.text);
    EXPECT_EQ(map.error, c.problem) << Describe(map.error);
    EXPECT_EQ(map.errorLine, c.line);
  }
}

// The compiled table against the map files, read again here with their
// legend: floor01.txt is floor 1, and nothing is left out or added.
TEST(BuiltInFloors, TableHoldsEveryMapFileInOrder) {
  // Reads the floor map files again with their legend, independent of the compiled table.
  const shell::testing::MapFolder read = shell::testing::ReadMapFolder(DINKETT_FLOORS_DIR, "floor", {kColumns, kRows});
  EXPECT_EQ(read.legend.codeOf, FloorLegend().codeOf) << "the legend compiled in is legend.txt";
  ASSERT_EQ(read.maps.size(), std::size_t(kFloorCount));
  for (int n = 0; n < kFloorCount; ++n) {
    const shell::testing::MapFile& map = read.maps[std::size_t(n)];
    SCOPED_TRACE(map.name);
    char name[16];
    std::snprintf(name, sizeof name, "floor%02d.txt", n + 1);
    EXPECT_EQ(map.name, name);
    EXPECT_EQ(0, std::memcmp(builtInFloors.data() + n * kFloorBytes, map.cells.data(), kFloorBytes));
  }
}

TEST(BuiltInFloors, EveryFloorIsWalledWithOneStartAndSomePickups) {
  for (int n = 0; n < kFloorCount; ++n) {
    SCOPED_TRACE("floor " + std::to_string(n + 1));
    const std::uint8_t* floor = builtInFloors.data() + n * kFloorBytes;
    int starts = 0, pickups = 0;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const int code = floor[row * kColumns + column];
        starts += code == TileStart;
        pickups += code == TilePickup;
        EXPECT_LE(code, TileLastPalette);
        const bool border = row == 0 || row == kRows - 1 || column == 0 || column == kColumns - 1;
        // Border cells must hold codes from TileHub up, and no start, mine or rising lift.
        if (border) {
          EXPECT_TRUE(code >= TileHub && code != TileStart && code != TileMine && code != TileRisingLift)
              << "open border at column " << column << ", row " << row;
        }
      }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_GE(pickups, 1);
  }
}

TEST(StartFloor, DecodesFloorOne) {
  Harness h;
  h.StartBuiltIn(1);
  const DinkettGame& g = h.game;
  EXPECT_EQ(g.gameState, StatePlay);
  EXPECT_EQ(g.level, 0);
  // The start is at column 1, row 13, so the player begins at (10, 130) facing right.
  EXPECT_EQ(g.playerX, 10);
  EXPECT_EQ(g.playerY, 130);
  EXPECT_EQ(g.facing, 1);
  EXPECT_EQ(g.pickupsLeft, 3);
  EXPECT_EQ(h.Code(1, 13), TileEmpty);  // the start cell
  // Hub at column 12, row 11 with arms right and down.
  EXPECT_EQ(h.Code(12, 11), TileHub);
  EXPECT_EQ(h.Code(13, 11), TileArmRight);
  EXPECT_EQ(h.Code(12, 12), TileArmDown);
  // Hub at column 7, row 12 with arms left and down.
  EXPECT_EQ(h.Code(7, 12), TileHub);
  EXPECT_EQ(h.Code(6, 12), TileArmLeft);
  EXPECT_EQ(h.Code(7, 13), TileArmDown);
  for (const Actor& actor : g.actors) EXPECT_EQ(actor.kind, ActorFree);
  // StartFloor sets both latches, so a held button does not act on the first tick.
  EXPECT_TRUE(g.latchA && g.latchB);
  EXPECT_FALSE(g.playerHit || g.floorCleared);
}

TEST(StartFloor, TheFirstSixteenMinesAndLiftsBecomeActors) {
  Harness h;
  // Fourteen mines in row 3, three more and a rising lift in row 5: the 17th
  // and 18th in scan order stay cells.
  h.Play(WithRow(WithRow(kEmptyRoom, 3, "IMMMMMMMMMMMMMMI"), 5, "IS.MMM^.......oI"));
  const DinkettGame& g = h.game;
  int placed = 0;
  for (const Actor& actor : g.actors) placed += actor.kind == ActorMine;
  EXPECT_EQ(placed, 16);
  EXPECT_EQ(g.actors[15].x, 40);
  EXPECT_EQ(g.actors[15].y, 50);
  EXPECT_EQ(h.Code(4, 5), TileEmpty);
  EXPECT_EQ(h.Code(5, 5), TileMine);
  EXPECT_EQ(h.Code(6, 5), TileRisingLift);
  // Left behind, they are drawn like walls on the backdrop.
  EXPECT_TRUE(h.Lit(h.shell.backdrop, 50, 50));
  EXPECT_TRUE(h.Lit(h.shell.backdrop, 60, 50));
}

TEST(StartFloor, TheLaterOfTwoStartsWins) {
  Harness h;
  // Rows scan top to bottom, so the start at column 8, row 9 gives (80, 90), and both start cells
  // are emptied.
  h.Play(WithRow(WithRow(kEmptyRoom, 2, "IS.............I"), 9, "I.......S.....oI"));
  EXPECT_EQ(h.game.playerX, 80);
  EXPECT_EQ(h.game.playerY, 90);
  EXPECT_EQ(h.Code(1, 2), TileEmpty);
  EXPECT_EQ(h.Code(8, 9), TileEmpty);
}

// The first Play sets the player at (80, 90) facing right. The floor started after it has no start
// cell, so the hand-set facing, frameBase and climbDir stay unchanged.
TEST(StartFloor, WithoutAStartThePlayerStaysWhereTheLastFloorLeftIt) {
  Harness h;
  h.Play(WithRow(kEmptyRoom, 9, "I.......S.....oI"));
  h.game.facing = -1;
  h.game.frameBase = 2;
  h.game.climbDir = -1;
  std::copy_n(Map(WithRow(kEmptyRoom, 9, "I.............oI")).begin(), kFloorBytes, h.editorFloors.begin());
  h.game.StartTestPlay(0);
  EXPECT_EQ(h.game.playerX, 80);
  EXPECT_EQ(h.game.playerY, 90);
  EXPECT_EQ(h.game.facing, -1);
  EXPECT_EQ(h.game.frameBase, 2);
  EXPECT_EQ(h.game.climbDir, -1);  // never touched by a floor start
}

TEST(StartFloor, CodesPast63AreWallsDrawnAsAPlainBlock) {
  Harness h;
  Cells cells = Map(WithRow(kEmptyRoom, 13, "IS.............I"));
  // Code 200 is past the palette, so TilePicture takes code 17's picture: x = 10 * (17 % 16) = 10
  // and y = 10 * (17 / 16) + 10 = 20, drawn at column 3, row 13, that is (30, 130).
  cells[13 * kColumns + 3] = 200;
  cells[13 * kColumns + 14] = TilePickup;
  h.Play(cells);
  // Drawn as code 17's block, not from below the tile rows.
  for (int y = 0; y < kCellSize; ++y)
    for (int x = 0; x < kCellSize; ++x)
      EXPECT_EQ(h.shell.backdrop.At(30 + x, 130 + y), h.shell.sheet.At(10 + x, 20 + y));
  // And they block the way like any wall.
  h.Place(20, 130, 1);
  // Three ticks to the right from x = 20 leave the player at 20, next to the wall at x = 30.
  h.Tick(kRight, 3);
  EXPECT_EQ(h.game.playerX, 20);
}

}  // namespace
}  // namespace dinkett::testing
