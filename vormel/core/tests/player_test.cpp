// The player: walking, jumping, springs, touching cells, ice, crumbling
// blocks, falling out and its picture.
#include <vector>

#include "vormel/core/sheet_layout.h"
#include "vormel_fixture.h"

namespace vormel::testing {
namespace {

// A long floor with the player standing on it at (70, 110).
constexpr std::string_view kFloor =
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
    ".......P........\n"
    "################\n"
    "................\n"
    "................\n";

// The x (or y) change of each tick while the keys of the script are held.
std::vector<int> Deltas(Harness& h, const std::vector<KeySet>& script, bool vertical) {
  // Each entry is the position after one tick minus the position before it, one per script entry
  // and in order, so in the vertical case -7 means seven pixels up.
  std::vector<int> deltas;
  for (KeySet keys : script) {
    const int before = vertical ? h.game.playerY : h.game.playerX;
    h.Tick(keys);
    deltas.push_back((vertical ? h.game.playerY : h.game.playerX) - before);
  }
  return deltas;
}

// In all three cases a held key moves one pixel less than walkSpeed (5 gives 4, 8 gives 7). After
// release the step shrinks by one each tick until it reaches 0. With walkSpeed 8 that slide is
// still running on the tenth tick.
TEST(PlayerMoves, WalkingAndSliding) {
  struct Case {
    const char* name;
    KeySet keys;
    int walkSpeed;
    std::vector<int> deltas;  // 5 ticks held, then 5 released
  };
  const Case cases[] = {
      {"right", kRight, 5, {4, 4, 4, 4, 4, 3, 2, 1, 0, 0}},
      {"left", kLeft, 5, {-4, -4, -4, -4, -4, -3, -2, -1, 0, 0}},
      {"right after the speed gem", kRight, 8, {7, 7, 7, 7, 7, 6, 5, 4, 3, 2}},
  };
  for (const Case& c : cases) {
    Harness h;
    h.PlayMap(kFloor);
    // Setting walkSpeed directly gives the speed-gem case without putting a gem cell in the map.
    h.game.walkSpeed = c.walkSpeed;
    std::vector<KeySet> script(5, c.keys);
    // Growing the five held ticks to ten fills the new entries with kNone, which gives the
    // released half of the table.
    script.resize(10, kNone);
    EXPECT_EQ(Deltas(h, script, false), c.deltas) << c.name;
    // The floor at row 12 holds the ten-pixel-tall player at y 110, so walking never changes its
    // height.
    EXPECT_EQ(h.game.playerY, 110) << c.name;
  }
}

// Worked: after three held ticks at speed 8, the release slide is 6+5+4+3+2+1 = 21 pixels. Ten
// released ticks are enough for it to reach 0.
TEST(PlayerMoves, SlidingAfterTheSpeedGemCoversTwentyOnePixels) {
  Harness h;
  h.PlayMap(kFloor);
  h.game.walkSpeed = 8;
  h.Tick(kLeft, 3);
  // The position is read at the moment of release, so only the slide is measured.
  const int released = h.game.playerX;
  h.Tick(kNone, 10);
  EXPECT_EQ(released - h.game.playerX, 21);
}

// Vertical speed starts at -7 and grows by one each tick. That gives 7+6+5+4+3+2+1 = 28 up, one
// still tick at the top, then 1+2+...+7 = 28 down. The sum is zero, so the player lands back at
// 110 with the speed cleared.
TEST(PlayerMoves, AJumpFromRestRisesTwentyEightPixelsOverSevenTicks) {
  Harness h;
  h.PlayMap(kFloor);
  h.Tick();  // lets go of the latch the level start sets
  std::vector<KeySet> script{kJump};
  script.resize(16, kNone);
  EXPECT_EQ(Deltas(h, script, true), (std::vector<int>{-7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 0}));
  EXPECT_EQ(h.game.playerY, 110);
  EXPECT_EQ(h.game.playerVY, 0);
}

// Five held ticks leave y at 110. One tick with no keys clears the latch, and the next jump moves
// 7 up (110 to 103), the same first step as an ordinary jump.
TEST(PlayerMoves, HoldingJumpRightAfterTheLevelStartDoesNothingUntilReleased) {
  Harness h;
  h.PlayMap(kFloor);
  h.Tick(kJump, 5);
  EXPECT_EQ(h.game.playerY, 110);
  h.Tick();
  h.Tick(kJump);
  // 103 is 110 minus the jump's starting speed of 7.
  EXPECT_EQ(h.game.playerY, 103);
}

TEST(PlayerMoves, ASpringThrowsSixtySixPixelsOverElevenTicks) {
  Harness h;
  h.PlayMap(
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
      ".....P..........\n"
      ".....s..........\n"
      "################\n"
      "................\n"
      "................\n");
  // The player begins one row above the spring at row 11 and falls. Waiting until y passes 100
  // ensures it has reached the spring cell before the throw is measured.
  ASSERT_TRUE(h.TickUntil(kNone, 10, [&] { return h.game.playerY > 100; }));
  const int before = h.game.playerY;  // falling into the spring cell
  std::vector<int> path;
  for (int i = 0; i < 12; ++i) {
    h.Tick();
    // path holds the total height gained since the captured position, not per-tick steps. The
    // steps 11, 10, 9 and so on down to 0 add up to 66.
    path.push_back(before - h.game.playerY);
  }
  EXPECT_EQ(path, (std::vector<int>{11, 21, 30, 38, 45, 51, 56, 60, 63, 65, 66, 66}));
}

// Falling from y 0, the speed grows 0 to 10 and then holds: 55 pixels in eleven ticks, then 6×10 =
// 60 to reach 115. The last step is cut to 5, so the player rests at 120, ten pixels above the
// block's top at 130.
TEST(PlayerMoves, FallingSpeedsUpToTenAndLandsOnAThinBlock) {
  Harness h;
  h.PlayMap(
      ".....P..........\n"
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
      "................\n"
      ".....#..........\n"
      "................\n");
  EXPECT_EQ(Deltas(h, std::vector<KeySet>(19, kNone), true),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10, 10, 5, 0}));
  EXPECT_EQ(h.game.playerY, 120);
}

