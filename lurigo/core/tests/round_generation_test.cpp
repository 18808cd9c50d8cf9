// Building rounds: the fixed rows, the item counts, the creatures by slot,
// the fruit picture of the round, and very late rounds.
#include <array>
#include <vector>

#include "lurigo/core/round_generation.h"
#include "lurigo/core/tests/lurigo_fixture.h"

namespace lurigo::testing {
namespace {

struct Counted {
  int fruit = 0, mines = 0, oranges = 0, sprouts = 0, empty = 0;
};

// Walks rows kFirstItemRow to kLastItemRow across every column and tallies each cell by its code.
// A code outside the five expected ones fails the test and is not counted anywhere.
Counted CountItems(const LurigoGame& game) {
  Counted n;
  for (int cy = kFirstItemRow; cy <= kLastItemRow; ++cy) {
    for (int cx = 0; cx < kColumns; ++cx) {
      switch (game.Cell(cx, cy)) {
        case CellFruit:
          ++n.fruit;
          break;
        case CellMine:
          ++n.mines;
          break;
        case CellOrange:
          ++n.oranges;
          break;
        case CellSprout:
          ++n.sprouts;
          break;
        case CellEmpty:
          ++n.empty;
          break;
        default:
          ADD_FAILURE() << "cell (" << cx << "," << cy << ") holds " << int(game.Cell(cx, cy));
      }
    }
  }
  return n;
}

// The backdrop's cell shows exactly the sheet's tile.
bool BackdropShowsTile(const shell::Shell& shell, int cx, int cy, int tile) {
  // Compares the backdrop's 10x10 pixel block at cell (cx, cy), pixel by pixel, with the sheet's
  // block for the tile at TileX/TileY. It stops at the first pixel that differs.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      if (shell.backdrop.At(cx * 10 + x, cy * 10 + y) != shell.sheet.At(TileX(tile) + x, TileY(tile) + y)) return false;
  return true;
}

// The expected outcome of one roundIndex. fixedKinds gives, in slot order, the kinds the lowest
// slots must hold. creatures is the total number of taken slots, and any slot past fixedKinds
// takes a kind from 1 to 7.
struct RoundCase {
  int roundIndex;
  int fruit, mines, oranges, sprouts;
  std::vector<int> fixedKinds;  // the kinds of slots 0 to 13 that are taken
  int creatures;
};

class RoundCountTable : public LurigoTest, public ::testing::WithParamInterface<RoundCase> {};

// All fourteen fixed kinds: two of each kind from 1 to 7.
const std::vector<int> kAllFixedKinds = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};

// In every row, fruit is roundIndex + 6, mines are roundIndex / 2 + 5 and oranges are roundIndex +
// 4. For example, index 62 gives 68 fruit, 36 mines and 66 oranges. Index 5 is the first row with
// a sprout.
INSTANTIATE_TEST_SUITE_P(Rounds, RoundCountTable,
                         ::testing::Values(RoundCase{0, 6, 5, 4, 0, {}, 0},                     //
                                           RoundCase{1, 7, 5, 5, 0, {1}, 1},                    //
                                           RoundCase{4, 10, 7, 8, 0, {1, 1, 2}, 3},             //
                                           RoundCase{5, 11, 7, 9, 1, {1, 1, 2}, 3},             //
                                           RoundCase{62, 68, 36, 66, 1, kAllFixedKinds, 32},    //
                                           RoundCase{70, 76, 40, 74, 1, kAllFixedKinds, 32}));  //

TEST_P(RoundCountTable, RoundHoldsItsItemsAndCreatures) {
  const RoundCase& c = GetParam();
  // Three seeds: the counts and fixed kinds must not depend on the random draw.
  for (std::uint32_t seed : {1u, 2u, 977u}) {
    SCOPED_TRACE(seed);
    shell.random.Seed(seed);
    game.roundIndex = c.roundIndex;
    game.StartRound();

    Counted n = CountItems(game);
    EXPECT_EQ(n.fruit, c.fruit);
    EXPECT_EQ(n.mines, c.mines);
    EXPECT_EQ(n.oranges, c.oranges);
    EXPECT_EQ(n.sprouts, c.sprouts);
    EXPECT_EQ(game.fruitLeft, c.fruit);

    int taken = 0;
    // Every taken slot must lie below c.creatures, and the taken count must equal it. Together
    // these prove that the creatures fill slots 0 to c.creatures - 1 with no gaps.
    for (int slot = 0; slot < 32; ++slot) {
      const Creature& creature = game.creatures[slot];
      if (!Taken(creature)) continue;
      ++taken;
      EXPECT_LT(slot, c.creatures) << "creatures take the lowest slots";
      if (slot < int(c.fixedKinds.size())) {
        EXPECT_EQ(creature.kind, c.fixedKinds[slot]) << "slot " << slot;
      } else {
        EXPECT_GE(creature.kind, 1);
        EXPECT_LE(creature.kind, 7);
      }
      // A creature must start within x 0 to 149 and y 10 to 119, moving with both directions set
      // to 1.
      EXPECT_GE(creature.x, 0);
      EXPECT_LE(creature.x, 149);
      EXPECT_GE(creature.y, 10);
      EXPECT_LE(creature.y, 119);
      EXPECT_EQ(creature.dirA, 1);
      EXPECT_EQ(creature.dirB, 1);
    }
    EXPECT_EQ(taken, c.creatures);
  }
}

// Combo, chain and facing are set to non-start values first, so the test shows which of them
// StartRound resets.
TEST_F(LurigoTest, RoundHasItsFixedRowsAndStartValues) {
  game.roundIndex = 3;
  game.fruitCombo = 7;
  game.hitChain = 4;
  game.facing = -1;
  game.StartRound();

  // Row 0 is the bar and row 13 is empty. Rows 14 and 15 hold a block in odd columns only, for
  // example column 3 but not column 4.
  for (int cx = 0; cx < kColumns; ++cx) {
    SCOPED_TRACE(cx);
    EXPECT_EQ(game.Cell(cx, 0), CellBar);
    EXPECT_EQ(game.Cell(cx, 13), CellEmpty);
    const std::int8_t block = cx % 2 == 1 ? CellBlock : CellEmpty;
    EXPECT_EQ(game.Cell(cx, 14), block);
    EXPECT_EQ(game.Cell(cx, 15), block);
    if (block == CellBlock) {
      EXPECT_TRUE(BackdropShowsTile(shell, cx, 14, CellBlock));
      EXPECT_TRUE(BackdropShowsTile(shell, cx, 15, CellBlock));
    }
    // The top 10 pixel rows of the backdrop must show the bar tile in every column.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x)
        ASSERT_EQ(shell.backdrop.At(cx * 10 + x, y), shell.sheet.At(kBarTileX + x, kBarTileY + y));
  }
  // Each filled cell in rows 1 to 12 must show its own code's tile. A fruit cell instead shows the
  // round's fruit picture, FruitPicture(3) for this round.
  for (int cy = 1; cy <= 12; ++cy) {
    for (int cx = 0; cx < kColumns; ++cx) {
      const std::int8_t code = game.Cell(cx, cy);
      if (code == CellEmpty) continue;
      EXPECT_TRUE(BackdropShowsTile(shell, cx, cy, code == CellFruit ? FruitPicture(3) : code))
          << "(" << cx << "," << cy << ")";
    }
  }

  EXPECT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.playerX, 70);
  EXPECT_EQ(game.playerY, 70);
  EXPECT_EQ(game.playerDirY, 1);
  EXPECT_EQ(game.frameOffset, 0);
  EXPECT_EQ(game.facing, -1) << "facing runs on from round to round";
  EXPECT_EQ(game.hurtTimer, 20);
  EXPECT_EQ(game.holdingOrange, 0);
  EXPECT_EQ(game.throwLatch, 1);
  EXPECT_EQ(game.playerDown, 0);
  EXPECT_EQ(game.fruitCombo, 0);
  EXPECT_EQ(game.hitChain, 0);
  EXPECT_EQ(game.clearDelay, 0);
  // The message names the round one-based: index 3 shows "Round 4".
  EXPECT_STREQ(game.message, "Round 4");
  EXPECT_EQ(game.messageTimer, 24);
}

