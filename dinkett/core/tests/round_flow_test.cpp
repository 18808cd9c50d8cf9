// The round flow: title, lives, clears, the ending and test plays (the dump
// is in tests/dump_test.cpp).
#include <cstring>
#include <string>

#include "dinkett/core/tests/harness.h"
#include "shell/core/text.h"

namespace dinkett::testing {
namespace {

// Whether the display shows text at (column, row) of the text grid: every
// glyph pixel lit, and with exact set, nothing else lit in those cells.
bool ShowsText(const Harness& h, int column, int row, const char* text, bool exact = true) {
  // Renders the text into a blank screen-sized surface with the same sheet and font offset, then
  // checks the display only inside the text's 8-pixel cells. Outside those cells, anything may be
  // lit.
  shell::Surface expected(shell::kScreenSize, shell::kScreenSize);
  shell::DrawString(expected, h.shell.sheet, kProfile.fontOffset, column, row, text);
  for (int y = 8 * row; y < 8 * row + 8; ++y) {
    for (int x = 8 * column; x < 8 * (column + int(std::strlen(text))); ++x) {
      const std::uint32_t want = expected.At(x, y), got = h.shell.display.At(x, y);
      if (want != 0 && got != want) return false;
      if (exact && want == 0 && got != 0) return false;
    }
  }
  return true;
}

// CentredColumn takes the text length, so the text must match what the game centres, spaces
// included.
bool ShowsCentred(const Harness& h, int row, const char* text, bool exact = true) {
  return ShowsText(h, shell::CentredColumn(int(std::strlen(text))), row, text, exact);
}

// level is 0-based while the title shows it 1-based. With a reached value of 3, right climbs to
// index 3 ("Level 4") and no further, and left stops at 0. A held key moves once; a kNone tick
// between presses re-arms it.
TEST(Title, RightAndLeftChooseAFloorUpToTheHighestReached) {
  Harness h;
  h.game.record.setLevelReached(3);
  h.Tick(kNone);
  EXPECT_TRUE(ShowsCentred(h, 0, "Level  1"));
  EXPECT_TRUE(ShowsText(h, 5, 10, "Push Button"));
  const struct {
    shell::KeySet keys;
    int level;
  } steps[] = {{kRight, 1}, {kRight, 1}, {kNone, 1}, {kRight, 2}, {kNone, 2}, {kRight, 3},
               {kNone, 3},  {kRight, 3}, {kNone, 3}, {kLeft, 2},  {kLeft, 2}, {kNone, 2},
               {kLeft, 1},  {kNone, 1},  {kLeft, 0}, {kNone, 0},  {kLeft, 0}};
  for (const auto& step : steps) {
    h.Tick(step.keys);
    EXPECT_EQ(h.game.level, step.level);
  }
  // Three right presses, each released, return from 0 to index 3.
  h.Tick(kRight);
  h.Tick(kNone);
  h.Tick(kRight);
  h.Tick(kNone);
  h.Tick(kRight);
  EXPECT_TRUE(ShowsCentred(h, 0, "Level  4"));
  h.Tick(kSpace);
  EXPECT_EQ(h.game.gameState, StatePlay);
  EXPECT_EQ(h.game.level, 3);
  // The status line shows the floor 1-based and the power, 5 at the start.
  EXPECT_TRUE(ShowsCentred(h, 19, "LV-4  PW-5"));
}

TEST(Title, AFreshSaveOffersOnlyFloorOneAndAHugeOneStopsAtSixteen) {
  Harness fresh;
  // On a fresh record the reached value is 0, so right stays on index 0.
  fresh.Tick(kRight);
  EXPECT_EQ(fresh.game.level, 0);

  Harness h;
  h.game.record.setLevelReached(100);
  // Twenty released presses would pass 16 floors, but the choice stops at kLastFloor, index 15.
  for (int i = 0; i < 40; ++i) h.Tick(i % 2 ? kNone : kRight);
  EXPECT_EQ(h.game.level, kLastFloor);
  EXPECT_TRUE(ShowsCentred(h, 0, "Level 16"));
}

TEST(Title, AFireHeldSinceBeforeDoesNotStartAFloor) {
  Harness h;  // the title came up with fireLatch armed
  h.Tick(kSpace);
  EXPECT_EQ(h.game.gameState, StateTitle);
  h.Tick(kNone);
  h.Tick(kSpace);
  EXPECT_EQ(h.game.gameState, StatePlay);
}

TEST(Title, LevelOptionOffersThatFloor) {
  // The option is 1-based. 1 gives index 0, 5 gives 4 and 16 gives 15. 0 stays at 0, and 9999 is
  // held to 15.
  const struct { int option, level; } cases[] = {{1, 0}, {5, 4}, {16, 15}, {0, 0}, {9999, 15}};
  for (const auto& c : cases) {
    Harness h;
    h.game.SetStartLevel(c.option);
    h.game.ShowTitle();
    h.Tick(kNone);
    EXPECT_EQ(h.game.level, c.level) << "--level " << c.option;
  }
}

TEST(Suicide, DuringPlayCostsALifeOnTheNextTick) {
  Harness h;
  h.StartBuiltIn(1);
  h.Tick(kNone);
  // Suicide only flags the loss. The next tick carries it out, playing the same cue and spawning
  // the same eight fragments as a mine.
  h.program.Suicide();
  h.Tick(kNone);
  EXPECT_EQ(h.game.gameState, StateFailed);
  EXPECT_EQ(h.game.power, 4);
  EXPECT_EQ(h.CuesPlayed("KICK.WAV"), 1);
  int pieces = 0;
  for (const Fragment& f : h.game.fragments) pieces += f.life != 0;
  EXPECT_EQ(pieces, 8);
  // Not exact, since other pixels in those cells may be lit.
  EXPECT_TRUE(ShowsText(h, 7, 10, "Failed", false));
  EXPECT_TRUE(ShowsCentred(h, 19, "LV-1  PW-4"));
}

TEST(Suicide, OnTheTitleChangesNothing) {
  Harness h;
  h.Tick(kNone);
  h.program.Suicide();
  h.Tick(kNone);
  EXPECT_EQ(h.game.gameState, StateTitle);
  h.Tick(kSpace);
  // The flag was never acted on: play starts with the full 5 power.
  h.Tick(kNone, 3);
  EXPECT_EQ(h.game.gameState, StatePlay);
  EXPECT_EQ(h.game.power, 5);
}

// Each restart after a loss replays the floor as stored. The pickup removed at (2, 9) is back, the
// count is 3, and the player is at x 10. The fifth loss ends the game with WIN.WAV and the high
// score, then returns to the title with fireLatch armed.
TEST(Lives, FireRestartsTheSameFloorAsStoredAndTheFifthLossEndsTheGame) {
  Harness h;
  h.game.record.setHighScore(123);
  h.StartBuiltIn(1);
  // cells is row-major: row 9 times kColumns plus column 2.
  h.game.cells[9 * kColumns + 2] = TileEmpty;  // as if the pickup at (2, 9) were taken
  h.game.pickupsLeft = 2;
  for (int life = 1; life <= 5; ++life) {
    SCOPED_TRACE("loss " + std::to_string(life));
    h.program.Suicide();
    h.Tick(kNone);
    EXPECT_EQ(h.game.gameState, StateFailed);
    EXPECT_EQ(h.game.power, 5 - life);
    if (life < 5) {
      EXPECT_EQ(h.CuesPlayed("KICK.WAV"), life);
      EXPECT_TRUE(ShowsText(h, 7, 10, "Failed", false));
      h.Tick(kSpace);  // fire held since the loss: nothing yet
      EXPECT_EQ(h.game.gameState, StateFailed);
      h.Tick(kNone);
      h.Tick(kSpace);
      EXPECT_EQ(h.game.gameState, StatePlay);
      EXPECT_EQ(h.game.pickupsLeft, 3);
      EXPECT_EQ(h.Code(2, 9), TilePickup);
      EXPECT_EQ(h.game.playerX, 10);
    }
  }
  EXPECT_EQ(h.CuesPlayed("WIN.WAV"), 1);
  EXPECT_TRUE(ShowsText(h, 5, 9, "Game Over", false));
  // A stored high score of 123 appears as "HS-1230".
  EXPECT_TRUE(ShowsCentred(h, 11, "HS-1230", false));
  h.Tick(kNone);
  h.Tick(kSpace);
  EXPECT_EQ(h.game.gameState, StateTitle);
  EXPECT_TRUE(h.shell.fireLatch);
  h.Tick(kSpace);
  EXPECT_EQ(h.game.gameState, StateTitle);
}

TEST(Lives, AFreshSaveShowsAZeroHighScore) {
  Harness h;
  h.StartBuiltIn(1);
  // Each loss takes one tick to act and a quiet one to release fire. Space restarts after the
  // first four losses only.
  for (int life = 0; life < 5; ++life) {
    h.program.Suicide();
    h.Tick(kNone);
    h.Tick(kNone);
    if (life < 4) h.Tick(kSpace);
  }
  EXPECT_EQ(h.game.power, 0);
  EXPECT_TRUE(ShowsCentred(h, 11, "HS-00", false));
}

// A count of 0 clears on the next tick. level moves on to 1, the reached value becomes 1, and the
// status line keeps floor 1. Back on the title the choice resets to index 0, but right can now
// reach index 1.
TEST(Clear, RaisesTheFloorReachedAndTheTitleOffersIt) {
  Harness h;
  h.StartBuiltIn(1);
  h.game.pickupsLeft = 0;
  h.Tick(kNone);
  EXPECT_EQ(h.game.gameState, StateCleared);
  EXPECT_EQ(h.game.level, 1);
  EXPECT_EQ(h.game.levelReached(), 1);
  EXPECT_EQ(h.CuesPlayed("CLIA.WAV"), 1);
  EXPECT_TRUE(ShowsText(h, 7, 10, "Clear", false));
  EXPECT_TRUE(ShowsCentred(h, 19, "LV-1  PW-5"));  // the old floor until the next starts
  h.Tick(kSpace);
  EXPECT_EQ(h.game.gameState, StateCleared);
  h.Tick(kNone);
  h.Tick(kSpace);
  EXPECT_EQ(h.game.gameState, StateTitle);
  EXPECT_EQ(h.game.level, 0);  // the title starts from floor 1 again
  EXPECT_TRUE(h.shell.fireLatch);
  h.Tick(kRight);
  EXPECT_EQ(h.game.level, 1);
}

// Clearing the last floor gives StateAllCleared and leaves the reached value at 9. The ending
// fills every actor slot with a mine-kind smiley that stays inside 0 to 150 and moves at most one
// pixel on each axis per tick. F1 returns to the title.
TEST(Clear, TheSixteenthClearLeadsToTheEnding) {
  Harness h;
  h.game.record.setLevelReached(9);
  h.StartBuiltIn(16);
  h.game.pickupsLeft = 0;
  h.Tick(kNone);
  EXPECT_EQ(h.game.gameState, StateAllCleared);
  EXPECT_EQ(h.game.level, kLastFloor);
  EXPECT_EQ(h.game.levelReached(), 9);
  h.Tick(kNone);
  h.Tick(kSpace);
  EXPECT_EQ(h.game.gameState, StateEnding);
  Actor before[kActorSlots];
  for (int tick = 0; tick < 20; ++tick) {
    std::copy(h.game.actors.begin(), h.game.actors.end(), before);
    h.Tick(kNone);
    for (int i = 0; i < kActorSlots; ++i) {
      const Actor& smiley = h.game.actors[std::size_t(i)];
      EXPECT_EQ(smiley.kind, ActorMine);
      EXPECT_TRUE(smiley.x >= 0 && smiley.x <= 150 && smiley.y >= 0 && smiley.y <= 150);
      if (tick > 0) {
        EXPECT_LE(std::abs(smiley.x - before[i].x), 1);
        EXPECT_LE(std::abs(smiley.y - before[i].y), 1);
      }
    }
  }
  EXPECT_TRUE(h.game.endingStarted);
  EXPECT_TRUE(ShowsText(h, 6, 10, "The End", false));
  h.Tick(KeyBit(shell::KeyF1));
  EXPECT_EQ(h.game.gameState, StateTitle);
}

TEST(TestPlay, PlaysTheEditorsFloorAndRecordsNothing) {
  Harness h;
  std::array<std::uint8_t, kFloorSetBytes> floors{};
  // Floor 2 of the editor set is the base room plus a pickup at (3, 13), so its count is 2.
  const Cells second = Room({{3, 13, 'o'}});
  std::copy(second.begin(), second.end(), floors.begin() + 2 * kFloorBytes);
  h.game.SetEditorFloors(floors.data());
  h.game.power = 2;
  // Test play resets power to 5 whatever it was, and sets the shell's testPlay flag.
  h.game.StartTestPlay(2);
  EXPECT_EQ(h.game.gameState, StatePlay);
  EXPECT_EQ(h.game.editFloor, 2);
  EXPECT_EQ(h.game.power, 5);
  EXPECT_TRUE(h.shell.testPlay);
  EXPECT_EQ(h.game.pickupsLeft, 2);

  // A restart after "Failed" reads the floor again, edits included.
  floors[2 * kFloorBytes + 13 * kColumns + 5] = TilePickup;
  h.program.Suicide();
  h.Tick(kNone);
  h.Tick(kNone);
  h.Tick(kSpace);
  EXPECT_EQ(h.game.pickupsLeft, 3);
  EXPECT_EQ(h.game.power, 4);

  // Ten right steps from the start cover the pickups at columns 3 and 5 of row 13.
  h.Tick(kRight, 10);  // along row 13 through both pickups
  EXPECT_EQ(h.game.pickupsLeft, 1);
  h.game.pickupsLeft = 0;  // the one in the top corner is out of reach: count it taken
  h.Tick(kNone);
  EXPECT_EQ(h.game.gameState, StateCleared);
  // A test-play clear changes neither level nor the reached value, and the return to the title
  // clears testPlay.
  EXPECT_EQ(h.game.level, 0);
  EXPECT_EQ(h.game.levelReached(), 0);
  h.Tick(kNone);
  h.Tick(kSpace);
  EXPECT_EQ(h.game.gameState, StateTitle);
  EXPECT_FALSE(h.shell.testPlay);
}

TEST(TestPlay, AFloorWithoutPickupsIsClearedAtOnce) {
  Harness h;
  // An all-zero set holds no pickups, so the first tick clears it.
  std::array<std::uint8_t, kFloorSetBytes> floors{};
  h.game.SetEditorFloors(floors.data());
  h.game.StartTestPlay(0);
  h.Tick(kNone);
  EXPECT_EQ(h.game.gameState, StateCleared);
}

TEST(TestPlay, WithoutAFloorSetOrForAFloorItHasNotNothingStarts) {
  Harness h;
  // With no editor set, the call does nothing. Indexes 16 and -1 fall outside the set's floors and
  // are refused as well.
  h.game.StartTestPlay(0);
  EXPECT_EQ(h.game.gameState, StateTitle);
  std::array<std::uint8_t, kFloorSetBytes> floors{};
  h.game.SetEditorFloors(floors.data());
  h.game.StartTestPlay(16);
  h.game.StartTestPlay(-1);
  EXPECT_EQ(h.game.gameState, StateTitle);
  EXPECT_FALSE(h.shell.testPlay);
}

}  // namespace
}  // namespace dinkett::testing