TEST(PlayerMoves, AJumpOnFirmGroundReplacesTheSpringsThrow) {
  Harness h;
  h.PlayMap(kFloor);
  // An empty tick releases the level-start jump latch, so the kJump that follows is honoured.
  h.Tick();
  h.game.cells[11 * kColumns + 7] = CellSpring;  // in the player's own cell, over the floor
  // The jump test runs after the spring and replaces its throw; a tick
  // later the player still overlaps the spring, which throws again.
  EXPECT_EQ(Deltas(h, {kJump, kNone}, true), (std::vector<int>{-7, -11}));
}

// The block at (7, 9) spans y 90 to 99, right above the jump path. The block at (10, 11) sits on
// the walking path.
TEST(PlayerMoves, BlocksHoldFromAboveAndStopFromBelowButNotSideways) {
  Harness h;
  h.PlayMap(
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      ".......#........\n"
      "................\n"
      ".......P..#.....\n"
      "################\n"
      "................\n"
      "................\n");
  // This empty tick releases the level-start latch.
  h.Tick();
  h.Tick(kJump);  // the block two rows up stops the jump
  h.Tick(kNone, 2);
  // The jump is held at y 100, just below the block's bottom row at 99. vy is already 1, so the
  // rise has ended and the fall begun.
  EXPECT_EQ(h.game.playerY, 100);
  EXPECT_EQ(h.game.playerVY, 1);
  h.Tick(kNone, 12);
  EXPECT_EQ(h.game.playerY, 110);
  // At the default speed each tick moves 4, and ten ticks take x from 70 to 110. The block at
  // column 10 (x 100 to 109) is passed through and does not stop the walk.
  h.Tick(kRight, 10);  // walks through the block at (10, 11)
  EXPECT_EQ(h.game.playerX, 110);
  EXPECT_EQ(h.game.playerY, 110);
}

