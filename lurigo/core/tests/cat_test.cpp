// The cat: the bounce, the fall, steering, touching cells, the sprout and
// the throw.
#include <algorithm>
#include <vector>

#include "lurigo/core/tests/lurigo_fixture.h"

namespace lurigo::testing {
namespace {

class CatTest : public LurigoTest {
 protected:
  // Each test starts from a started game and the fixture's BareRound(0).
  void SetUp() override {
    LurigoTest::SetUp();
    StartGame();
    BareRound(0);
  }

  // Lit pixels in the cat's box on the display.
  int CatPixels() const {
    // Counts non-zero display pixels in the 10-by-10 box at the cat's position, to tell whether
    // the cat was drawn.
    int lit = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) lit += shell.display.At(game.playerX + x, game.playerY + y) != 0;
    return lit;
  }
};

// The cat moves 5 pixels a tick. Here 25 ticks take y from 10 to 135, where the box covers rows 13
// and 14. The next tick meets the row-14 block, uses it up, starts a crumble at its corner (70,
// 140) and sends the cat back up to 130. After 24 more ticks it is at the ceiling.
TEST_F(CatTest, CeilingToARow14BlockAndBackTakes25TicksEachWay) {
  game.playerX = 70;
  game.playerY = 10;
  game.playerDirY = +1;

  Ticks(25);
  EXPECT_EQ(game.playerY, 135);
  EXPECT_EQ(game.playerDirY, +1);
  EXPECT_EQ(game.Cell(7, 14), CellBlock);

  Tick();
  EXPECT_EQ(game.Cell(7, 14), CellEmpty) << "the block is used up";
  EXPECT_EQ(game.Cell(7, 15), CellBlock);
  EXPECT_EQ(game.playerDirY, -1);
  EXPECT_EQ(game.playerY, 130);
  EXPECT_EQ(Played("FOOD.WAV"), 1);
  EXPECT_TRUE(Taken(game.crumbles[0]));
  EXPECT_EQ(game.crumbles[0].x, 70);
  EXPECT_EQ(game.crumbles[0].y, 140);

  Ticks(24);
  EXPECT_EQ(game.playerY, 10);
  EXPECT_EQ(game.playerDirY, +1) << "turned at the ceiling";
}

struct TurnCase {
  const char* column;
  std::vector<int> blockRows;  // of column 7
  int turnY;                   // the cat's y on the tick it meets the block
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.column; }

class BlockTurn : public CatTest, public ::testing::WithParamInterface<TurnCase> {};

// turnY is the top of the column's highest block minus 5: a block at row 14 (y 140) gives 135, row
// 15 gives 145 and row 13 gives 125.
INSTANTIATE_TEST_SUITE_P(Columns, BlockTurn,
                         ::testing::Values(TurnCase{"full", {14, 15}, 135},     //
                                           TurnCase{"row 14 gone", {15}, 145},  //
                                           TurnCase{"raised into row 13", {13, 14, 15}, 125}),
                         [](const auto& test) { return std::to_string(test.index); });

TEST_P(BlockTurn, CatTurnsOnTheTopBlockOfItsColumn) {
  const TurnCase& c = GetParam();
  SCOPED_TRACE(c.column);
  for (int cy = 13; cy <= 15; ++cy) Put(7, cy, CellEmpty);
  for (int cy : c.blockRows) Put(7, cy, CellBlock);
  game.playerX = 70;
  game.playerY = 10;

  int ticks = 0;
  // The 40-tick cap ends the loop if the cat never turns.
  while (game.playerDirY == +1 && ticks < 40) {
    Tick();
    ++ticks;
  }
  EXPECT_EQ(game.playerY + 5, c.turnY);
  // For the full column, (135 - 10) / 5 + 1 = 26 ticks, the 25 + 1 of the test above.
  EXPECT_EQ(ticks, (c.turnY - 10) / 5 + 1);
  EXPECT_EQ(game.Cell(7, c.blockRows.front()), CellEmpty);
}

// At x 65 the box spans columns 6 and 7, and at y 145 it spans rows 14 and 15. Both blocks of
// column 7 crumble in one tick, with two cues and two crumble slots.
TEST_F(CatTest, BoxAcrossTwoColumnsAt145TakesBothBlocksOfTheOddOne) {
  game.playerX = 60;  // over the gap of column 6
  game.playerY = 140;
  Tick(kRight);  // now at (65, 145)
  ASSERT_EQ(game.playerX, 65);
  ASSERT_EQ(game.playerY, 145);
  Tick();
  EXPECT_EQ(game.Cell(7, 14), CellEmpty);
  EXPECT_EQ(game.Cell(7, 15), CellEmpty);
  EXPECT_EQ(game.playerDirY, -1);
  EXPECT_EQ(Played("FOOD.WAV"), 2);
  EXPECT_TRUE(Taken(game.crumbles[0]));
  EXPECT_TRUE(Taken(game.crumbles[1]));
}

class FallThroughGap : public CatTest, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Power, FallThroughGap, ::testing::Values(1, 3, 9));

