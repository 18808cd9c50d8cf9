// The title, starting, losing a life, game over, clearing, test plays from
// the editor and the ending (the dump is in tests/dump_test.cpp).
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "shell/posix/posix_system.h"
#include "vormel/core/sheet_layout.h"
#include "vormel_fixture.h"

namespace vormel::testing {
namespace {

// Every lit pixel of the sheet picture is lit on the display (it was ORed).
bool ShowsPicture(const Harness& h, int dx, int dy, int sx, int sy, int w, int hgt) {
  // Starting false means a region with no lit sheet pixels never counts as shown, so a wrong or
  // empty source rectangle fails the check instead of passing it.
  bool anyLit = false;
  for (int y = 0; y < hgt; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = h.shell.sheet.At(sx + x, sy + y);
      if (p == 0) continue;
      anyLit = true;
      // A pixel passes when every bit of the sheet pixel is also set on the display, so other
      // pictures ORed over it do not fail the check.
      if ((h.shell.display.At(dx + x, dy + y) & p) != p) return false;
    }
  }
  return anyLit;
}

// Reads through the real POSIX system rather than the harness's platform. A load failure records a
// failed expectation carrying the loader's error, and the false result lets the caller stop with
// ASSERT_TRUE.
bool LoadReplayFile(const std::string& name, shell::Replay& replay) {
  std::string error;
  shell::posix::PosixSystem system;
  const bool ok = shell::LoadReplay(system, std::string(VORMEL_REPLAY_DIR) + "/" + name, replay, error);
  EXPECT_TRUE(ok) << error;
  return ok;
}

void RunReplay(Harness& h, const shell::Replay& replay) {
  // Each recorded key set drives exactly one tick until the cursor runs out, so the game ends in
  // whatever state the recording reached.
  shell::ReplayCursor cursor(&replay);
  while (!cursor.finished()) h.Tick(cursor.Next());
}

// Walks left off the first level's starting ledge.
void FallOffTheLedge(Harness& h, KeySet extra = kNone) {
  // The extra keys are ORed with Left, so a caller can hold Fire through the fall. A fatal
  // assertion here ends only this helper, not the calling test.
  ASSERT_TRUE(h.TickUntil(KeySet(kLeft | extra), 100, [&] { return h.game.gameState == StateFailed; }));
}

TEST(Title, ShowsScoresChoicesLogoAndCursor) {
  Harness h;
  // The score is kept in tens, so ShowTitle prints 123 as "HS-1230" with a trailing 0.
  h.game.progress.highScore = 123;
  h.Tick();
  EXPECT_EQ(h.game.gameState, StateTitle);
  EXPECT_TRUE(h.ShowsTextCentred(0, "HS-1230"));
  EXPECT_TRUE(h.ShowsTextCentred(1, "Level 1"));
  EXPECT_TRUE(h.ShowsText(5, 10, "Start"));
  EXPECT_TRUE(h.ShowsText(5, 11, "Continue 5"));
  EXPECT_TRUE(h.ShowsText(6, 16, kCreditText));
  EXPECT_LE(std::strlen(kCreditText), 14u) << "fits from column 6";
  // The logo is copied with SRCCOPY, so each pixel must equal the sheet exactly rather than merely
  // contain it.
  for (int y = 0; y < sheet::kLogoH; ++y)
    for (int x = 0; x < sheet::kLogoW; ++x)
      ASSERT_EQ(h.shell.display.At(49 + x, 32 + y), h.shell.sheet.At(sheet::kLogoX + x, sheet::kLogoY + y));
  // The arrow at y 79 marks Start on text row 10; y 87 is one text row lower, at Continue.
  EXPECT_TRUE(ShowsPicture(h, 28, 79, sheet::kTitleArrowX, sheet::kTitleArrowY, 10, 10));
  EXPECT_EQ(h.platform.timerStarts, 2) << "start-up and this tick";
}

TEST(Title, TheCursorMovesOncePerPressBetweenStartAndContinue) {
  Harness h;
  // Each pair is the keys held for one tick and the choice expected after it. Held or repeated
  // Down stays on Continue, held or repeated Up stays on Start, and an empty tick changes nothing.
  const std::vector<std::pair<KeySet, int>> script = {
      {kDown, 1}, {kDown, 1}, {kNone, 1}, {kDown, 1}, {kUp, 0}, {kUp, 0}, {kNone, 0}, {kUp, 0}, {kDown, 1},
  };
  for (const auto& [keys, choice] : script) {
    h.Tick(keys);
    EXPECT_EQ(h.game.titleChoice, choice);
  }
  EXPECT_TRUE(ShowsPicture(h, 28, 87, sheet::kTitleArrowX, sheet::kTitleArrowY, 10, 10));
}

TEST(Title, ResetsScoreAndLivesOnEveryTick) {
  Harness h;
  // ShowTitle resets score and lives on each call, so these values are overwritten by the next
  // title tick.
  h.game.score = 99;
  h.game.lives = 2;
  h.Tick();
  EXPECT_EQ(h.game.score, 0);
  EXPECT_EQ(h.game.lives, 5);
}

TEST(Title, AFireButtonHeldSinceStartUpMustBeReleasedFirst) {
  Harness h;
  // Fire held for three ticks from start-up leaves the title waiting. Only a release followed by a
  // press starts the game.
  h.Tick(kFire, 3);
  EXPECT_EQ(h.game.gameState, StateTitle);
  h.PressFire();
  EXPECT_EQ(h.game.gameState, StatePlay);
}

TEST(Title, ChoosesTheLevelOfTheNewGame) {
  struct Case {
    const char* name;
    // One-based. SetStartLevel clamps the index to the editor's floor count, and
    // ChooseLevelOfNextGame then caps it at lastLevel_. For example, 9999 becomes index 9998, then
    // is capped at the last built-in level, index 9.
    int startLevel;  // as --level
    int levelReached;
    KeySet cursor;
    int levelIndex;
  };
  const Case cases[] = {
      {"Start begins the first level", 1, 4, kUp, 0},         {"Start begins the --level level", 7, 4, kUp, 6},
      {"--level beyond the table", 9999, 0, kUp, 9},          {"Continue begins the level reached", 1, 4, kDown, 4},
      {"a level reached beyond the table", 1, 100, kDown, 9}, {"a negative level reached", 1, -5, kDown, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(c.startLevel);
    // Stored as int8_t, as in the save record, so the negative case reaches ChooseLevelOfNextGame,
    // which clamps it to 0.
    h.game.progress.levelReached = std::int8_t(c.levelReached);
    // Up selects Start and Down selects Continue before the press that begins the game.
    h.Tick(c.cursor);
    h.PressFire();
    EXPECT_EQ(h.game.gameState, StatePlay);
    EXPECT_EQ(h.game.levelIndex, c.levelIndex);
    EXPECT_EQ(std::string(h.game.bannerText), "Level " + std::to_string(c.levelIndex + 1));
  }
}

// Five lives allow six falls: the sixth takes lives from 0 to -1, which is game over.
TEST(RoundFlow, FiveSpareLivesGiveSixAttempts) {
  Harness h;
  h.PressFire();
  for (int attempt = 1; attempt <= 6; ++attempt) {
    SCOPED_TRACE(attempt);
    ASSERT_EQ(h.game.gameState, StatePlay);
    FallOffTheLedge(h);
    EXPECT_EQ(h.game.lives, 5 - attempt);
    // The status line keeps the old count until the next start.
    const std::string status = "S-   00  P- " + std::to_string(6 - attempt);
    EXPECT_TRUE(h.ShowsTextCentred(19, status.c_str()));
    if (attempt < 6) {
      EXPECT_TRUE(h.ShowsText(7, 10, "Failed"));
      h.PressFire();
    }
  }
  EXPECT_EQ(h.game.lives, -1);
  h.Tick();
  // One tick after the last fall, the game-over screen replaces "Failed" and shows the high score,
  // still 0 (printed "00").
  EXPECT_TRUE(h.ShowsText(5, 9, "Game Over"));
  EXPECT_TRUE(h.ShowsTextCentred(11, "HS-00"));
  EXPECT_FALSE(h.ShowsText(7, 10, "Failed"));
  h.PressFire();
  EXPECT_EQ(h.game.gameState, StateTitle);
  // Pressing fire from game over arms the latch, so the fire still held on the next tick does not
  // start a game.
  EXPECT_TRUE(h.shell.fireLatch) << "the title waits for a fresh press";
  h.Tick(kFire);
  EXPECT_EQ(h.game.gameState, StateTitle);
}

TEST(RoundFlow, FireHeldThroughADeathDoesNotRestart) {
  Harness h;
  h.PressFire();
  // Pressed while falling, a tick before the death, and held on.
  ASSERT_TRUE(h.TickUntil(kLeft, 100, [&] { return h.game.playerY > 130; }));
  ASSERT_EQ(h.game.gameState, StatePlay);
  h.Tick(kLeft);
  // The latch is still clear when Fire goes down before the death.
  ASSERT_FALSE(h.shell.fireLatch);
  FallOffTheLedge(h, kFire);
  // Twenty more ticks of held Fire leave the round failed, because the press began before the
  // death.
  h.Tick(kFire, 20);
  EXPECT_EQ(h.game.gameState, StateFailed);
  h.PressFire();
  EXPECT_EQ(h.game.gameState, StatePlay);
  EXPECT_EQ(h.game.lives, 4);
  // x 20 is where the first level's player starts, so the same level restarted.
  EXPECT_EQ(h.game.playerX, 20) << "the same level again";
}

TEST(RoundFlow, TheRestartTickAlreadyPlays) {
  Harness h;
  h.PressFire();
  FallOffTheLedge(h);
  h.Tick();
  // Zeroing the timer first shows that the 19 after the press comes from the restart itself, not
  // from what was left earlier.
  h.game.bannerTimer = 0;
  h.Tick(kFire);
  EXPECT_EQ(h.game.gameState, StatePlay);
  EXPECT_EQ(h.game.bannerTimer, 19) << "the banner already counted this tick";
}

TEST(RoundFlow, LosingALifeBurstsThePlayerAndRecordsTheHighScore) {
  Harness h;
  h.PressFire();
  h.game.score = 40;
  h.game.progress.highScore = 25;
  // Row 9, column 2 puts a spike where the first tick's touches kill the player.
  h.game.cells[9 * kColumns + 2] = CellSpike;
  h.Tick();
  EXPECT_EQ(h.game.gameState, StateFailed);
  EXPECT_EQ(h.LiveFragments(), 8);
  EXPECT_TRUE(h.game.fragments[0].srcX < 5 && h.game.fragments[0].srcY < 5) << "cut from the standing figure";
  // Score 40 beats the stored 25, so losing the life raises the high score to 40.
  EXPECT_EQ(h.game.progress.highScore, 40);
  EXPECT_EQ(h.CuesPlayed("WA6.WAV"), 1);
  EXPECT_EQ(h.game.latchA, 1);
}

TEST(RoundFlow, ADeathAndAClearInOneTickCountAsADeath) {
  Harness h;
  h.PressFire();
  // Both flags are set by hand so the same tick sees a death and a clear.
  h.game.playerDead = 1;
  h.game.levelCleared = 1;
  h.Tick();
  EXPECT_EQ(h.game.gameState, StateFailed);
  EXPECT_EQ(h.game.lives, 4);
  // The death wins: a life is lost and the level index does not advance.
  EXPECT_EQ(h.game.levelIndex, 0);
  EXPECT_FALSE(h.ShowsText(7, 10, "Clear"));
}

TEST(RoundFlow, ClearingALevelLeadsToTheTitleOnContinue) {
  shell::Replay replay;
  ASSERT_TRUE(LoadReplayFile("level01.txt", replay));
  Harness h;
  RunReplay(h, replay);
  ASSERT_EQ(h.game.gameState, StateCleared);
  EXPECT_TRUE(h.ShowsText(7, 10, "Clear"));
  EXPECT_EQ(h.CuesPlayed("CLIA.WAV"), 1);
  // The clear advances to index 1 and raises levelReached to match. It also moves the title cursor
  // to Continue, which the title drawing at y 87 confirms.
  EXPECT_EQ(h.game.levelIndex, 1);
  EXPECT_EQ(h.game.progress.levelReached, 1);
  EXPECT_EQ(h.game.titleChoice, 1);
  EXPECT_GT(h.game.score, 0);
  EXPECT_EQ(h.game.progress.highScore, h.game.score);

  // Five idle ticks must leave every pixel of the 160-by-160 picture unchanged, so the cleared
  // state does not redraw it.
  const shell::Surface picture = h.shell.display;
  h.Tick(kNone, 5);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) ASSERT_EQ(h.shell.display.At(x, y), picture.At(x, y)) << "the clearing picture stays";

  h.PressFire();
  EXPECT_EQ(h.game.gameState, StateTitle);
  h.Tick();
  EXPECT_TRUE(h.ShowsTextCentred(1, "Level 2"));
  EXPECT_TRUE(ShowsPicture(h, 28, 87, sheet::kTitleArrowX, sheet::kTitleArrowY, 10, 10));
  h.PressFire();
  EXPECT_EQ(h.game.gameState, StatePlay);
  EXPECT_EQ(h.game.levelIndex, 1);
  EXPECT_STREQ(h.game.bannerText, "Level 2");
  // The title resets the score, so continuing to level 2 starts from 0.
  EXPECT_EQ(h.game.score, 0);
}

TEST(RoundFlow, ClearingTheTenthLevelLeadsToTheEnding) {
  shell::Replay replay;
  ASSERT_TRUE(LoadReplayFile("level10.txt", replay));
  // Start level 10 is index 9, the last built-in level, whose clear leads to the ending instead of
  // the title.
  Harness h(10);
  RunReplay(h, replay);
  ASSERT_EQ(h.game.gameState, StateEndingWait);
  EXPECT_EQ(h.game.levelIndex, 9);
  EXPECT_EQ(h.game.progress.levelReached, 0) << "the last clear raises nothing";
  EXPECT_TRUE(h.ShowsText(7, 10, "Clear"));

  // Fire held since the replay's end does not count. A release tick and then a press start the
  // ending.
  h.Tick(kFire, 3);
  EXPECT_EQ(h.game.gameState, StateEndingWait) << "the fire latch holds";
  h.Tick();
  h.Tick(kFire);
  ASSERT_EQ(h.game.gameState, StateEnding);
  EXPECT_EQ(h.game.endingTick, 1) << "the first ending tick ran at once";
  // At most one slot may stay taken after the pool is emptied for the birds.
  EXPECT_LE(h.TakenActors(), 1) << "the pool was emptied for the birds";

  struct Phase {
    int tick;
    std::vector<std::tuple<int, int, const char*>> texts;
  };
  const Phase phases[] = {
      {30, {{7, 9, "Great!"}, {5, 11, "All clear!"}}},
      {100, {{3, 9, "Thank you for"}, {3, 10, "your playing."}}},
      {170, {{7, 9, "The End"}, {6, 11, kCreditText}, {2, 17, "Push [E] to Edit"}}},
  };
  int birdsSeen = 0;
  for (const Phase& phase : phases) {
    // endingTick stops at 161, so the last phase's target of 170 is never reached and the loop
    // also stops at 161. Each tick, every taken actor must be a bird: kind 1 with a frame from 0
    // to 2.
    while (h.game.endingTick < phase.tick && h.game.endingTick != 161) {
      h.Tick();
      for (const Actor& a : h.game.actors) {
        if (a.kind == ActorNone) continue;
        ++birdsSeen;
        EXPECT_EQ(a.kind, 1);
        EXPECT_GE(a.frame, 0);
        EXPECT_LE(a.frame, 2);
      }
    }
    // Each phase's texts are checked once its tick is reached.
    for (const auto& [column, row, text] : phase.texts) EXPECT_TRUE(h.ShowsText(column, row, text)) << text;
  }
  EXPECT_GT(birdsSeen, 0);
  // Ten ticks of Fire neither move the counter past 161 nor leave the ending.
  h.Tick(kFire, 10);
  EXPECT_EQ(h.game.endingTick, 161);
  EXPECT_EQ(h.game.gameState, StateEnding) << "only F1 leaves the ending";
  h.Tick(KeyBit(shell::KeyF1));
  EXPECT_EQ(h.game.gameState, StateTitle);
}

// Sixteen columns by fifteen rows, with a solid row 12 under row 11. Decoding leaves itemsLeft at
// 1, and holding Right clears the floor.
constexpr std::string_view kShortFloor =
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
    "................\n"
    "..P.o.E.........\n"
    "################\n"
    "................\n"
    "................\n";

TEST(TestPlay, TheEditorsFloorIsPlayedAndItsClearRecordsNothing) {
  Harness h;
  h.Tick();
  h.PutFloor(3, Map(kShortFloor));
  h.game.progress.highScore = 0;
  h.game.StartTestPlay(3);
  EXPECT_TRUE(h.shell.testPlay);
  EXPECT_EQ(h.game.testFloor, 3);
  EXPECT_EQ(h.game.gameState, StatePlay);
  // The banner is testFloor + 1, so floor 3 reads "Level 4".
  EXPECT_STREQ(h.game.bannerText, "Level 4");
  EXPECT_EQ(h.game.itemsLeft, 1);
  ASSERT_TRUE(h.TickUntil(kRight, 60, [&] { return h.game.gameState == StateCleared; }));
  // A cleared test play moves testFloor to the next floor but leaves score records, levelReached
  // and levelIndex untouched. The score counts the one item as 1 (ten points).
  EXPECT_EQ(h.game.testFloor, 4);
  EXPECT_EQ(h.game.score, 1);
  EXPECT_EQ(h.game.progress.highScore, 0);
  EXPECT_EQ(h.game.progress.levelReached, 0);
  EXPECT_EQ(h.game.levelIndex, 0);
  // ShowTitle clears testPlay and arms the fire latch, and the cursor stays on Start.
  h.PressFire();
  EXPECT_EQ(h.game.gameState, StateTitle);
  EXPECT_FALSE(h.shell.testPlay);
  EXPECT_EQ(h.game.titleChoice, 0);
}

TEST(TestPlay, ARestartDecodesTheFloorAgainWithTheEditsMadeMeanwhile) {
  Harness h;
  auto floor = Map(kShortFloor);
  floor[12 * kColumns + 1] = CellEmpty;  // a hole to fall through on the left
  floor[12 * kColumns + 2] = CellEmpty;
  h.PutFloor(0, floor);
  h.game.StartTestPlay(0);
  h.game.score = 30;
  // With no keys held, the player drops through the hole at columns 1 and 2 within 40 ticks.
  ASSERT_TRUE(h.TickUntil(kNone, 40, [&] { return h.game.gameState == StateFailed; }));
  EXPECT_EQ(h.game.progress.highScore, 0) << "a test play records no high score";
  // Only the editor's floor bytes change, not game.cells. The restart decodes the floor again, so
  // the mended cell holds the player.
  h.floors[12 * kColumns + 2] = CellSolid;  // the editor mends it
  h.PressFire();
  EXPECT_EQ(h.game.gameState, StatePlay);
  EXPECT_EQ(h.game.lives, 4);
  // A test-play restart keeps the score and takes one life.
  EXPECT_EQ(h.game.score, 30);
  h.Tick(kNone, 20);
  EXPECT_EQ(h.game.gameState, StatePlay);
  // After 20 ticks the player is still playing, standing at y 110 on the mended floor.
  EXPECT_EQ(h.game.playerY, 110);
}

TEST(TestPlay, WithoutAFloorSetTheFloorIsEmpty) {
  Harness h;
  // With no floor set, the decoded level is all zeros and has no items.
  h.game.SetEditorFloors(nullptr);
  h.game.StartTestPlay(0);
  EXPECT_EQ(h.game.itemsLeft, 0);
  for (int at = 0; at < kCellsSize; ++at) EXPECT_EQ(h.game.cells[std::size_t(at)], 0);
  h.game.SetEditorFloors(h.floors.data());
  // Index 30 is past the set, so it decodes empty too. The banner still prints index + 1
  // unclamped, "Level 31".
  h.game.StartTestPlay(kEditorFloors);  // one past the set
  EXPECT_EQ(h.game.itemsLeft, 0);
  EXPECT_STREQ(h.game.bannerText, "Level 31");
}

}  // namespace
}  // namespace vormel::testing
