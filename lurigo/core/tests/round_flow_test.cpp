// The states, the play tick's checks, the status line, the extra PW, the
// clear with its bonus and the game over.
#include <cstring>

#include "lurigo/core/tests/lurigo_fixture.h"
#include "shell/core/tests/screen_text.h"
#include "shell/core/text.h"

namespace lurigo::testing {
namespace {

TEST_F(LurigoTest, TitleResetsTheNewGameValuesOnEveryTick) {
  game.score = 55;
  game.power = 1;
  game.roundIndex = 6;
  game.nextExtraAt = 399;
  Tick(kNone);
  EXPECT_EQ(game.gameState, StateTitle);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(game.power, 3);
  EXPECT_EQ(game.roundIndex, 0);
  EXPECT_EQ(game.nextExtraAt, 99);
  EXPECT_GT(platform.timerStarts, 0);
}

// The title step redraws the title every tick; showing it once per tick is
// what keeps a game left on the title screen cheap.
TEST_F(LurigoTest, EveryTickPresentsOnceOnTheTitleAndInPlay) {
  for (bool playing : {false, true}) {
    if (playing) StartGame();
    const int before = platform.presents;
    Ticks(3);
    EXPECT_EQ(platform.presents - before, 3) << (playing ? "in play" : "on the title");
  }
}

TEST_F(LurigoTest, FireHeldFromStartUpDoesNotStartAGame) {
  Ticks(5, kSpace);
  EXPECT_EQ(game.gameState, StateTitle);
  Tick(kNone);
  Tick(kSpace);
  EXPECT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.roundIndex, 0);
}

// The score is kept in tens: a 0 follows it on the screen.
TEST_F(LurigoTest, StatusLineShowsScoreAndPowerOverTheBar) {
  StartGame();
  struct Case {
    int score, power;
    const char* shown;  // the 20 text cells of row 0
  } cases[] = {
      {0, 3, "  SC-    00  PW-3   "},
      {12, 3, "  SC-   120  PW-3   "},
      {54321, 7, "  SC-543210  PW-7   "},
      {7, 12, "  SC-    70  PW-12  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Whatever the band held before must not show through.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 160; ++x) shell.display.Set(x, y, 0x5A5A5A);
    game.score = c.score;
    game.power = c.power;
    game.DrawStatusLine();
    EXPECT_EQ(shell::testing::TextOnRow(shell.display, shell.backdrop, shell.sheet, kProfile.fontOffset, 0), c.shown);
    // Below the text, the band's last two pixel rows are the bar itself.
    for (int y = 8; y < 10; ++y)
      for (int x = 0; x < 160; ++x) ASSERT_EQ(shell.display.At(x, y), shell.backdrop.At(x, y)) << x << "," << y;
  }
}

TEST_F(LurigoTest, RoundIsClearOnTheSecondTickAfterTheLastFruit) {
  StartGame();
  BareRound(2);
  Put(0, 1, CellEmpty);
  Put(7, 7, CellFruit);  // in the cat's box at (70, 70)
  game.fruitLeft = 1;

  Tick();
  EXPECT_EQ(game.fruitLeft, 0);
  EXPECT_EQ(game.clearDelay, 1);
  EXPECT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(Played("CLIA.WAV"), 0);

  Tick();
  EXPECT_EQ(game.clearDelay, 2);
  EXPECT_EQ(game.gameState, StateClear);
  EXPECT_EQ(game.roundIndex, 3);
  EXPECT_TRUE(shell.fireLatch);
  EXPECT_EQ(game.messageTimer, 0);
  EXPECT_EQ(Played("CLIA.WAV"), 1);
  EXPECT_TRUE(TextCellLit(7, 10)) << "Clear";

  // The clear screen waits for a fresh press, then starts the next round.
  const int score = game.score;
  Ticks(3, kNone);
  EXPECT_EQ(game.gameState, StateClear);
  Tick(kSpace);
  EXPECT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.roundIndex, 3);
  EXPECT_EQ(game.score, score);
  EXPECT_STREQ(game.message, "Round 4");
}

struct BonusCase {
  const char* what;
  int roundIndex;
  bool creatureAbout;
  int bonus;
};
void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.what; }

class ClearBonus : public LurigoTest, public ::testing::WithParamInterface<BonusCase> {};

INSTANTIATE_TEST_SUITE_P(Rounds, ClearBonus,
                         ::testing::Values(BonusCase{"first round", 0, false, 0},
                                           BonusCase{"second round, nobody about", 1, false, 10},
                                           BonusCase{"second round, a creature about", 1, true, 0},
                                           BonusCase{"later round, nobody about", 8, false, 10},
                                           BonusCase{"later round, a creature about", 8, true, 0}),
                         [](const auto& test) { return std::to_string(test.index); });

TEST_P(ClearBonus, BonusOnlyFromTheSecondRoundAndWithNobodyAbout) {
  const BonusCase& c = GetParam();
  SCOPED_TRACE(c.what);
  StartGame();
  BareRound(c.roundIndex);
  Put(0, 1, CellEmpty);
  Put(7, 7, CellFruit);
  game.fruitLeft = 1;
  if (c.creatureAbout) AddCreature(5, Crab, 0, 120);

  Tick();
  const int afterFruit = game.score;
  Tick();
  ASSERT_EQ(game.gameState, StateClear);
  EXPECT_EQ(game.score - afterFruit, c.bonus);
  EXPECT_EQ(TextCellLit(5, 12), c.bonus != 0) << "Bonus 100";
}