// Thirty ticks at 4 pixels would pass x 0, and sixty ticks would pass the right edge. Both are
// clamped: at 0, and at 150 for the ten-pixel-wide player on a 160-pixel screen.
TEST(PlayerMoves, TheScreenEdgesStopThePlayer) {
  Harness h;
  h.PlayMap(kFloor);
  h.Tick(kLeft, 30);
  EXPECT_EQ(h.game.playerX, 0);
  h.Tick(kRight, 60);
  EXPECT_EQ(h.game.playerX, 150);
  // From y 5 a speed of -7 would give -2. The top edge clamps y to 0 and zeroes the speed.
  h.game.playerY = 5;
  h.game.playerVY = -7;
  h.Tick();
  EXPECT_EQ(h.game.playerY, 0);
  EXPECT_EQ(h.game.playerVY, 0);
}

// Nothing lies under the player at (2, 8), so it falls through the bottom row.
TEST(PlayerMoves, FallingOutOfThePlayfieldCostsALife) {
  Harness h;
  h.PlayMap(
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "..P.............\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "...........E....\n");
  ASSERT_TRUE(h.TickUntil(kNone, 40, [&] { return h.game.playerDead != 0; }));
  // 150 is where the status band begins, the same rows the picture test checks.
  EXPECT_GT(h.game.playerY, 149);
  EXPECT_EQ(h.game.gameState, StateFailed);
  // Every level starts with 5 lives, as the replay test also expects, so one fall leaves 4.
  EXPECT_EQ(h.game.lives, 4);
  EXPECT_EQ(h.LiveFragments(), 0) << "no burst below the playfield";
  EXPECT_EQ(h.CuesPlayed("WA6.WAV"), 1);
  EXPECT_TRUE(h.ShowsText(7, 10, "Failed"));
}

// The table puts one code beside the player's start. Moving the player to x 80 makes the
// ten-by-ten player cover exactly cell (8, 11), so a single tick touches only that code.
TEST(TouchingCells, EachCodeDoesItsOwnThing) {
  // The code lies at (8, 11), beside the player, who is put into it.
  struct Case {
    const char* name;
    int code;
    // Captureless lambdas convert to this plain function pointer. Each check therefore gets the
    // harness as its argument instead of capturing it.
    void (*check)(const Harness& h);
  };
  const Case cases[] = {
      {"ring", CellItem,
       [](const Harness& h) {
         // The ring is the map's only one, so collecting it gives score 1, combo 1 and a popup of
         // 1, and leaves no rings.
         EXPECT_EQ(h.game.score, 1);
         EXPECT_EQ(h.game.combo, 1);
         EXPECT_EQ(h.game.itemsLeft, 0);
         EXPECT_EQ(h.Cell(8, 11), CellEmpty);
         EXPECT_TRUE(h.BackdropBlack(8, 11));
         EXPECT_EQ(h.game.popups[0].value, 1);
         EXPECT_EQ(h.CuesPlayed("TAK.WAV"), 1);
       }},
      {"spike ball", CellSpike, [](const Harness& h) { EXPECT_EQ(h.game.gameState, StateFailed); }},
      {"closed exit", CellExit,
       [](const Harness& h) {
         // The open-exit test shows the door needs four ticks to open. After this single tick it
         // is still shut, so touching it neither clears the level nor leaves play.
         EXPECT_EQ(h.game.levelCleared, 0);
         EXPECT_EQ(h.game.gameState, StatePlay);
       }},
      {"spring", CellSpring, [](const Harness& h) { EXPECT_EQ(h.game.playerY, 110 - 11); }},
      {"balloon", CellBalloon,
       [](const Harness& h) {
         EXPECT_EQ(h.Cell(8, 11), CellEmpty);
         EXPECT_TRUE(h.BackdropBlack(8, 11));
         // The balloon cell is emptied and becomes an actor at the cell's x, two pixels above the
         // player's y.
         EXPECT_EQ(h.game.actors[0].kind, ActorBalloon);
         EXPECT_EQ(h.game.actors[0].x, 80);
         EXPECT_EQ(h.game.actors[0].y, 110 - 2);
       }},
      {"gun", CellGun,
       [](const Harness& h) {
         EXPECT_EQ(h.game.bullets[0].active, 1);
         EXPECT_EQ(h.game.bullets[0].dir, 1);
         EXPECT_EQ(h.game.bullets[0].x, 84 + 7);
         EXPECT_EQ(h.game.bullets[0].y, 114);
         EXPECT_EQ(h.game.warpCooldown, 7);
       }},
      {"speed gem", CellSpeed,
       [](const Harness& h) {
         EXPECT_EQ(h.game.walkSpeed, 8);
         EXPECT_EQ(h.Cell(8, 11), CellEmpty);
         EXPECT_TRUE(h.BackdropBlack(8, 11));
         EXPECT_EQ(h.CuesPlayed("FALL.WAV"), 1);
       }},
      {"air jump shoe", CellAirJump,
       [](const Harness& h) {
         EXPECT_EQ(h.game.canAirJump, 1);
         EXPECT_EQ(h.Cell(8, 11), CellEmpty);
         EXPECT_EQ(h.CuesPlayed("JUMPING.WAV"), 1);
       }},
      {"bomb", CellBomb,
       [](const Harness& h) {
         EXPECT_EQ(h.game.bombTimer, 1);  // its first tick ran already
         EXPECT_EQ(h.Cell(8, 11), CellEmpty);
         EXPECT_EQ(h.CuesPlayed("BOM3.WAV"), 1);
       }},
      {"burst", CellBurst,
       [](const Harness& h) {
         // A burst empties its own cell and puts rings on its four diagonal neighbours. This
         // includes (7, 12) and (9, 12), which were floor blocks, and the four new rings are
         // counted in itemsLeft.
         EXPECT_EQ(h.Cell(8, 11), CellEmpty);
         EXPECT_EQ(h.Cell(7, 10), CellItem);
         EXPECT_EQ(h.Cell(9, 10), CellItem);
         EXPECT_EQ(h.Cell(7, 12), CellItem) << "over the floor block";
         EXPECT_EQ(h.Cell(9, 12), CellItem);
         EXPECT_TRUE(h.BackdropShows(7, 12, CellPictureX(CellItem), CellPictureY(CellItem)));
         EXPECT_EQ(h.game.itemsLeft, 4);
         EXPECT_EQ(h.CuesPlayed("KACH.WAV"), 1);
       }},
      {"cross", 13,
       [](const Harness& h) {
         EXPECT_EQ(h.Cell(8, 11), 13);
         EXPECT_EQ(h.game.playerY, 110);
         EXPECT_EQ(h.game.gameState, StatePlay);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    // The map is edited before play starts, through PutFloor and StartTestPlay, instead of
    // PlayMap. The code is then part of the level from the start, as the burst's ring count needs.
    auto level = Map(kFloor);
    // kFloor has 16 columns, so 11×16+8 = 184 is column 8 of row 11, right of the player's start
    // cell (7, 11).
    level[11 * kColumns + 8] = std::uint8_t(c.code);
    h.PutFloor(0, level);
    h.game.StartTestPlay(0);
    h.game.playerX = 80;
    // Cues from the level start are dropped, so CuesPlayed counts only the touch.
    h.platform.played.clear();
    h.Tick();
    c.check(h);
  }
}

// The single burst at (0, 0) makes itemsLeft 4 at the start, so each burst counts its four rings
// when the level loads.
TEST(TouchingCells, ABurstBesideTheBorderLosesTheRingsItCannotPlace) {
  Harness h;
  h.PlayMap(
      "+...............\n"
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
      ".......P........\n"
      "################\n"
      "................\n"
      "................\n");
  ASSERT_EQ(h.game.itemsLeft, 4);
  // At (0, 0) three of the burst's diagonals lie outside the grid. Only (1, 1) can take a ring.
  h.game.playerX = 0;
  h.game.playerY = 0;
  h.Tick();
  EXPECT_EQ(h.Cell(1, 1), CellItem);
  int rings = 0;
  // Every cell of the level is counted, so a ring that wrapped onto another row would show up
  // here.
  for (int at = 0; at < kLevelBytes; ++at) rings += h.game.cells[std::size_t(at)] == CellItem;
  EXPECT_EQ(rings, 1);
  EXPECT_EQ(h.game.itemsLeft, 4) << "three counted rings never appear: the door stays shut";
}

// With no rings in the map, the exit starts opening as soon as play begins.
TEST(TouchingCells, TheOpenExitClearsTheLevel) {
  Harness h;
  h.PlayMap(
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
      ".......PE.......\n"
      "################\n"
      "................\n"
      "................\n");
  h.platform.played.clear();
  h.Tick(kNone, 4);  // the door opens over four ticks
  EXPECT_EQ(h.game.exitFrame, 4);
  EXPECT_EQ(h.CuesPlayed("STA.WAV"), 1);
  // After four ticks the backdrop at the door cell shows the sheet's door picture at x 30.
  EXPECT_TRUE(h.BackdropShows(8, 11, 30, sheet::kDoorY));
  // The first step moves x from 70 to 74. Touches are checked before that step, so the door cell
  // is only overlapped from the next tick on.
  h.Tick(kRight);
  EXPECT_EQ(h.game.levelCleared, 0) << "the touch comes before the step";
  h.Tick(kRight);
  EXPECT_EQ(h.game.levelCleared, 1);
  // The clearing touch sets x to 80, the door cell's left edge, whatever the walk had reached.
  EXPECT_EQ(h.game.playerX, 80) << "snapped into the doorway";
  EXPECT_EQ(h.game.gameState, StateCleared);
}

TEST(TouchingCells, AWarpMovesTheCellsTheRestOfTheTouchesLookAt) {
  // The player overlaps four cells; the first is a warp, so the other three
  // touches look around its partner, in order.
  Harness h;
  // Warps sit at (4, 3) and (4, 9). Each has rings to its right, below and below-right, which
  // makes six rings.
  h.PlayMap(
      "................\n"
      "................\n"
      "................\n"
      "....|o..........\n"
      "....oo..........\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "....|o..........\n"
      "....oo..........\n"
      "................\n"
      "...........E....\n"
      "################\n"
      "..P.............\n");
  ASSERT_EQ(h.game.itemsLeft, 6);
  // At (45, 95) the player covers columns 4 and 5 of rows 9 and 10. The first of these four cells
  // is the lower warp.
  h.game.playerX = 45;
  h.game.playerY = 95;
  h.Tick();
  // Only the three rings around the upper warp are taken. The three beside the lower warp stay.
  EXPECT_EQ(h.game.itemsLeft, 3);
  EXPECT_EQ(h.Cell(5, 3), CellEmpty);
  EXPECT_EQ(h.Cell(4, 4), CellEmpty);
  EXPECT_EQ(h.Cell(5, 4), CellEmpty);
  EXPECT_EQ(h.Cell(5, 9), CellItem);
  EXPECT_EQ(h.Cell(4, 10), CellItem);
  EXPECT_EQ(h.Cell(5, 10), CellItem);
  // The chain shows the order: right, below, below-right.
  EXPECT_EQ(h.game.popups[0].value, 1);
  EXPECT_EQ(h.game.popups[0].x, 50);
  EXPECT_EQ(h.game.popups[1].value, 2);
  EXPECT_EQ(h.game.popups[1].x, 40);
  EXPECT_EQ(h.game.popups[2].value, 3);
  EXPECT_EQ(h.game.popups[2].x, 50);
  // touchBase now points at the partner: 3×16+4 = 52.
  EXPECT_EQ(h.game.touchBase, 3 * kColumns + 4);
  EXPECT_EQ(h.game.warpCooldown, 19);
  EXPECT_EQ(h.game.actors[0].kind, ActorFlashV);
  EXPECT_EQ(h.game.actors[1].kind, ActorFlashV);
  // The second flash is at y 30, the top of row 3, where the partner warp lies.
  EXPECT_EQ(h.game.actors[1].y, 30);
  EXPECT_EQ(h.CuesPlayed("EG.WAV"), 1);
}

TEST(TouchingCells, AfterAWarpToTheRightEdgeTheCellBeyondCountsAsEmpty) {
  // The touch right of the partner in column 15 lies outside the grid; it
  // must not reach the first cell of the next row.
  Harness h;
  // The warps at (2, 5) and (15, 5) are partners. The ring at (0, 6) is at index 6×16+0 = 96, the
  // same index that 5×16+16 would reach.
  h.PlayMap(
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "..-............-\n"
      "o...............\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      ".......P........\n"
      "################\n"
      "................\n"
      "................\n");
  // At (25, 50) the player covers columns 2 and 3 of row 5 only. Its first touch is the warp at
  // column 2.
  h.game.playerX = 25;
  h.game.playerY = 50;
  h.Tick();
  EXPECT_EQ(h.game.touchBase, 5 * kColumns + 15);
  EXPECT_EQ(h.Cell(0, 6), CellItem);
  EXPECT_EQ(h.game.itemsLeft, 1);
  // The ring stays and nothing is scored, so the touch beyond column 15 found nothing.
  EXPECT_EQ(h.game.score, 0);
}

TEST(TouchingCells, WarpsWaitTwentyTicksBeforeSendingThePlayerBack) {
  Harness h;
  h.PlayMap(
      "................\n"
      "................\n"
      "....|...........\n"
      "....#...........\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "....P...........\n"
      "....|...........\n"
      "....#...........\n"
      "................\n"
      "...........E....\n"
      "################\n"
      "................\n");
  // The block at (4, 3) holds the player up at y 20 after the warp, so the height alone shows
  // which warp it is at.
  h.game.playerY = 90;  // standing in the lower warp
  h.Tick();
  // One tick moves the player from row 9 to the upper warp at y 20.
  EXPECT_EQ(h.game.playerY, 20);
  h.Tick(kNone, 18);
  EXPECT_EQ(h.game.playerY, 20);
  h.Tick();
  EXPECT_EQ(h.game.playerY, 20) << "the cooldown reached 0 during this tick";
  // This is the twenty-first tick after the warp. The cooldown is now 0 when the touch runs, so
  // the upper warp sends the player back to y 90.
  h.Tick();
  EXPECT_EQ(h.game.playerY, 90);
}

TEST(TouchingCells, ALoneWarpOnlySparkles) {
  Harness h;
  h.PlayMap(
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
      "....-..P........\n"
      "################\n"
      "................\n"
      "................\n");
  // x 40 puts the player exactly on the lone warp cell at column 4.
  h.game.playerX = 40;
  h.Tick(kNone, 3);
  EXPECT_EQ(h.game.playerX, 40);
  // With no partner, the warp leaves the cooldown at 0, so the same warp is touched again on each
  // tick.
  EXPECT_EQ(h.game.warpCooldown, 0);
  EXPECT_EQ(h.game.actors[0].kind, ActorFlashH);
  EXPECT_EQ(h.game.actors[2].kind, ActorFlashH) << "one more each tick";
  EXPECT_EQ(h.CuesPlayed("EG.WAV"), 0);
}

// Three ticks give each case a nudge of one pixel per tick. Frame 0 faces right and frame 4 faces
// left.
TEST(TouchingCells, IceNudgesTheWayThePlayerFaces) {
  // Stone under columns 0-3 and 11-15, ice under 4-10.
  constexpr std::string_view kIce =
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
      "P...............\n"
      "####~~~~~~~#####\n"
      "................\n"
      "................\n";
  struct Case {
    const char* name;
    int x, frame, expectedX;
  };
  // The two stone cases show the sides are not treated alike. Ice starting at x 40 moves a player
  // at x 30, but ice ending at x 109 leaves a player at x 110 alone.
  const Case cases[] = {
      {"on ice facing right", 70, 0, 73},
      {"on ice facing left", 70, 4, 67},
      {"on stone, ice to the right", 30, 0, 33},
      {"on stone, ice to the left", 110, 4, 110},
      {"on stone only", 130, 0, 130},
  };
  for (const Case& c : cases) {
    Harness h;
    h.PlayMap(kIce);
    h.game.playerX = c.x;
    h.game.playerY = 110;
    h.game.playerFrame = c.frame;
    h.Tick(kNone, 3);
    EXPECT_EQ(h.game.playerX, c.expectedX) << c.name;
  }
}

// The player starts on the crumble block at (5, 11). Nothing else is under it until the floor at
// row 14.
TEST(TouchingCells, CrumbleBlocksCrackThenGo) {
  Harness h;
  h.PlayMap(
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
      ".....P..........\n"
      ".....%..........\n"
      "................\n"
      "...........E....\n"
      "################\n");
  h.Tick();
  // The first tick standing on the block turns it into CellCracked. The backdrop picture is not
  // changed.
  EXPECT_EQ(h.Cell(5, 11), CellCracked);
  EXPECT_TRUE(h.BackdropShows(5, 11, CellPictureX(CellCrumble), CellPictureY(CellCrumble))) << "looks the same";
  h.Tick();
  EXPECT_EQ(h.Cell(5, 11), CellEmpty);
  EXPECT_TRUE(h.BackdropBlack(5, 11));
  // The block is gone at the end of the second tick, but the player is still at 100. The fall only
  // shows in later ticks.
  EXPECT_EQ(h.game.playerY, 100);
  h.Tick(kNone, 2);
  EXPECT_GT(h.game.playerY, 100);
}

// The player jumps off the block one tick after cracking it.
TEST(TouchingCells, ACrackedBlockLeftByAShortStandGoesAtTheNextLanding) {
  Harness h;
  h.PlayMap(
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
      ".....P..........\n"
      ".....%..........\n"
      "................\n"
      "...........E....\n"
      "################\n");
  h.Tick();  // lands: cracked
  h.Tick(kJump);
  // Leaving the block keeps it cracked instead of removing it.
  EXPECT_EQ(h.Cell(5, 11), CellCracked);
  ASSERT_TRUE(h.TickUntil(kNone, 30, [&] { return h.game.playerY == 100 && h.game.playerVY == 0; }));
  // Landing back on the cracked block removes it in that tick.
  EXPECT_EQ(h.Cell(5, 11), CellEmpty);
  h.Tick(kNone, 2);
  EXPECT_GT(h.game.playerY, 100);
}

// Bricks at (8, 11) let the player walk into them, so the picture is drawn over a non-black
// backdrop.
TEST(PlayerPicture, DrawnThroughItsMaskAndCutAtTheStatusBand) {
  Harness h;
  h.PlayMap(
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
      ".......P=.......\n"
      "################\n"
      "................\n"
      "................\n");
  // Three walking ticks at 4 pixels take x from 70 to 82.
  h.Tick(kRight, 3);  // standing inside the bricks: x = 82
  const int px = h.game.playerX, py = h.game.playerY, frame = h.game.playerFrame;
  ASSERT_EQ(py, 110);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      // The frame picks a ten-pixel-wide column of the sheet. Mask and picture rows lie at
      // different sheet heights.
      const std::uint32_t mask = h.shell.sheet.At(10 * frame + x, sheet::kPlayerMaskY + y);
      const std::uint32_t picture = h.shell.sheet.At(10 * frame + x, sheet::kPlayerY + y);
      const std::uint32_t behind = h.shell.backdrop.At(px + x, py + y);
      // Each display pixel is the backdrop ANDed with the mask and then XORed with the picture.
      ASSERT_EQ(h.shell.display.At(px + x, py + y), (behind & mask) ^ picture) << x << "," << y;
    }
  }

  // Falling past the bottom: the status band stays as the status line drew it.
  h.game.cells[12 * kColumns + 8] = CellEmpty;
  h.game.cells[12 * kColumns + 9] = CellEmpty;
  h.game.cells[12 * kColumns + 7] = CellEmpty;
  h.Tick();
  // This display is the reference for rows 150 to 159. It is taken while the player is still far
  // above them.
  shell::Surface band = h.shell.display;
  ASSERT_TRUE(h.TickUntil(kNone, 20, [&] { return h.game.playerY > 140; }));
  // Between y 141 and 149 the player's ten rows reach into the band, so any drawing there would
  // change the compared pixels.
  ASSERT_LT(h.game.playerY, 150);
  for (int y = 150; y < 160; ++y)
    for (int x = 0; x < 160; ++x) ASSERT_EQ(h.shell.display.At(x, y), band.At(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace vormel::testing