TEST(FruitPicture, RunsThroughThirteenPicturesSkippingOrangeAndSprout) {
  // By roundIndex mod 13: apple twice, banana, carton, carrot, blue fruit,
  // melon, turnip, fish, stalk twice, face fruit, yellow apple.
  const std::array<int, 13> expected = {2, 2, 4, 5, 6, 7, 8, 9, 10, 11, 11, 13, 14};
  for (int r = 0; r < 13; ++r) {
    // Four cycles of 13 confirm that the picture depends only on roundIndex mod 13. For example,
    // index 27 gives the same picture as index 1.
    for (int cycle = 0; cycle < 4; ++cycle) {
      EXPECT_EQ(FruitPicture(r + 13 * cycle), expected[r]) << "round index " << r + 13 * cycle;
    }
  }
}

TEST_F(LurigoTest, EveryFruitOfTheRoundShowsTheRoundsPicture) {
  // Rounds 10 and 23 are equal mod 13, and rounds 9 and 10 share picture 11.
  for (int round : {0, 9, 10, 23}) {
    SCOPED_TRACE(round);
    game.roundIndex = round;
    game.StartRound();
    int fruit = 0;
    for (int cy = 1; cy <= 12; ++cy) {
      for (int cx = 0; cx < kColumns; ++cx) {
        if (game.Cell(cx, cy) != CellFruit) continue;
        ++fruit;
        EXPECT_TRUE(BackdropShowsTile(shell, cx, cy, FruitPicture(round)));
      }
    }
    // The fruit on the board is round + 6, for example 29 for round 23.
    EXPECT_EQ(fruit, round + 6);
  }
}

