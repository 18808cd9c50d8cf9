// Creatures: their moves by kind, contact with the cat, and thrown oranges
// with their chain scores and shattered mines.
#include <string>
#include <vector>

#include "lurigo/core/creatures.h"
#include "lurigo/core/tests/lurigo_fixture.h"

namespace lurigo::testing {
namespace {

// Each test starts from a bare round 0 in play with the message timer at zero, so no round message
// is still counting down when a test begins.
class CreatureTest : public LurigoTest {
 protected:
  void SetUp() override {
    LurigoTest::SetUp();
    StartGame();
    BareRound(0);
    game.messageTimer = 0;
  }
};

// The 16 wave entries add up to zero, so a creature that follows them ends each 16-tick cycle back
// on its line. Starting from phase 1, its running drift stays between -3 and 15 on the way.
TEST(WaveTable, DriftsAndComesBackToItsLineEvery16Ticks) {
  int sum = 0, lowest = 0, highest = 0, drift = 0;
  for (int i = 0; i < 16; ++i) sum += waveTable[i];
  EXPECT_EQ(sum, 0);
  // From phase 1, as every creature starts.
  for (int t = 1; t <= 16; ++t) {
    // Tick t reads entry (1 + t) % 16: tick 1 reads entry 2, tick 15 reads entry 0 and tick 16
    // reads entry 1, so each entry is read once.
    drift += waveTable[(1 + t) % 16];
    lowest = std::min(lowest, drift);
    highest = std::max(highest, drift);
  }
  EXPECT_EQ(drift, 0);
  EXPECT_EQ(lowest, -3);
  EXPECT_EQ(highest, 15);
}

// A creature before and after one call to StepCreatures. The text in what names the case in
// gtest's output.
struct MoveCase {
  const char* what;
  Creature before;
  Creature after;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class CreatureMove : public CreatureTest, public ::testing::WithParamInterface<MoveCase> {};

// Creature fields: kind, x, y, dirA, dirB, frame.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CreatureMove,
    ::testing::Values(
        MoveCase{"crab turns at the right edge", {Crab, 148, 50, 1, 1, 0}, {Crab, 150, 50, -1, 1, 1}},
        MoveCase{"crab's frames take turns", {Crab, 60, 50, -1, 1, 1}, {Crab, 57, 50, -1, 1, 0}},
        MoveCase{"duck turns at the left edge", {Duck, 2, 50, -1, 1, 0}, {Duck, 0, 50, 1, 1, 6}},
        MoveCase{"duck's second frame", {Duck, 40, 50, 1, 1, 6}, {Duck, 44, 50, 1, 1, 7}},
        MoveCase{"lion turns at y 130, then waves", {Lion, 50, 129, 1, 1, 0}, {Lion, 48, 130, -1, 2, 2}},
        MoveCase{"lion waves right", {Lion, 50, 60, -1, 6, 2}, {Lion, 53, 57, -1, 7, 3}},
        MoveCase{"bottle is held at x 0 without turning", {Bottle, 0, 40, 1, 0, 0}, {Bottle, 0, 43, 1, 1, 11}},
        MoveCase{"blob turns at y 10", {Blob, 10, 12, -1, -1, 4}, {Blob, 7, 10, -1, 1, 5}},
        MoveCase{"candy turns at x 150 and y 130", {Candy, 149, 129, 1, 1, 14}, {Candy, 150, 130, -1, -1, 13}},
        MoveCase{"seaweed waves down, then turns at x 150", {Seaweed, 149, 60, 1, 5, 0}, {Seaweed, 150, 63, -1, 6, 9}},
        MoveCase{"seaweed is held at y 150", {Seaweed, 80, 149, 1, 6, 10}, {Seaweed, 83, 150, 1, 7, 9}}),
    [](const auto& test) { return std::to_string(test.index); });

// The creature goes in slot 3 and the cat is lifted to y 10, so the step moves it by its kind
// alone. Take the first case: a crab at x 148 moving right is held at 150, its dirA flips to -1
// and its frame goes from 0 to 1.
TEST_P(CreatureMove, MovesByItsKind) {
  const MoveCase& c = GetParam();
  SCOPED_TRACE(c.what);
  game.creatures[3] = c.before;
  game.playerY = 10;  // out of the way
  game.StepCreatures();
  const Creature& a = game.creatures[3];
  EXPECT_EQ(a.kind, c.after.kind);
  EXPECT_EQ(a.x, c.after.x);
  EXPECT_EQ(a.y, c.after.y);
  EXPECT_EQ(a.dirA, c.after.dirA);
  EXPECT_EQ(a.dirB, c.after.dirB);
  EXPECT_EQ(a.frame, c.after.frame);
  // After the step, anyCreatureAlive reports that slot 3 is still in use.
  EXPECT_TRUE(game.anyCreatureAlive);
}

TEST_F(CreatureTest, CreatureIsDrawnThroughItsMask) {
  // Over a white background the creature's own black shows white.
  shell::FillBlack(shell.display, 0, 0, 160, 160);
  // The white square covers 30 to 59 on both axes. That holds the whole 10 by 10 cell the blob is
  // drawn in at (43, 40) after its step.
  for (int y = 30; y < 60; ++y)
    for (int x = 30; x < 60; ++x) shell.display.Set(x, y, 0xFFFFFF);
  AddCreature(0, Blob, 40, 40, 1, 0).frame = 5;  // steps to frame 4, x 43
  game.playerY = 120;
  game.StepCreatures();
  // Each drawn pixel must match frame 4 on the sheet. Where the sheet is black, the white beneath
  // must show instead.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const std::uint32_t picture = shell.sheet.At(CreaturePictureX(4) + x, kCreatureY + y);
      ASSERT_EQ(shell.display.At(43 + x, 40 + y), picture == 0 ? 0xFFFFFFu : picture) << x << "," << y;
    }
}

TEST_F(CreatureTest, CreatureHurtsTheCatOnlyWhenItIsNotBlinking) {
  AddCreature(0, Crab, 73, 72, -1);  // at 70 after its step, on the cat
  // With power 2, one hit leaves 1 and not a game over.
  game.power = 2;
  Tick();
  EXPECT_EQ(game.power, 1);
  EXPECT_EQ(game.hurtTimer, 19);
  EXPECT_EQ(Played("KICK.WAV"), 1);
  EXPECT_TRUE(Taken(game.creatures[0])) << "the creature is not harmed";

  // Slot 0 is filled again one tick later, a little lower to meet the falling cat. The cat is
  // still blinking from the first hit, so the second crab costs no power.
  AddCreature(0, Crab, 73, 77, -1);
  Tick();
  EXPECT_EQ(game.power, 1) << "blinking: it passes through";
}

// Power falls from 3 to 2, so contact with the cat is checked before the orange removes the crab.
// The crab still scores its 4 points.
TEST_F(CreatureTest, CreatureMeetsTheCatBeforeTheOrangeKillsIt) {
  AddCreature(0, Crab, 73, 72, -1);
  // Oranges move 6 pixels a tick, so one at x 64 moving right reaches 70 on this tick.
  game.oranges[0] = Orange{1, 64, 72, 1};  // at 70 after its step
  Tick();
  EXPECT_EQ(game.power, 2);
  EXPECT_FALSE(Taken(game.creatures[0]));
  EXPECT_EQ(game.score, 4);
}

// One orange flies through a row of creatures walking toward it.
TEST_F(CreatureTest, OneOrangeKillsARowWithRisingChainScores) {
  game.playerX = 150;  // far from the row
  // The orange moves right 6 a tick and the creatures walk left toward it. On tick 3 the orange is
  // at 48 and the first crab is at 51.
  game.oranges[0] = Orange{1, 30, 50, 1};
  game.hitChain = 0;
  AddCreature(0, Crab, 60, 50, -1);
  AddCreature(1, Duck, 90, 50, -1);
  AddCreature(2, Crab, 120, 50, -1);
  AddCreature(3, Duck, 145, 50, -1);

  // A kill is the tick a slot's creature dies on and the points it adds.
  struct Kill {
    int tick, slot, points;
  };
  // The n-th kill scores kind + n + 2, at most 10.
  const std::vector<Kill> kills = {{3, 0, 4}, {6, 1, 8}, {9, 2, 6}, {11, 3, 10}};
  int score = game.score;
  std::size_t next = 0;
  for (int t = 1; t <= 11; ++t) {
    SCOPED_TRACE(t);
    Tick();
    // On a kill tick, the slot is freed and the score rises by that kill's points. hitChain and
    // the DIE.WAV count both equal the kills so far. On any other tick the score does not change.
    if (next < kills.size() && kills[next].tick == t) {
      const Kill& k = kills[next++];
      EXPECT_FALSE(Taken(game.creatures[k.slot]));
      EXPECT_EQ(game.score - score, k.points);
      EXPECT_EQ(game.hitChain, int(next));
      EXPECT_EQ(Played("DIE.WAV"), int(next));
    } else {
      EXPECT_EQ(game.score, score);
    }
    // Every creature not yet due to die keeps its slot on every tick.
    for (std::size_t later = next; later < kills.size(); ++later) EXPECT_TRUE(Taken(game.creatures[kills[later].slot]));
    score = game.score;
  }
  EXPECT_EQ(next, kills.size());
  EXPECT_TRUE(Taken(game.oranges[0])) << "the orange flies on";
  EXPECT_STREQ(game.message, "Wow!");
  // The timer is 9 and not 11, so the fourth kill on tick 11 did not reset it.
  EXPECT_EQ(game.messageTimer, 9) << "set to 12 at the third kill, two ticks ago";
}

TEST_F(CreatureTest, KilledCreatureBurstsFromItsCurrentFrame) {
  AddCreature(0, Bottle, 40, 100, 1, 0).frame = 11;  // steps to frame 12
  game.oranges[0] = Orange{1, 40, 103, 0};
  // With a chain of 1, the bottle's kill scores 6 + 1 + 3 = 10. The popup shows the same 10.
  game.hitChain = 1;
  game.StepCreatures();
  EXPECT_EQ(game.score, 6 + 1 + 3);
  int fragments = 0;
  for (const Fragment& f : game.fragments) {
    if (!Taken(f)) continue;
    ++fragments;
    // The fragments are cut from the 5 by 5 corner of frame 12's picture, the frame after the
    // step, not frame 11.
    EXPECT_GE(f.srcX, 120);
    EXPECT_LE(f.srcX, 124);
    EXPECT_GE(f.srcY, 20);
    EXPECT_LE(f.srcY, 24);
    // Fragments start 4 pixels right of the given x, as SpawnFragments places them.
    EXPECT_EQ(f.x, game.creatures[0].x + 4);
  }
  EXPECT_EQ(fragments, 8);
  ASSERT_TRUE(Taken(game.popups[0]));
  EXPECT_EQ(game.popups[0].value, 10);
}

// Each pair is the hitChain before the hit and the points expected. The points are the chain plus
// 2, capped at 10, as 12 gives 10.
class MineShatter : public CreatureTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

INSTANTIATE_TEST_SUITE_P(Chains, MineShatter,
                         ::testing::Values(std::pair{0, 2}, std::pair{1, 3}, std::pair{8, 10}, std::pair{12, 10}));

TEST_P(MineShatter, MineScoresTheChainPlusTwoAndLeavesTheChainAlone) {
  const auto [chain, points] = GetParam();
  game.hitChain = chain;
  Put(5, 4, CellMine);
  game.oranges[1] = Orange{1, 41, 35, -1};  // overlaps cell (5, 4) from up and to the left
  Tick();
  // Unlike a creature kill, the mine empties its cell and scores without raising hitChain.
  EXPECT_EQ(game.Cell(5, 4), CellEmpty);
  EXPECT_FALSE(Taken(game.oranges[1])) << "the orange is used up";
  EXPECT_EQ(game.score, points);
  EXPECT_EQ(game.hitChain, chain);
  EXPECT_EQ(Played("DIE.WAV"), 1);
  ASSERT_TRUE(Taken(game.popups[0]));
  EXPECT_EQ(game.popups[0].value, points);
  // The popup sits at 51, one pixel right of the cell's left edge at 50.
  EXPECT_EQ(game.popups[0].x, 51);
  int fragments = 0;
  for (const Fragment& f : game.fragments) {
    if (!Taken(f)) continue;
    ++fragments;
    EXPECT_GE(f.srcX, 80);
    EXPECT_LE(f.srcX, 84);
  }
  EXPECT_EQ(fragments, 8);
  // The mine's 10 by 10 cell at (50, 40) is cleared to black in the backdrop.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(shell.backdrop.At(50 + x, 40 + y), 0u);
}

TEST_F(CreatureTest, OrangeThrownOverAMineShattersItAtOnce) {
  // The blinking cat sits on a mine; the throw lands on it in the same tick.
  game.hurtTimer = 10;
  game.holdingOrange = 1;
  game.throwLatch = 0;
  game.facing = 1;
  game.playerY = 55;
  Put(7, 6, CellMine);
  Tick(kZ);
  EXPECT_EQ(game.Cell(7, 6), CellEmpty);
  EXPECT_FALSE(Taken(game.oranges[0]));
  // Score 2 is chain 0 plus 2. Power stays 3, so only the orange set the mine off.
  EXPECT_EQ(game.score, 2);
  EXPECT_EQ(game.power, 3);
}

// The orange moves along y 50 past the fruit and orange cells at x 100 to 119, and it takes
// neither. It reaches 150 after nine ticks and is freed on the tenth.
TEST_F(CreatureTest, OrangeLeavesAtTheEdgesAndPassesOverOtherItems) {
  Put(10, 5, CellFruit);
  Put(11, 5, CellOrange);
  game.oranges[0] = Orange{1, 96, 50, 1};
  Ticks(9);  // 96 + 6 * 9 = 150
  ASSERT_TRUE(Taken(game.oranges[0]));
  EXPECT_EQ(game.oranges[0].x, 150);
  EXPECT_EQ(game.Cell(10, 5), CellFruit);
  EXPECT_EQ(game.Cell(11, 5), CellOrange);
  Tick();
  EXPECT_FALSE(Taken(game.oranges[0]));
}

}  // namespace
}  // namespace lurigo::testing