TEST_F(LurigoTest, CreatureKilledOnTheClearingTickStillCountsAsAbout) {
  StartGame();
  BareRound(3);
  Put(0, 1, CellEmpty);
  game.fruitLeft = 0;
  game.clearDelay = 1;
  AddCreature(0, Crab, 100, 40, -1);
  game.oranges[0] = Orange{1, 94, 40, 0};  // waiting where the crab walks in

  Tick();
  EXPECT_FALSE(Taken(game.creatures[0])) << "the orange killed it";
  ASSERT_EQ(game.gameState, StateClear);
  EXPECT_FALSE(TextCellLit(5, 12));
}

TEST_F(LurigoTest, LastFruitOnTheTickPowerRunsOutIsAGameOver) {
  StartGame();
  BareRound(1);
  Put(0, 1, CellEmpty);
  Put(7, 7, CellMine);  // touched first
  Put(8, 7, CellEmpty);
  Put(7, 8, CellFruit);  // touched in the same tick: the cat is at (70, 75) after one tick
  game.fruitLeft = 1;
  game.power = 1;
  game.playerY = 75;
  Tick();
  EXPECT_EQ(game.fruitLeft, 0);
  EXPECT_EQ(game.gameState, StateGameOver);
  Ticks(5);
  EXPECT_EQ(game.gameState, StateGameOver);
  EXPECT_EQ(game.roundIndex, 1);
}

TEST_F(LurigoTest, GameOverBurstsTheCatAndTakesTheHighScore) {
  StartGame();
  BareRound(0);
  game.score = 42;
  game.highScore = 30;
  game.power = 1;
  game.holdingOrange = 1;
  game.frameOffset = 2;
  Put(7, 7, CellMine);

  Tick();
  EXPECT_EQ(game.power, 0);
  EXPECT_EQ(game.gameState, StateGameOver);
  EXPECT_EQ(game.playerDown, 1);
  EXPECT_EQ(game.throwLatch, 1);
  EXPECT_TRUE(shell.fireLatch);
  EXPECT_EQ(game.highScore, 42);
  EXPECT_EQ(Played("WIN.WAV"), 1);
  int fragments = 0;
  for (const Fragment& f : game.fragments) {
    if (!Taken(f)) continue;
    ++fragments;
    EXPECT_GE(f.srcX, 30) << "cut from frame 3, facing left with an orange";
    EXPECT_LE(f.srcX, 34);
    EXPECT_LE(f.srcY, 4);
  }
  EXPECT_EQ(fragments, 8);
  EXPECT_TRUE(TextCellLit(5, 9)) << "Game Over";

  // Points scored after the game over no longer reach the high score.
  game.score = 90;
  Ticks(3);
  EXPECT_EQ(game.highScore, 42);
  EXPECT_EQ(game.playerX, 70) << "the cat no longer moves";
}

TEST_F(LurigoTest, HeldFireThroughTheGameOverMustBeReleasedAndPressedAgain) {
  StartGame();
  BareRound(0);
  game.power = 1;
  Put(7, 8, CellMine);  // the cat falls into it on its second tick
  Ticks(2, kSpace);
  ASSERT_EQ(game.gameState, StateGameOver);

  Ticks(30, kSpace);
  EXPECT_EQ(game.gameState, StateGameOver);
  Tick(kNone);
  EXPECT_EQ(game.gameState, StateGameOver);
  Tick(kSpace);
  EXPECT_EQ(game.gameState, StateTitle);

  // The title is entered through testPlay, so the same held press does not
  // start a game either.
  Ticks(10, kSpace);
  EXPECT_EQ(game.gameState, StateTitle);
  Tick(kNone);
  Tick(kSpace);
  EXPECT_EQ(game.gameState, StatePlay);
}

struct ExtraCase {
  const char* what;
  int scoreBefore;
  int nextExtraBefore;
  int powerGained;
  int nextExtraAfter;
};

void PrintTo(const ExtraCase& c, std::ostream* os) { *os << c.what; }

class ExtraPower : public LurigoTest, public ::testing::WithParamInterface<ExtraCase> {};

INSTANTIATE_TEST_SUITE_P(Scores, ExtraPower,
                         ::testing::Values(ExtraCase{"990 points after the fruit: none yet", 98, 99, 0, 99},
                                           ExtraCase{"1000 points: the first one", 99, 99, 1, 199},
                                           ExtraCase{"2000 points: the second", 199, 199, 1, 299},
                                           ExtraCase{"far beyond: one a tick", 450, 99, 1, 199}),
                         [](const auto& test) { return std::to_string(test.index); });

TEST_P(ExtraPower, OneMorePowerEveryThousandPoints) {
  const ExtraCase& c = GetParam();
  SCOPED_TRACE(c.what);
  StartGame();
  BareRound(0);
  Put(7, 7, CellFruit);  // one unit
  game.fruitLeft = 2;
  game.score = c.scoreBefore;
  game.nextExtraAt = c.nextExtraBefore;
  const int power = game.power;

  Tick();
  EXPECT_EQ(game.score, c.scoreBefore + 1);
  EXPECT_EQ(game.power, power + c.powerGained);
  EXPECT_EQ(game.nextExtraAt, c.nextExtraAfter);
  EXPECT_EQ(Played("ERA.WAV"), c.powerGained);
  if (c.powerGained) {
    EXPECT_STREQ(game.message, "1UP");
    EXPECT_EQ(game.messageTimer, 11) << "set to 12 and drawn on this tick";
  }
}

TEST_F(LurigoTest, MessageIsDrawnOnAsManyTicksAsItsTimer) {
  StartGame();
  BareRound(0);  // "Round 1" for 24 ticks, nothing else in its text cells
  int drawn = 0;
  for (int t = 0; t < 30; ++t) {
    Tick();
    drawn += TextCellLit(6, 10);  // the R of "Round 1", centred from column 6
  }
  EXPECT_EQ(drawn, 24);
}

}  // namespace
}  // namespace lurigo::testing