// Column 6 is a gap: 9 ticks take y from 100 to 145, and the tenth reaches 150, which zeroes power
// and ends the game at once.
TEST_P(FallThroughGap, EndsTheGameWhateverPowerWasLeft) {
  game.power = GetParam();
  game.playerX = 60;
  game.playerY = 100;
  Ticks(9);
  EXPECT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.power, GetParam());
  Tick();
  EXPECT_EQ(game.playerY, 150);
  EXPECT_EQ(game.power, 0);
  EXPECT_EQ(game.gameState, StateGameOver);
  EXPECT_EQ(game.playerDown, 1);
  EXPECT_EQ(Played("WIN.WAV"), 1);
}

struct SteerCase {
  const char* what;
  int x;
  shell::KeySet keys;
  int newX, facing, frameOffset;
};

void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.what; }

class Steering : public CatTest, public ::testing::WithParamInterface<SteerCase> {};

INSTANTIATE_TEST_SUITE_P(
    Keys, Steering,
    ::testing::Values(SteerCase{"left", 70, kLeft, 65, -1, 2}, SteerCase{"right", 70, kRight, 75, +1, 0},
                      SteerCase{"both: left wins", 70, kLeft | kRight, 65, -1, 2},
                      SteerCase{"both at the left edge: right", 0, kLeft | kRight, 5, +1, 0},
                      SteerCase{"left at the left edge: nothing changes", 0, kLeft, 0, 7, 9},
                      SteerCase{"right at the right edge: nothing changes", 150, kRight, 150, 7, 9}),
    [](const auto& test) { return std::to_string(test.index); });

TEST_P(Steering, StepsFivePixelsLeftOrRight) {
  const SteerCase& c = GetParam();
  SCOPED_TRACE(c.what);
  game.playerX = c.x;
  // No step sets facing 7 or frameOffset 9, so at the edges they show that both stayed untouched.
  // A real step sets them to -1 and 2 going left, or +1 and 0 going right.
  game.facing = 7;  // markers: a step sets both
  game.frameOffset = 9;
  Put(0, 1, CellEmpty);
  Tick(c.keys);
  EXPECT_EQ(game.playerX, c.newX);
  EXPECT_EQ(game.facing, c.facing);
  EXPECT_EQ(game.frameOffset, c.frameOffset);
}

struct MineCase {
  int hurtTimer;
  bool hurts;
};

class MineTouch : public CatTest, public ::testing::WithParamInterface<MineCase> {};

INSTANTIATE_TEST_SUITE_P(Timer, MineTouch, ::testing::Values(MineCase{0, true}, MineCase{5, false}));

// The cat's box at (70, 70) lies on cell (7, 7).
TEST_P(MineTouch, MineHurtsOnlyWhenTheCatIsNotBlinking) {
  game.hurtTimer = GetParam().hurtTimer;
  Put(7, 7, CellMine);
  Tick();
  const bool hurt = GetParam().hurts;
  EXPECT_EQ(game.power, hurt ? 2 : 3);
  EXPECT_EQ(game.Cell(7, 7), hurt ? CellEmpty : CellMine);
  EXPECT_EQ(Played("KICK.WAV"), hurt ? 1 : 0);
  if (hurt) {
    EXPECT_EQ(game.hurtTimer, 19) << "20, then one down as the cat is drawn";
  }
}

