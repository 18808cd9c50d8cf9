// Actors, bullets, shots, fragments, popups and the bomb.
#include <vector>

#include "vormel/core/sheet_layout.h"
#include "vormel_fixture.h"

namespace vormel::testing {
namespace {

// An empty level with a floor; the player stands at (70, 110).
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

// Puts an actor straight into a slot, as a level would start it.
void Place(Harness& h, int slot, int kind, int x, int y) {
  // Replaces whatever the slot held. The fields follow the order kind, x, y, dx, dy, frame, so dx
  // is 1 and dy and frame are 0.
  h.game.actors[std::size_t(slot)] = Actor{std::uint8_t(kind), x, y, 1, 0, 0};
}

TEST(Scoring, RingsInAQuickRowPayARisingChainThatEndsWithThePopups) {
  Harness h;
  h.PlayMap(
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "Pooooooooo.....o\n"
      "################\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "...........E....\n"
      "................\n"
      "................\n");
  // Records each change in score, so one entry per ring collected.
  std::vector<int> payments;
  int score = 0;
  for (int tick = 0; tick < 45; ++tick) {
    h.Tick(kRight);
    if (h.game.score != score) payments.push_back(h.game.score - score);
    score = h.game.score;
  }
  // The chain pays 1 more per ring up to 7, then stays at 7. After the gap at columns 10 to 14,
  // the last ring pays 1 again. The total is 28 + 7 + 7 + 1 = 43.
  EXPECT_EQ(payments, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7, 7, 1}));
  EXPECT_EQ(h.game.score, 43);
  EXPECT_EQ(h.game.itemsLeft, 0);
}

TEST(Scoring, WithEveryPopupBusyARingStillScoresAndKeepsTheChain) {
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
      ".......Po.......\n"
      "################\n"
      "................\n"
      "................\n");
  // The first field is the life, which drops from 10 to 9 in one tick, and the last is the shown
  // value.
  for (Popup& p : h.game.popups) p = Popup{10, 0, 100, 2};
  h.game.combo = 3;
  // x 80 puts the player on the ring's column, so it is collected on the first tick. With the
  // chain at 3 the ring pays 4, and the chain becomes 4.
  h.game.playerX = 80;
  h.Tick();
  EXPECT_EQ(h.game.score, 4);
  EXPECT_EQ(h.game.combo, 4);
  EXPECT_EQ(h.game.itemsLeft, 0);
  for (const Popup& p : h.game.popups) {
    EXPECT_EQ(p.value, 2) << "no slot for the new numeral";
    EXPECT_EQ(p.life, 9);
  }
}

TEST(Scoring, TheChainEndsOnTheTickNoPopupIsAlive) {
  Harness h;
  h.PlayMap(kFloor);
  h.game.combo = 5;
  // A popup with life 2. The chain survives tick 1 and tick 2, because the popup is still alive
  // when tick 2 begins. It ends on tick 3, when no popup is alive any more.
  h.game.popups[3] = Popup{2, 10, 50, 5};
  h.Tick();
  EXPECT_EQ(h.game.combo, 5);
  h.Tick();
  EXPECT_EQ(h.game.combo, 5) << "alive at the start of this tick";
  h.Tick();
  EXPECT_EQ(h.game.combo, 0);
}

