// Turnstiles, lifts, mines and fragments.
#include <string>

#include "dinkett/core/tests/harness.h"

namespace dinkett::testing {
namespace {

// A turnstile with its hub at column 7, row 12: arms up (7,11) and right
// (8,12). The player walks along row 11 on the floor of row 12.
std::vector<Put> Turnstile(bool leftCellOpen) {
  // Builds the floor first and then puts the hub and right arm on two of its cells in row 12, so
  // the arms sit in a solid row with only the up arm above it.
  std::vector<Put> puts;
  for (int column = 1; column <= 14; ++column) puts.push_back({column, 12, 'X'});
  puts.push_back({7, 12, 'O'});
  puts.push_back({8, 12, 'R'});
  puts.push_back({7, 11, 'U'});
  // The anticlockwise turn lands the left arm at (6, 12), so that floor cell is opened for it; the
  // clockwise cases keep it solid.
  if (leftCellOpen) puts.push_back({6, 12, '.'});
  return puts;
}

// Takes the base list by value, so every case appends its extra puts to a copy of its own.
std::vector<Put> With(std::vector<Put> puts, std::initializer_list<Put> more) {
  puts.insert(puts.end(), more);
  return puts;
}

// From x 60 facing right, one step reaches 65. The quiet tick finishes the step to 70, where the
// push happens: the arms lift out, the EG.WAV cue plays once, and a slide of the player starts.
TEST(Turnstile, PushedClockwiseArmsUpAndRightBecomeRightAndDown) {
  Harness h;
  h.Play(Room(Turnstile(false)));
  h.Place(60, 110, 1);
  h.Tick(kRight);
  EXPECT_EQ(h.game.playerX, 65);
  h.Tick(kNone);  // the push: both arms leave their cells, the slide begins
  EXPECT_EQ(h.CuesPlayed("EG.WAV"), 1);
  EXPECT_EQ(h.game.playerX, 70);
  EXPECT_EQ(h.game.slideCount, 1);
  // (7, 13), where the right arm will land as a down arm, stays empty until the landing tick.
  for (auto [column, row] : {std::pair{7, 11}, {8, 12}, {7, 13}}) EXPECT_EQ(h.Code(column, row), TileEmpty);
  // Rotor 0 carries both arms while they fly: state 2 at (75, 115) during the push tick, and back
  // to 0 once they are written into their cells below.
  EXPECT_EQ(h.game.rotors[0].state, 2);
  EXPECT_EQ(h.game.rotors[0].x, 75);
  EXPECT_EQ(h.game.rotors[0].y, 115);
  h.Tick(kNone);  // they land
  EXPECT_EQ(h.Code(7, 11), TileEmpty);
  EXPECT_EQ(h.Code(8, 12), TileArmRight);
  EXPECT_EQ(h.Code(7, 13), TileArmDown);
  EXPECT_EQ(h.game.rotors[0].state, 0);
  h.Tick(kNone, 3);
  EXPECT_EQ(h.game.playerX, 80);  // two column boundaries on
  EXPECT_EQ(h.game.playerY, 110);
  EXPECT_EQ(h.game.slideCount, 0);
}

// The mirror case: from 80 facing left, one step reaches 75. Four quiet ticks push, land the arms
// left and up, and carry the player to x 60, on the left arm now lying in row 12.
TEST(Turnstile, PushedAnticlockwiseArmsUpAndRightBecomeLeftAndUp) {
  Harness h;
  h.Play(Room(Turnstile(true)));
  h.Place(80, 110, -1);
  h.Tick(kLeft);
  EXPECT_EQ(h.game.playerX, 75);
  h.Tick(kNone, 4);
  EXPECT_EQ(h.Code(6, 12), TileArmLeft);
  EXPECT_EQ(h.Code(7, 11), TileArmUp);
  EXPECT_EQ(h.Code(8, 12), TileEmpty);
  EXPECT_EQ(h.game.playerX, 60);
  EXPECT_EQ(h.game.playerY, 110);  // standing on the arm that just landed
}

// One blocked cell anywhere in either arm's sweep or landing cells refuses the whole turn. A
// refused turn plays no cue, leaves both arms and rotor 0 as they were, and returns the player to
// x 60 within the pushing tick. Pickups and decorations in those cells do not refuse it.
TEST(Turnstile, ABlockedTurnPushesThePlayerBackSilently) {
  const struct {
    const char* what;
    std::vector<Put> puts;
    bool turns;
  } cases[] = {
      {"a wall in the up arm's sweep", With(Turnstile(false), {{8, 11, 'X'}}), false},
      {"a ladder in the up arm's sweep", With(Turnstile(false), {{8, 11, 'H'}}), false},
      {"the right arm's sweep blocked: one arm holds them all", With(Turnstile(false), {{8, 13, 'X'}}), false},
      {"the right arm's landing cell firm", With(Turnstile(false), {{7, 13, 'B'}}), false},
      {"a pickup in the sweep does not block", With(Turnstile(false), {{8, 11, 'o'}}), true},
      {"a decoration in the landing cell does not block", With(Turnstile(false), {{7, 13, 'p'}}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh harness for each case, so cue counts and rotor states never carry over from the
    // previous case.
    Harness h;
    h.Play(Room(c.puts));
    h.Place(60, 110, 1);
    h.Tick(kRight);
    h.Tick(kNone);
    EXPECT_EQ(h.CuesPlayed("EG.WAV"), c.turns ? 1 : 0);
    if (!c.turns) {
      EXPECT_EQ(h.game.playerX, 60);  // back on the boundary it came from, in the same tick
      EXPECT_EQ(h.game.slideCount, 0);
      EXPECT_EQ(h.Code(7, 11), TileArmUp);
      EXPECT_EQ(h.Code(8, 12), TileArmRight);
      EXPECT_EQ(h.game.rotors[0].state, 0);
    } else {
      EXPECT_EQ(h.Code(7, 11), TileEmpty);
    }
  }
}

// Every rotor is set busy before the push. The turn still happens, but after the landing ticks
// none of the three arm cells holds an arm, and all rotors end at state 0.
TEST(Turnstile, WithEveryRotorBusyTheArmsVanish) {
  Harness h;
  h.Play(Room(Turnstile(false)));
  for (Rotor& rotor : h.game.rotors) rotor = Rotor{1, 20, 20, 0, 0};  // arms far away, mid-turn
  h.Place(60, 110, 1);
  h.Tick(kRight);
  h.Tick(kNone);
  EXPECT_EQ(h.CuesPlayed("EG.WAV"), 1);  // the turnstile still turns
  h.Tick(kNone, 3);
  EXPECT_EQ(h.Code(7, 11), TileEmpty);
  EXPECT_EQ(h.Code(8, 12), TileEmpty);
  EXPECT_EQ(h.Code(7, 13), TileEmpty);
  EXPECT_EQ(h.Code(3, 3), TileArmRight);  // where the busy ones landed
  for (const Rotor& rotor : h.game.rotors) EXPECT_EQ(rotor.state, 0);
}

TEST(Turnstile, ArmsAtThePlayfieldsEdgeReadNothingBeyondIt) {
  // An up arm in the last column, and a down arm in row 0 whose hub would be
  // above the playfield: both turns are refused, the player pushed back.
  Harness h;
  // Hub (15, 5) with its up arm in the last column, walked into from (14, 5). A down arm at (5, 0)
  // has no row above it for its hub. Both pushes are refused, and neither plays the EG.WAV cue.
  h.Play(Room({{15, 4, 'U'}, {15, 5, 'O'}, {14, 5, 'X'}, {13, 5, 'X'}, {5, 0, 'D'}, {4, 1, 'X'}, {5, 1, 'X'}},
              kOpenField));
  h.Place(140, 40, 1);
  h.Tick(kRight);
  h.Tick(kNone);
  EXPECT_EQ(h.game.playerX, 140);
  EXPECT_EQ(h.Code(15, 4), TileArmUp);
  h.Place(40, 0, 1);
  h.Tick(kRight);
  h.Tick(kNone);
  EXPECT_EQ(h.game.playerX, 40);
  EXPECT_EQ(h.Code(5, 0), TileArmDown);
  EXPECT_EQ(h.CuesPlayed("EG.WAV"), 0);
}

// A rising lift stops in the cell just under the first firm cell above it. A ladder at row 8 gives
// 90, an arm at row 6 gives 70, and a wall at row 3 gives 40. A chain at row 6 is passed, and with
// nothing above, the open field lets it reach 0.
TEST(Lift, RisesUntilAFirmCellAboveStopsIt) {
  const struct {
    const char* what;
    std::vector<Put> puts;
    std::string_view base;
    int restY;
  } cases[] = {
      {"a ladder stops it", {{5, 12, '^'}, {5, 8, 'H'}}, kRoom, 90},
      {"an arm stops it", {{5, 12, '^'}, {5, 6, 'D'}}, kRoom, 70},
      {"up an open column to a wall", {{10, 12, '^'}, {10, 3, 'X'}}, kRoom, 40},
      {"past a hanging chain", {{10, 12, '^'}, {10, 6, '!'}, {10, 3, 'X'}}, kRoom, 40},
      {"to the top of an open field", {{3, 2, '^'}}, kOpenField, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    h.Play(Room(c.puts, c.base));
    // Place sets up the player state, then the player is moved away from the lift's column, so
    // only the lift's own rise is measured.
    h.Place(0, 0, 1);
    h.game.playerX = c.base == kRoom ? 20 : 150;
    h.game.playerY = c.base == kRoom ? 130 : 140;
    // Thirty ticks cover the longest rise here, from 120 to 40, at the five pixels a tick seen in
    // the contact test.
    h.Tick(kNone, 30);
    EXPECT_EQ(h.game.actors[0].kind, ActorLift);
    EXPECT_EQ(h.game.actors[0].y, c.restY);
  }
}

// Two right steps from 50 put the player exactly on the lift at 60, which starts it. On every
// following tick the player's y equals the lift's, up to 60, just under the wall in row 5.
TEST(Lift, CarriesThePlayerAndHoldsHimUnderTheCeiling) {
  Harness h;
  h.Play(Room({{6, 13, '_'}, {6, 5, 'X'}}));
  h.Place(50, 130, 1);
  h.Tick(kRight, 2);
  for (int tick = 0; tick < 20; ++tick) {
    h.Tick(kNone);
    EXPECT_EQ(h.game.playerY, h.game.actors[0].y) << "tick " << tick;
  }
  EXPECT_EQ(h.game.actors[0].y, 60);
  h.Tick(kNone, 10);  // resting against the ceiling: no fall, no rise
  EXPECT_EQ(h.game.playerY, 60);
}

// The chain at row 8 ends the carry at 90, while the lift goes on to rest at 40 under the wall in
// row 3.
TEST(Lift, GoesOnWithoutThePlayerUnderAHangingChain) {
  Harness h;
  h.Play(Room({{6, 13, '_'}, {6, 8, '!'}, {6, 3, 'X'}}));
  h.Place(50, 130, 1);
  h.Tick(kRight, 2);
  h.Tick(kNone, 9);
  EXPECT_EQ(h.game.playerY, 90);  // the chain's code 10 stops the carry
  EXPECT_LT(h.game.actors[0].y, 90);
  h.Tick(kNone, 30);
  EXPECT_EQ(h.game.actors[0].y, 40);
  EXPECT_EQ(h.game.playerY, 130);  // and once the lift has gone, he falls back
}

// Mine at (8, 10), pixel (80, 100). A hit needs both offsets within 9, so 9 hits and 10 misses on
// either axis, and either sign.
TEST(Mine, ContactIsCloserThanTenPixelsOnBothAxes) {
  const struct {
    int dx, dy;
    bool hit;
  } cases[] = {{9, 0, true},   {10, 0, false}, {-9, 0, true}, {-10, 0, false}, {0, 9, true},
               {0, 10, false}, {0, -9, true},  {9, 9, true},  {10, 9, false},  {9, -10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("dx " + std::to_string(c.dx) + ", dy " + std::to_string(c.dy));
    Harness h;
    h.Play(Room({{8, 10, 'M'}}));
    h.game.playerX = 80 + c.dx;
    h.game.playerY = 100 + c.dy;
    // StepActors is called alone, without a full tick, so only the actors' contact check runs and
    // the player does not move.
    h.game.StepActors();
    EXPECT_EQ(h.game.playerHit, c.hit);
  }
}

// The mine in column 5 starts at x 50. Two right steps from 30 reach 40, edge to edge, with no
// hit. The third step, to 45, overlaps it, the loss takes power from 5 to 4, and the KICK.WAV cue
// plays.
TEST(Mine, WalkingIntoOneCostsALife) {
  Harness h;
  h.Play(Room({{5, 13, 'M'}}));
  h.Place(30, 130, 1);
  h.Tick(kRight, 2);
  EXPECT_EQ(h.game.gameState, StatePlay);  // 40 is edge to edge
  h.Tick(kRight);
  EXPECT_EQ(h.game.gameState, StateFailed);
  EXPECT_EQ(h.game.power, 4);
  EXPECT_EQ(h.CuesPlayed("KICK.WAV"), 1);
}

TEST(Fragments, EightPiecesFlyUpAndLeaveTheAreaAtOnce) {
  Harness h;
  h.Play(Room({}));
  // Eight pieces start at (104, 54), four pixels in from the spawn point. Each gets a life of 12
  // to 15, a dx of -3 to 3 and an upward dy of -6 to -4.
  h.game.SpawnFragments(100, 50, 0, 0);
  int pieces = 0;
  // Life 0 marks a free slot, so only pieces with life count.
  for (const Fragment& f : h.game.fragments) {
    if (f.life == 0) continue;
    ++pieces;
    EXPECT_GE(f.life, 12);
    EXPECT_LE(f.life, 15);
    EXPECT_EQ(f.x, 104);
    EXPECT_EQ(f.y, 54);
    EXPECT_GE(f.dx, -3);
    EXPECT_LE(f.dx, 3);
    EXPECT_GE(f.dy, -6);
    EXPECT_LE(f.dy, -4);
    EXPECT_GE(f.srcX, 0);
    EXPECT_LE(f.srcX, 4);
  }
  EXPECT_EQ(pieces, 8);

  // One piece near the right edge, still with life: gone once past x 156.
  h.game.fragments.fill(Fragment{});
  // Life 14, x 154, dx 3: one step moves it to 157, past 156, and its life drops straight to 0.
  h.game.fragments[0] = Fragment{14, 154, 60, 3, 0, 4, 4};
  h.game.StepFragments();
  EXPECT_EQ(h.game.fragments[0].life, 0);
  // A full pool drops new pieces silently.
  for (Fragment& f : h.game.fragments) f = Fragment{10, 50, 50, 0, 0, 0, 0};
  h.game.SpawnFragments(10, 10, 0, 0);
  for (const Fragment& f : h.game.fragments) EXPECT_EQ(f.x, 50);
}

// Each step moves y by the current dy and then adds one to dy. A dy already at 6 turns into -4
// instead. The trace is y 20→25 with dy 6, then 31 with -4, then 27 with -3, and life drops by one
// a step, from 15 to 12.
TEST(Fragments, BounceOnceTheirFallReachesSix) {
  Harness h;
  h.Play(Room({}));
  h.game.fragments[0] = Fragment{15, 50, 20, 0, 5, 0, 0};
  const int expectedDy[] = {6, -4, -3};
  for (int dy : expectedDy) {
    h.game.StepFragments();
    EXPECT_EQ(h.game.fragments[0].dy, dy);
  }
  EXPECT_EQ(h.game.fragments[0].y, 20 + 5 + 6 - 4);
  EXPECT_EQ(h.game.fragments[0].life, 12);
}

}  // namespace
}  // namespace dinkett::testing
