// The player step: walking, climbing, falling, the jump table and contacts.
#include <string>

#include "dinkett/core/tests/harness.h"

namespace dinkett::testing {
namespace {

// Plays the room, puts the box at (x, y) and lets one quiet tick release the
// start's latches.
void Ready(Harness& h, const Cells& cells, int x, int y, int facing) {
  h.Play(cells);
  h.Place(x, y, facing);
  h.Tick(kNone);
}

// phaseAfterFirstTick is 5 for a hop and 2 for a high jump. jumpDx is the x step of each jump
// tick: a hop of 5 goes 50→65 in three ticks, and a high jump of 3 goes 50→53→56 before it snaps
// to the column at 60.
struct JumpCase {
  const char* what;
  std::vector<Put> puts;
  std::string_view base;
  int x, y, facing;
  int phaseAfterFirstTick;  // 0 when no jump starts
  int jumpDx;
  int endX, endY;
};

// Each case reads the cells ahead and overhead from a boundary (x 50) or halfway (x 55). The cells
// pick hop, high jump, short hop, hop in place or no jump at all, and a cell beyond the playfield
// counts as a wall.
TEST(Jump, TheTableChoosesTheJumpAndWhereItEnds) {
  const JumpCase cases[] = {
      // From a column boundary, on the floor of row 14.
      {"hop over open cells", {}, kRoom, 50, 130, 1, 5, 5, 65, 130},
      {"hop with a ladder beyond", {{7, 13, 'H'}}, kRoom, 50, 130, 1, 5, 5, 65, 130},
      {"high jump onto a block", {{6, 13, 'X'}}, kRoom, 50, 130, 1, 2, 3, 60, 120},
      {"high jump onto a ladder", {{6, 13, 'H'}}, kRoom, 50, 130, 1, 2, 3, 60, 120},
      {"up and along onto a step", {{7, 13, 'X'}}, kRoom, 50, 130, 1, 2, 5, 65, 120},
      {"short hop before a wall", {{7, 13, 'X'}, {7, 12, 'X'}}, kRoom, 50, 130, 1, 5, 3, 60, 130},
      {"hop in place under an overhang", {{6, 13, 'X'}, {6, 12, 'X'}}, kRoom, 50, 130, 1, 5, 0, 50, 130},
      {"a ceiling spends the press", {{5, 12, 'X'}}, kRoom, 50, 130, 1, 0, 0, 50, 130},
      {"a ladder overhead lets it jump", {{5, 12, 'H'}}, kRoom, 50, 130, 1, 5, 5, 65, 130},
      {"hop left", {}, kRoom, 50, 130, -1, 5, -5, 35, 130},
      {"high jump left", {{4, 13, 'X'}}, kRoom, 50, 130, -1, 2, -3, 40, 120},
      // From halfway between two columns.
      {"halfway hop right", {}, kRoom, 55, 130, 1, 5, 5, 70, 130},
      {"halfway high jump right", {{7, 13, 'X'}}, kRoom, 55, 130, 1, 2, 5, 70, 120},
      {"halfway hop in place right", {{7, 13, 'X'}, {7, 12, 'X'}}, kRoom, 55, 130, 1, 5, 0, 55, 130},
      {"halfway ceiling right", {{6, 12, 'X'}}, kRoom, 55, 130, 1, 0, 0, 55, 130},
      {"halfway hop left", {}, kRoom, 55, 130, -1, 5, -5, 40, 130},
      {"halfway high jump left", {{4, 13, 'X'}}, kRoom, 55, 130, -1, 2, -5, 40, 120},
      {"halfway ceiling left", {{5, 12, 'X'}}, kRoom, 55, 130, -1, 0, 0, 55, 130},
      // At the playfield's own edges a cell beyond counts as a wall.
      {"right edge: hop in place", {}, kOpenField, 150, 140, 1, 5, 0, 150, 140},
      {"next to the right edge: short hop", {}, kOpenField, 140, 140, 1, 5, 3, 150, 140},
      {"halfway at the right edge", {}, kOpenField, 145, 140, 1, 5, 0, 145, 140},
      {"halfway at the left edge", {}, kOpenField, 5, 140, -1, 5, 0, 5, 140},
      {"left edge: hop in place", {}, kOpenField, 0, 140, -1, 5, 0, 0, 140},
      {"high jump to the top row stops at the top", {{5, 2, 'X'}, {6, 1, 'X'}}, kOpenField, 50, 10, 1, 2, 3, 60, 0},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    Ready(h, Room(c.puts, c.base), c.x, c.y, c.facing);
    // A case whose box would fall first would show a fall, not a jump, so it is stopped here.
    ASSERT_EQ(h.game.playerY, c.y) << "the box must stand before the jump";
    h.Tick(kA);
    EXPECT_EQ(h.game.jumpPhase, c.phaseAfterFirstTick);
    EXPECT_EQ(h.game.jumpDx, c.jumpDx);
    // The press is latched even when the jump is refused, so holding A cannot start another.
    EXPECT_TRUE(h.game.latchA);
    // Every kind of jump ends within three ticks in all, the pressing tick included.
    h.Tick(kNone, 2);
    EXPECT_EQ(h.game.jumpPhase, 0);
    EXPECT_EQ(h.game.playerX, c.endX);
    EXPECT_EQ(h.game.playerY, c.endY);
    h.Tick(kNone, 3);  // and it stays where it landed
    EXPECT_EQ(h.game.playerX, c.endX);
    EXPECT_EQ(h.game.playerY, c.endY);
  }
}

// The high jump onto the block at (6, 13) goes 3 right a tick, rising 7 and then 4 (130→123→119).
// The last tick snaps it down onto the block top at 120 and on column 60, and frameBase returns to
// 0.
TEST(Jump, AHighJumpLandsExactlyOnTopOfTheFirmCell) {
  Harness h;
  Ready(h, Room({{6, 13, 'B'}}), 50, 130, 1);
  const int expected[3][2] = {{53, 123}, {56, 119}, {60, 120}};  // 3, 3, 3 and the snap
  h.Tick(kA | kRight);
  for (int step = 0; step < 3; ++step) {
    if (step > 0) h.Tick(kRight);
    EXPECT_EQ(h.game.playerX, expected[step][0]) << "step " << step;
    EXPECT_EQ(h.game.playerY, expected[step][1]) << "step " << step;
  }
  EXPECT_EQ(h.game.jumpPhase, 0);
  EXPECT_EQ(h.game.frameBase, 0);
}

// A held A hops once, 50→65, and four more held ticks do nothing. Only a tick without A re-arms
// it.
TEST(Jump, HoldingAJumpsOnceAndACeilingStillNeedsARelease) {
  Harness h;
  Ready(h, Room({{3, 12, 'X'}}), 50, 130, 1);
  h.Tick(kA, 3);  // one hop
  EXPECT_EQ(h.game.playerX, 65);
  h.Tick(kA, 4);  // held: nothing more
  EXPECT_EQ(h.game.playerX, 65);
  EXPECT_EQ(h.game.jumpPhase, 0);
  h.Tick(kNone);
  h.Tick(kA);  // a fresh press jumps again
  EXPECT_NE(h.game.jumpPhase, 0);

  Harness under;
  // Under the ceiling at (3, 12), facing left from 30, the press is spent. Walking right two ticks
  // to 40 with A still held keeps the latch set, so there is still no jump out in the open.
  Ready(under, Room({{3, 12, 'X'}}), 30, 130, -1);
  under.Tick(kA);  // under the ceiling: spent
  EXPECT_EQ(under.game.jumpPhase, 0);
  under.Tick(kA | kRight, 2);  // walk out from under it, A still held
  under.Tick(kA);
  EXPECT_EQ(under.game.jumpPhase, 0);
  EXPECT_EQ(under.game.playerX, 40);
}

// B during the hop changes facing to -1, but jumpDx keeps its sign, so the hop still ends at 65.
TEST(Jump, BTurnsInTheAirWithoutChangingTheJumpsWay) {
  Harness h;
  Ready(h, Room({}), 50, 130, 1);
  h.Tick(kA);
  h.Tick(kB);
  EXPECT_EQ(h.game.facing, -1);
  h.Tick(kNone);
  EXPECT_EQ(h.game.playerX, 65);
  EXPECT_EQ(h.game.frameBase, 2);
}

struct LadderACase {
  const char* what;
  shell::KeySet keys;
  int climbDir;
  int dy;
  int facing;
};

// At y 95, halfway between rungs, A steps 5 in climbDir and clears latchA instead of jumping. Left
// or right adds a second step the same way, and sets facing. Down against climbDir -1 cancels the
// step, which gives 0.
TEST(Ladder, AHalfwayBetweenRungsKeepsClimbingTheLastWay) {
  const LadderACase cases[] = {
      {"A alone, last step up", kA, -1, -5, 1},
      {"A alone, last step down", kA, 1, 5, 1},
      {"up is ignored that tick", kA | kUp, -1, -5, 1},
      {"up is ignored going down too", kA | kUp, 1, 5, 1},
      {"right adds a second step", kA | kRight, -1, -10, 1},
      {"left adds a second step", kA | kLeft, 1, 10, -1},
      {"down adds a step down", kA | kDown, -1, 0, 1},
  };
  for (const LadderACase& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    std::vector<Put> ladder;
    // A ladder down column 5 from row 5 to row 13, so y 95 and the ten pixels either way are all
    // on it.
    for (int row = 5; row <= 13; ++row) ladder.push_back({5, row, 'H'});
    Ready(h, Room(ladder), 50, 95, 1);
    // Set after Ready, because the quiet tick in Ready could change it.
    h.game.climbDir = c.climbDir;
    h.Tick(c.keys);
    EXPECT_EQ(h.game.playerY, 95 + c.dy);
    EXPECT_EQ(h.game.playerX, 50);
    EXPECT_EQ(h.game.facing, c.facing);
    EXPECT_FALSE(h.game.latchA);
    EXPECT_EQ(h.game.jumpPhase, 0);
  }
}

// The top rung is row 11, and the wall in row 10 holds the climb at 110. While climbing up,
// climbDir is -1 and frameBase is 4. Down returns to 130, the floor of row 14, with climbDir 1.
TEST(Ladder, ClimbsUpAndDownAndStopsWhereTheLadderEnds) {
  Harness h;
  Ready(h, Room({{5, 11, 'H'}, {5, 12, 'H'}, {5, 13, 'H'}, {5, 10, 'X'}}), 50, 130, 1);
  h.Tick(kUp, 10);
  EXPECT_EQ(h.game.playerY, 110);  // the wall above the top rung stops it
  EXPECT_EQ(h.game.climbDir, -1);
  EXPECT_EQ(h.game.frameBase, 4);
  h.Tick(kDown, 10);
  EXPECT_EQ(h.game.playerY, 130);
  EXPECT_EQ(h.game.climbDir, 1);
}

struct FallCase {
  const char* what;
  std::vector<Put> puts;
  std::string_view base;
  int x, y;
  bool falls;
};

// At a boundary (x 50) the cells in column 5 are read. Halfway (x 55) both columns 5 and 6 are
// read. A firm cell or ladder below either cell holds. A ladder in the box's own cell holds only
// in the right-hand column. A pickup holds nothing.
TEST(Fall, WhatHoldsTheBoxUp) {
  const FallCase cases[] = {
      {"open below", {}, kRoom, 50, 100, true},
      {"a ladder below", {{5, 11, 'H'}}, kRoom, 50, 100, false},
      {"standing in a ladder cell", {{5, 10, 'H'}}, kRoom, 50, 100, false},
      {"a firm cell below", {{5, 11, 'X'}}, kRoom, 50, 100, false},
      {"a pickup below is open", {{5, 11, 'o'}}, kRoom, 50, 100, true},
      {"halfway, both cells below open", {}, kRoom, 55, 100, true},
      {"halfway, firm below the right-hand cell", {{6, 11, 'X'}}, kRoom, 55, 100, false},
      {"halfway, firm below the left-hand cell", {{5, 11, 'X'}}, kRoom, 55, 100, false},
      {"halfway, ladder below the left-hand cell", {{5, 11, 'H'}}, kRoom, 55, 100, false},
      {"halfway, the right-hand cell a ladder", {{6, 10, 'H'}}, kRoom, 55, 100, false},
      {"halfway, the left-hand cell a ladder does not hold", {{5, 10, 'H'}}, kRoom, 55, 100, true},
      {"in a lift that rests under a ceiling", {{5, 9, 'X'}, {5, 10, '^'}}, kRoom, 50, 100, false},
      {"halfway over that lift", {{5, 9, 'X'}, {5, 10, '^'}}, kRoom, 55, 100, false},
      {"the bottom row of an open field", {}, kOpenField, 50, 140, false},
  };
  for (const FallCase& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    h.Play(Room(c.puts, c.base));
    h.Place(c.x, c.y, 1);
    h.Tick(kNone);
    // One tick of falling is 5 pixels and shows frameBase 6.
    EXPECT_EQ(h.game.playerY, c.y + (c.falls ? 5 : 0));
    if (c.falls) {
      EXPECT_EQ(h.game.frameBase, 6);
    }
  }
}

// From x 50 facing right, the cell in column 6 decides the step. Open cells, decorations, up and
// down arms and ladders pass. Right and left arms, the hub, walls and 'I' stop the box at 50.
TEST(Walk, BlockingCellsStopAStepFromAColumnBoundary) {
  const struct {
    char symbol;
    bool passes;
  } cases[] = {{'.', true},  {'p', true},  {'U', true},  {'D', true},  {'H', true},
               {'R', false}, {'L', false}, {'O', false}, {'X', false}, {'I', false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("right cell '") + c.symbol + "'");
    Harness h;
    Ready(h, Room({{6, 13, c.symbol}}), 50, 130, 1);
    h.Tick(kRight);
    EXPECT_EQ(h.game.playerX, c.passes ? 55 : 50);
  }
}

// From 55 the step to 60 completes even with the wall in column 7. Only the next step, from a
// boundary, reads that wall and refuses. Halfway at 45, up or down completes the step toward
// facing: 40 when facing left, 50 when facing right, with y unchanged.
TEST(Walk, AStepBegunIsFinishedWithoutATestAndUpOrDownFinishIt) {
  Harness h;
  Ready(h, Room({{7, 13, 'X'}}), 55, 130, 1);
  h.Tick(kRight);
  EXPECT_EQ(h.game.playerX, 60);
  h.Tick(kRight);
  EXPECT_EQ(h.game.playerX, 60);  // now the wall is tested

  h.Place(45, 130, -1);
  h.Tick(kUp);
  EXPECT_EQ(h.game.playerX, 40);
  h.Place(45, 130, 1);
  h.Tick(kDown);
  EXPECT_EQ(h.game.playerX, 50);
  EXPECT_EQ(h.game.playerY, 130);
}

TEST(DrawPlayer, StandingStillShowsTheSecondPictureOneTickInFour) {
  Harness h;
  Ready(h, Room({}), 50, 130, 1);
  int second = 0;
  for (int tick = 0; tick < 8; ++tick) {
    h.Tick(kNone);
    bool isSecond = true;
    // Compares the player's cell on the display with the sheet picture at x 10, the second one.
    // Out of eight quiet ticks, exactly two match.
    for (int y = 0; y < kCellSize; ++y)
      for (int x = 0; x < kCellSize; ++x)
        isSecond = isSecond && h.shell.display.At(50 + x, 130 + y) == h.shell.sheet.At(10 + x, y);
    second += isSecond;
  }
  EXPECT_EQ(second, 2);
}

TEST(Contacts, PickupsAreCollectedByAnyOverlap) {
  Harness h;
  // Three: the two puts and one more that the base room holds.
  Ready(h, Room({{6, 13, 'o'}, {8, 12, 'o'}}), 50, 130, 1);
  EXPECT_EQ(h.game.pickupsLeft, 3);
  // The step to 55 overlaps the pickup in column 6. The quiet tick's contacts empty its cell,
  // count it off, play TAK.WAV and clear it from the backdrop.
  h.Tick(kRight);  // halfway onto it: the next contacts take it
  h.Tick(kNone);
  EXPECT_EQ(h.Code(6, 13), TileEmpty);
  EXPECT_EQ(h.game.pickupsLeft, 2);
  EXPECT_EQ(h.CuesPlayed("TAK.WAV"), 1);
  EXPECT_FALSE(h.Lit(h.shell.backdrop, 60, 130));
}

// At x 55 the box only half covers the lift cell at (6, 13), and nothing happens. At x 60 the cell
// is emptied into actor slot 0 as a lift, JUMPING.WAV plays, and lift and player rise 130→125 in
// the same tick.
TEST(Contacts, OnlyAnExactStepOntoALiftAtRestStartsIt) {
  Harness h;
  Ready(h, Room({{6, 13, '_'}, {6, 5, 'X'}}), 50, 130, 1);
  h.Tick(kRight);  // halfway over it: nothing
  h.Tick(kNone);
  EXPECT_EQ(h.Code(6, 13), TileLift);
  EXPECT_EQ(h.CuesPlayed("JUMPING.WAV"), 0);
  h.Tick(kRight);  // exactly on it
  h.Tick(kNone);
  EXPECT_EQ(h.Code(6, 13), TileEmpty);
  EXPECT_EQ(h.game.actors[0].kind, ActorLift);
  EXPECT_EQ(h.CuesPlayed("JUMPING.WAV"), 1);
  EXPECT_EQ(h.game.actors[0].y, 125);  // it rose in the same tick, and the player with it
  EXPECT_EQ(h.game.playerY, 125);
}

}  // namespace
}  // namespace dinkett::testing