TEST_F(CatTest, OrangeIsPickedUpOnlyWhenTheCatCarriesNone) {
  Put(7, 7, CellOrange);
  game.holdingOrange = 1;
  Tick();
  EXPECT_EQ(game.Cell(7, 7), CellOrange);
  EXPECT_EQ(Played("TAK.WAV"), 0);

  game.holdingOrange = 0;
  // The first tick moved the cat down, so it is put back over row 7 to touch the orange again.
  game.playerY = 70;
  Tick();
  EXPECT_EQ(game.Cell(7, 7), CellEmpty);
  EXPECT_EQ(game.holdingOrange, 1);
  EXPECT_EQ(Played("TAK.WAV"), 1);
}

struct ComboCase {
  const char* what;
  int comboBefore;
  int comboAfter;
  int points;
};

void PrintTo(const ComboCase& c, std::ostream* os) { *os << c.what; }

class FruitCombo : public CatTest, public ::testing::WithParamInterface<ComboCase> {};

INSTANTIATE_TEST_SUITE_P(Chain, FruitCombo,
                         ::testing::Values(ComboCase{"first fruit", 0, 1, 1}, ComboCase{"chain 1", 1, 2, 2},
                                           ComboCase{"chain 2", 2, 3, 2}, ComboCase{"chain 3", 3, 4, 3},
                                           ComboCase{"chain 16", 16, 17, 9}, ComboCase{"chain 17", 17, 18, 10},
                                           ComboCase{"chain 18 stays at the top", 18, 18, 10}),
                         [](const auto& test) { return std::to_string(test.index); });

// Each fruit first raises the chain, capped at 18, then scores chain / 2 + 1 tens. For example,
// chain 3 gives 2, chain 4 gives 3 and chain 18 gives 10.
TEST_P(FruitCombo, FruitScoresByTheRaisedChain) {
  const ComboCase& c = GetParam();
  SCOPED_TRACE(c.what);
  game.fruitCombo = c.comboBefore;
  // Two fruit are left, so taking one does not empty the round.
  game.fruitLeft = 2;
  Put(7, 7, CellFruit);
  Tick();
  EXPECT_EQ(game.fruitCombo, c.comboAfter);
  EXPECT_EQ(game.score, c.points);
  EXPECT_EQ(game.fruitLeft, 1);
  EXPECT_EQ(Played("BUY.WAV"), 1);
  ASSERT_TRUE(Taken(game.popups[0]));
  EXPECT_EQ(game.popups[0].value, c.points);
  // The popup starts one pixel right of and below the cat's corner, and it has risen one pixel by
  // the end of its first tick.
  EXPECT_EQ(game.popups[0].x, 71);
  EXPECT_EQ(game.popups[0].y, 70) << "started at 71, risen one pixel";
}

TEST_F(CatTest, FruitChainLastsWhileAnyPopupLives) {
  // A mine shattered by a waiting orange makes the only popup.
  game.fruitCombo = 5;
  Put(2, 3, CellMine);
  // A still orange (dir 0) at (20, 30) sits on cell (2, 3) and shatters the mine there.
  game.oranges[0] = Orange{1, 20, 30, 0};
  Tick();
  ASSERT_EQ(game.Cell(2, 3), CellEmpty);
  ASSERT_TRUE(Taken(game.popups[0]));
  EXPECT_EQ(game.fruitCombo, 5);

  Ticks(9);  // the popup's tenth and last tick
  EXPECT_FALSE(Taken(game.popups[0]));
  EXPECT_EQ(game.fruitCombo, 5);
  // StepPopups now finds no live popup, so StepPlay zeroes the chain.
  Tick();
  EXPECT_EQ(game.fruitCombo, 0) << "a tick without any popup ends the chain";
}