// From round index 71 on the items would no longer fit the item area; the
// counts stay those of round index 70, which leaves one cell free.
TEST_F(LurigoTest, RoundsFarBeyondTheFullestOneAreBuiltAtOnce) {
  // Each of these rounds must give the counts of round index 70. Their total, 76 + 40 + 74 + 1 +
  // 1, is 192 cells.
  for (int round : {71, 72, 200, 9998}) {
    for (std::uint32_t seed : {1u, 5u, 31337u}) {
      SCOPED_TRACE(::testing::Message() << "round " << round << " seed " << seed);
      shell.random.Seed(seed);
      game.roundIndex = round;
      game.StartRound();
      Counted n = CountItems(game);
      EXPECT_EQ(n.fruit, 76);
      EXPECT_EQ(n.mines, 40);
      EXPECT_EQ(n.oranges, 74);
      EXPECT_EQ(n.sprouts, 1);
      EXPECT_EQ(n.empty, 1);
      EXPECT_EQ(game.fruitLeft, 76);
      int creatures = 0;
      for (const Creature& c : game.creatures) creatures += Taken(c);
      EXPECT_EQ(creatures, 32);
      EXPECT_EQ(game.gameState, StatePlay);
    }
  }
}

// SetStartLevel takes the one-based round number, so 201 makes the title set roundIndex 200. At
// that index the counts are those of index 70, hence 76 fruit.
TEST_F(LurigoTest, StartLevelBeginsANewGameAtThatRound) {
  game.SetStartLevel(201);
  Tick(kNone);  // the title takes the start round
  EXPECT_EQ(game.roundIndex, 200);
  Tick(kSpace);
  EXPECT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.roundIndex, 200);
  EXPECT_STREQ(game.message, "Round 201");
  EXPECT_EQ(game.fruitLeft, 76);
}

}  // namespace
}  // namespace lurigo::testing