TEST(Actors, EachKindMovesItsOwnWay) {
  // A ceiling at row 2 and a floor at row 12 over the whole width.
  constexpr std::string_view kRoom =
      "................\n"
      "................\n"
      "################\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "P...............\n"
      "################\n"
      "................\n"
      "................\n";
  struct Case {
    const char* name;
    int kind, x, y, ticks;
    std::vector<std::pair<int, int>> path;  // position after each tick
  };
  // Steps traced from the paths. The walker moves 2 a tick, the runner 5, the ring across 3 but
  // rounds up to each multiple of 10, and the lift 2. The lift pauses one tick at y 38, 8 below
  // the ceiling's underside at 30. The ring up-down rests a tick at 110 on the floor at 120. The
  // balloon climbs 2 a tick.
  const Case cases[] = {
      {"walker turns at x = 150",
       ActorWalker,
       140,
       50,
       7,
       {{142, 50}, {144, 50}, {146, 50}, {148, 50}, {150, 50}, {148, 50}, {146, 50}}},
      {"runner", ActorRunner, 0, 50, 3, {{5, 50}, {10, 50}, {15, 50}}},
      {"ring across snaps to every tenth pixel",
       ActorRingH,
       0,
       50,
       7,
       {{3, 50}, {6, 50}, {10, 50}, {13, 50}, {16, 50}, {20, 50}, {23, 50}}},
      {"lift turns 8 pixels under the ceiling",
       ActorLift,
       40,
       48,
       7,
       {{40, 46}, {40, 44}, {40, 42}, {40, 40}, {40, 38}, {40, 38}, {40, 40}}},
      {"ring up-down turns on the floor",
       ActorRingV,
       40,
       100,
       5,
       {{40, 103}, {40, 106}, {40, 110}, {40, 110}, {40, 107}}},
      {"balloon rises", ActorBalloon, 40, 60, 2, {{40, 58}, {40, 56}}},
      {"shooter stays", ActorShooter, 40, 60, 2, {{40, 60}, {40, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.PlayMap(kRoom);
    Place(h, 0, c.kind, c.x, c.y);
    // For the lift and the ring up-down, dx carries the vertical direction: -1 sends the lift up,
    // and +1 sends the ring down.
    if (c.kind == ActorLift || c.kind == ActorRingV) h.game.actors[0].dx = c.kind == ActorLift ? -1 : 1;
    std::vector<std::pair<int, int>> path;
    for (int i = 0; i < c.ticks; ++i) {
      h.Tick();
      path.emplace_back(h.game.actors[0].x, h.game.actors[0].y);
    }
    EXPECT_EQ(path, c.path);
  }
}

TEST(Actors, TheCirclerRunsAClosedLoopOfSixteenTicks) {
  Harness h;
  h.PlayMap(kFloor);
  Place(h, 0, ActorCircler, 60, 40);
  int minX = 60, maxX = 60, minY = 40, maxY = 40;
  for (int i = 0; i < 16; ++i) {
    h.Tick();
    minX = std::min(minX, h.game.actors[0].x);
    maxX = std::max(maxX, h.game.actors[0].x);
    minY = std::min(minY, h.game.actors[0].y);
    maxY = std::max(maxY, h.game.actors[0].y);
  }
  // After 16 ticks the circler is back at its start with dx 1. Its loop spans x 54 to 74 and y 39
  // to 59.
  EXPECT_EQ(h.game.actors[0].x, 60);
  EXPECT_EQ(h.game.actors[0].y, 40);
  EXPECT_EQ(h.game.actors[0].dx, 1);
  EXPECT_EQ(minX, 60 - 6);
  EXPECT_EQ(maxX, 60 + 14);
  EXPECT_EQ(minY, 40 - 1);
  EXPECT_EQ(maxY, 40 + 19);
}

TEST(Actors, MoversTurnAtBlocksOnlyWhenSquarelyInACell) {
  Harness h;
  h.PlayMap(kFloor);
  h.game.cells[5 * kColumns + 6] = CellSolid;
  // The walker at x 50 sits squarely in a cell beside the block at column 6. It turns without
  // moving, so x stays 50 and dx becomes -1.
  Place(h, 0, ActorWalker, 50, 50);  // squarely beside the block: turns
  // The spike starts at the odd x 41 and moves 2 a tick, so x is never a multiple of 10. After 11
  // ticks it is at 63, past the block at column 6 and still moving right.
  Place(h, 1, ActorSpikeH, 41, 60);  // never squarely in a cell: passes through
  h.game.cells[6 * kColumns + 6] = CellSolid;
  h.Tick();
  EXPECT_EQ(h.game.actors[0].x, 50);
  EXPECT_EQ(h.game.actors[0].dx, -1);
  h.Tick(kNone, 10);
  EXPECT_EQ(h.game.actors[1].x, 63);
  EXPECT_EQ(h.game.actors[1].dx, 1);
}

TEST(Actors, MoversStartedAtTheEdgeLeaveTheScreenSafely) {
  // Column 15 starts rightward past x = 150, row 14 downward past y = 140:
  // they never meet a turning point again, and every cell they look at
  // outside the grid counts as empty.
  Harness h;
  h.PlayMap(kFloor);
  Place(h, 0, ActorWalker, 150, 30);
  Place(h, 1, ActorSpikeV, 30, 140);
  Place(h, 2, ActorRingH, 150, 80);
  Place(h, 3, ActorBoulder, 150, 140);
  h.Tick(kNone, 100);
  // The walker and the spike up-down keep moving 2 a tick, 200 pixels over the 100 ticks, without
  // turning.
  EXPECT_EQ(h.game.actors[0].x, 150 + 200);
  EXPECT_EQ(h.game.actors[1].y, 140 + 200);
  EXPECT_GT(h.game.actors[2].x, 400);
  // The boulder ends no further right or lower than it started.
  EXPECT_LE(h.game.actors[3].x, 150);
  EXPECT_LE(h.game.actors[3].y, 140);
  EXPECT_EQ(h.game.gameState, StatePlay);
}

TEST(Actors, PlatformsHoldThePlayerAndBalloonsCarryIt) {
  Harness h;
  h.PlayMap(kFloor);
  Place(h, 0, ActorLift, 30, 80);
  h.game.actors[0].dx = -1;
  h.game.playerX = 32;
  h.game.playerY = 71;
  h.Tick();
  // The lift rises to 78 and the player is set on top of it at 68. onActor is 1 for the lift in
  // slot 0, and the fall speed is cleared.
  EXPECT_EQ(h.game.playerY, 78 - 10);
  EXPECT_EQ(h.game.onActor, 1);
  EXPECT_EQ(h.game.playerVY, 0);

  Harness b;
  b.PlayMap(kFloor);
  Place(b, 0, ActorBalloon, 70, 103);
  b.Tick();  // the balloon rises to 101 and lifts the player with it
  // The player, standing at 110, rises by the balloon's 2 pixels rather than being set on top of
  // it.
  EXPECT_EQ(b.game.playerY, 108);
  EXPECT_EQ(b.game.onActor, 1);
  EXPECT_EQ(b.game.playerFrame, 1);
}

TEST(Actors, ABallRolledAtTheEdgeStandsOutsideForATick) {
  struct Case {
    const char* name;
    int x, frame;
    std::vector<int> path;
  };
  const Case cases[] = {
      {"right edge", 150, 0, {152, 150, 152, 150}},
      {"left edge", 0, 4, {-2, 0, -2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.PlayMap(kFloor);
    // The floor cell under the player is removed, so only the ball can hold the player up.
    h.game.cells[12 * kColumns + c.x / 10] = CellEmpty;  // nothing under the player but the ball
    Place(h, 0, ActorBall, c.x, 60);
    h.game.playerX = c.x;
    h.game.playerY = 50;
    h.game.playerVY = 1;
    h.game.playerFrame = c.frame;
    std::vector<int> path;
    for (int i = 0; i < 4; ++i) {
      h.Tick();
      path.push_back(h.game.actors[0].x);
    }
    // At each edge the ball steps 2 pixels out and back on alternate ticks, while the player stays
    // at y 50 on top of it.
    EXPECT_EQ(path, c.path);
    EXPECT_EQ(h.game.playerY, 50);
  }
}

TEST(Actors, DeadlyKindsKillRingsAreCollectedSparklesDoNothing) {
  struct Case {
    int kind;
    bool dies;
    int score;
  };
  const Case cases[] = {
      {ActorSpikeH, true, 0}, {ActorSpikeV, true, 0}, {ActorDasher, true, 0},  {ActorBoulder, true, 0},
      {ActorRingH, false, 1}, {ActorRingV, false, 1}, {ActorFlashV, false, 0}, {ActorFlashH, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Harness h;
    h.PlayMap(kFloor);
    Place(h, 0, c.kind, 70, 110);
    // The actor sits on the player's own position and does not move, so only the contact is
    // tested.
    h.game.actors[0].dx = 0;
    h.game.actors[0].dy = 0;
    // One item left, so collecting a ring empties the count.
    h.game.itemsLeft = 1;
    h.Tick();
    EXPECT_EQ(h.game.playerDead != 0, c.dies);
    EXPECT_EQ(h.game.score, c.score);
    if (c.score) {
      EXPECT_EQ(h.game.actors[0].kind, ActorNone);
    }
  }
}

TEST(Actors, ARingActorPassingTheDeadPlayerIsStillCollected) {
  Harness h;
  h.PlayMap(kFloor);
  h.game.cells[11 * kColumns + 7] = CellSpike;  // dies where it stands
  Place(h, 0, ActorRingH, 40, 110);
  h.Tick();
  ASSERT_EQ(h.game.gameState, StateFailed);
  // The item count is set after the death, so collecting the passing ring brings it to 0 and the
  // door can open.
  h.game.itemsLeft = 1;
  // The ring starts at x 40 and moves right until it reaches the dead player at 70.
  ASSERT_TRUE(h.TickUntil(kNone, 20, [&] { return h.game.actors[0].kind == ActorNone; }));
  EXPECT_EQ(h.game.score, 1);
  EXPECT_EQ(h.game.itemsLeft, 0);
  h.Tick();
  EXPECT_GE(h.game.exitFrame, 1) << "the door opens on the failed screen too";
}

TEST(Bullets, ShootSpikesAwayAndStopAtBlocks) {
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
      "Pg...*..#..*....\n"
      "################\n"
      "................\n"
      "................\n");
  // At x 10 the player stands in the gun's cell, column 1.
  h.game.playerX = 10;  // standing in the gun
  h.Tick(kNone, 12);
  EXPECT_EQ(h.Cell(5, 11), CellEmpty);
  EXPECT_TRUE(h.BackdropBlack(5, 11));
  // The spike at column 11 lies past the block at column 8 and is never reached.
  EXPECT_EQ(h.Cell(11, 11), CellSpike) << "behind the block";
  EXPECT_EQ(h.game.score, 1);
  EXPECT_EQ(h.CuesPlayed("DIE.WAV"), 1);
  EXPECT_EQ(h.LiveFragments(), 8);
  // Two more bullets followed the first, 8 ticks apart; none got past the block.
  for (const Bullet& b : h.game.bullets)
    if (b.active) {
      EXPECT_LT(b.x, 80);
    }
}

TEST(Bullets, GunsFireTheWayThePlayerFacesAndAFullPoolWaits) {
  Harness h;
  h.PlayMap(kFloor);
  h.game.cells[11 * kColumns + 7] = CellGun;
  h.game.playerFrame = 4;
  for (Bullet& b : h.game.bullets) b = Bullet{1, 100, 20, 1};
  h.Tick();
  EXPECT_EQ(h.game.warpCooldown, 0) << "no bullet, no cooldown";
  for (Bullet& b : h.game.bullets) b.active = 0;
  h.Tick();
  EXPECT_EQ(h.game.bullets[0].active, 1);
  EXPECT_EQ(h.game.bullets[0].dir, -1);
  EXPECT_EQ(h.game.bullets[0].x, 74 - 7);
  // The gun's delay between shots is kept in warpCooldown.
  EXPECT_EQ(h.game.warpCooldown, 7);
}

TEST(Bullets, HitActorsByKind) {
  struct Case {
    const char* name;
    int kind;
    bool alive;
    int dx, dy;  // afterwards
    bool bulletGoesOn;
    int score;
  };
  // Each kind meets a bullet at the same spot. The walker turns back, the ball is pushed both
  // right and down, spikes die for 3 points, the lift stops the bullet and the dasher lets it
  // through.
  const Case cases[] = {
      {"walker turns", ActorWalker, true, -1, 0, false, 0},
      {"ball rolls away from the gun", ActorBall, true, 1, 2, false, 0},
      {"spike across shot down", ActorSpikeH, false, 1, 0, false, 3},
      {"spike up-down shot down", ActorSpikeV, false, 1, 0, false, 3},
      {"lift absorbs it", ActorLift, true, 1, 0, false, 0},
      {"dasher lets it pass", ActorDasher, true, 1, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.PlayMap(kFloor);
    Place(h, 0, c.kind, 100, 30);
    h.game.bullets[0] = Bullet{1, 97, 33, 1};  // at x = 104 once bullets move
    h.Tick();
    const Actor& a = h.game.actors[0];
    EXPECT_EQ(a.kind != ActorNone, c.alive);
    EXPECT_EQ(a.dx, c.dx);
    EXPECT_EQ(a.dy, c.dy);
    EXPECT_EQ(h.game.bullets[0].active != 0, c.bulletGoesOn);
    EXPECT_EQ(h.game.score, c.score);
    if (c.kind == ActorWalker) {
      EXPECT_EQ(h.CuesPlayed("FOOD.WAV"), 1);
    }
    // Only the spikes score. Each gives a popup worth 3, eight fragments and one death cue.
    if (c.score) {
      EXPECT_EQ(h.game.popups[0].value, 3);
      EXPECT_EQ(h.LiveFragments(), 8);
      EXPECT_EQ(h.CuesPlayed("DIE.WAV"), 1);
    }
  }
}

TEST(Shots, AimedAtThePlayerAlongTheLongerAxis) {
  struct Case {
    const char* name;
    int shooterX, shooterY;
    int vx, vy;
  };
  // The player stands at (70, 110).
  const Case cases[] = {
      {"up and right, flat", 10, 80, 4, 2},
      {"straight above", 70, 20, 0, 4},
      {"level to the right", 150, 110, -4, 0},
      {"below and left, steep", 85, 140, -2, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.PlayMap(kFloor);
    Place(h, 0, ActorShooter, c.shooterX, c.shooterY);
    // Waits until the shooter fires, however long its delay; 1000 ticks bounds the wait.
    ASSERT_TRUE(h.TickUntil(kNone, 1000, [&] { return h.game.shots[0].active != 0; }));
    EXPECT_EQ(h.game.shots[0].vx, c.vx);
    EXPECT_EQ(h.game.shots[0].vy, c.vy);
    EXPECT_EQ(h.game.shots[0].x, c.shooterX + c.vx) << "moves on the tick it is fired";
  }
}

TEST(Shots, AShotLeavingThroughABlockStillKills) {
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
  h.game.playerX = 80;  // standing inside the bricks
  // The shot is active at x 75, moving 4 right into the bricks at column 8, where the player
  // stands.
  h.game.shots[0] = Shot{1, 75, 110, 4, 0};
  h.Tick();
  EXPECT_EQ(h.game.shots[0].active, 0) << "freed in the block";
  EXPECT_EQ(h.game.gameState, StateFailed);

  Harness missed;
  missed.PlayMap(kFloor);
  // At y 98 the shot passes above the player, who stands at y 110.
  missed.game.shots[0] = Shot{1, 75, 98, 4, 0};  // passes above the head
  missed.Tick();
  EXPECT_EQ(missed.game.shots[0].active, 1);
  EXPECT_EQ(missed.game.gameState, StatePlay);
}

TEST(Fragments, FallBounceAndShrink) {
  Harness h;
  h.PlayMap(kFloor);
  // Life 15 at (50, 50), moving 2 across and -5 up.
  h.game.fragments[0] = Fragment{15, 50, 50, 2, -5, 40, 10};
  std::vector<int> ys;
  for (int i = 0; i < 16; ++i) {
    h.Tick();
    ys.push_back(h.game.fragments[0].life ? h.game.fragments[0].y : -1);
  }
  // vy -5 up to 6, then a bounce to -4; a life of 15 lasts 15 ticks.
  EXPECT_EQ(ys, (std::vector<int>{45, 41, 38, 36, 35, 35, 36, 38, 41, 45, 50, 56, 52, 49, -1, -1}));
  // x gains 2 on each of the 15 live ticks, 30 in all.
  EXPECT_EQ(h.game.fragments[0].x, 50 + 2 * 15);
}

TEST(Bomb, WipesTheFurnitureThenEveryActorButTheRings) {
  Harness h;
  h.PlayMap(
      ".o*s|-g$j+xbE#%~\n"
      "................\n"
      "..W....h....V...\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      "................\n"
      ".......PB.......\n"
      "################\n"
      "................\n"
      "................\n");
  // x 80 puts the player on the bomb at column 8.
  h.game.playerX = 80;
  h.Tick();
  EXPECT_EQ(h.game.bombTimer, 1);
  // After the first tick, row 0 keeps only the ring, the exit and the three blocks. The ten cells
  // from '*' through 'b' are wiped to 0.
  const int kept[] = {CellEmpty, CellItem, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, CellExit, CellSolid, CellCrumble, CellIce};
  for (int cx = 0; cx < kColumns; ++cx) EXPECT_EQ(h.Cell(cx, 0), kept[cx]) << "column " << cx;
  EXPECT_TRUE(h.BackdropBlack(2, 0));
  // The three actors on row 2 are still in their slots after the first tick.
  EXPECT_EQ(h.TakenActors(), 3) << "the actors wait for the second tick";
  // The flash tile covers the playfield on the display.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      ASSERT_EQ(h.shell.display.At(30 + x, 40 + y), h.shell.sheet.At(sheet::kFlashTileX + x, sheet::kFlashTileY + y));

  h.Tick();
  EXPECT_EQ(h.game.bombTimer, 0);
  // On the second tick every actor but the ring 'h' is removed. The 'h' stays in slot 1, between
  // 'W' in slot 0 and 'V' in slot 2 in reading order.
  EXPECT_EQ(h.TakenActors(), 1);
  EXPECT_EQ(h.game.actors[1].kind, ActorRingH);
  EXPECT_EQ(h.LiveFragments(), 16);
  // A further tick leaves the timer at 0 and the ring cell still in place.
  h.Tick();
  EXPECT_EQ(h.game.bombTimer, 0);
  EXPECT_EQ(h.Cell(1, 0), CellItem);
}

}  // namespace
}  // namespace vormel::testing