// Each odd column gains exactly one block on top of its stack.
TEST_F(CatTest, SproutRaisesEveryBlockColumnByOne) {
  Put(3, 14, CellEmpty);  // column 3: only row 15
  Put(5, 14, CellEmpty);  // column 5: no blocks
  Put(5, 15, CellEmpty);
  Put(7, 7, CellSprout);
  Tick();

  EXPECT_EQ(Played("ITM.WAV"), 1);
  for (int cx = 1; cx < 16; cx += 2) {
    SCOPED_TRACE(cx);
    std::vector<int> expected = {13, 14, 15};
    if (cx == 3) expected = {14, 15};
    if (cx == 5) expected = {15};
    // Row 12, above the new tops, must stay empty, because each column grows by exactly one.
    for (int cy = 12; cy <= 15; ++cy) {
      const bool block = std::find(expected.begin(), expected.end(), cy) != expected.end();
      EXPECT_EQ(game.Cell(cx, cy), block ? CellBlock : CellEmpty) << "row " << cy;
    }
    const int top = expected.front();
    // The raised top block is also drawn on the backdrop, pixel for pixel the same as the sheet's
    // block tile.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x)
        ASSERT_EQ(shell.backdrop.At(cx * 10 + x, top * 10 + y),
                  shell.sheet.At(TileX(CellBlock) + x, TileY(CellBlock) + y));
  }
  for (int cx = 0; cx < 16; cx += 2) EXPECT_EQ(game.Cell(cx, 13), CellEmpty) << "gaps stay gaps";
}

TEST_F(CatTest, BlockRaisedUnderTheBoxIsMetInTheSameTick) {
  game.playerY = 125;  // box over rows 12 and 13
  Put(7, 12, CellSprout);
  // The sprout at (7, 12) raises column 7 into row 13, under the box. In the same tick the cat
  // meets that block, uses it up and turns.
  Tick();
  EXPECT_EQ(game.Cell(7, 13), CellEmpty) << "raised, then bounced on at once";
  EXPECT_EQ(game.playerDirY, -1);
  EXPECT_EQ(game.Cell(7, 14), CellBlock);
}

TEST_F(CatTest, ThrowBeforeAnyStepFliesWithFacingZeroAndStays) {
  ASSERT_EQ(game.facing, 0) << "no step since the program started";
  game.holdingOrange = 1;
  Tick();  // without button A, the round's throw latch lets go
  EXPECT_EQ(game.throwLatch, 0);

  // kZ presses the throw key; with facing 0, the orange gets dir 0 and hangs where it was thrown.
  Tick(kZ);
  EXPECT_EQ(game.holdingOrange, 0);
  ASSERT_TRUE(Taken(game.oranges[0]));
  EXPECT_EQ(game.oranges[0].dir, 0);
  EXPECT_EQ(game.oranges[0].x, 70);
  EXPECT_EQ(game.oranges[0].y, 80) << "where the cat is after this tick's move";
  EXPECT_EQ(game.throwLatch, 1);
  EXPECT_EQ(Played("UTU.WAV"), 1);

  // Holding the button does not throw the next orange.
  game.holdingOrange = 1;
  // throwLatch stays set while the key is held, so ten held ticks throw nothing.
  Ticks(10, kZ);
  EXPECT_EQ(game.holdingOrange, 1);
  EXPECT_FALSE(Taken(game.oranges[1]));
  EXPECT_TRUE(Taken(game.oranges[0]));
  EXPECT_EQ(game.oranges[0].x, 70);
  EXPECT_EQ(game.oranges[0].y, 80);
}

TEST_F(CatTest, ThrowWithEveryOrangeSlotBusyLosesTheOrange) {
  // All four slots hold still oranges, so the throw finds no free slot.
  for (int i = 0; i < 4; ++i) game.oranges[i] = Orange{1, 20 * i, 120, 0};
  game.holdingOrange = 1;
  game.throwLatch = 0;
  game.hitChain = 3;
  Tick(kZ);
  // The cat loses the orange, yet the latch, hitChain, the cue count and the slots stay as they
  // were.
  EXPECT_EQ(game.holdingOrange, 0);
  EXPECT_EQ(game.throwLatch, 0);
  EXPECT_EQ(game.hitChain, 3);
  EXPECT_EQ(Played("UTU.WAV"), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game.oranges[i].x, 20 * i);
}

TEST_F(CatTest, CatBlinksWhileHurtTimerRuns) {
  game.hurtTimer = 4;
  game.messageTimer = 0;  // the round's message would cross the cat's box
  std::vector<bool> drawn;
  for (int t = 0; t < 5; ++t) {
    Tick();
    drawn.push_back(CatPixels() > 0);
  }
  // With the timer at 4, the cat starts hidden and then shows on every other tick; once the timer
  // reaches 0 it shows on every tick.
  EXPECT_EQ(drawn, (std::vector<bool>{false, true, false, true, true}));
  EXPECT_EQ(game.hurtTimer, 0);
}

}  // namespace
}  // namespace lurigo::testing
