#pragma once
// Every value of a Dinkett game in one plain struct: the round flow, the
// playfield, the player and the three pools. Copying it copies the game.
#include <array>
#include <cstdint>

#include "dinkett/core/cells.h"
#include "shell/core/pool.h"

namespace dinkett {

enum GameState : std::uint8_t {
  StateTitle = 0,
  StatePlay = 1,
  StateFailed = 2,
  StateCleared = 4,
  StateAllCleared = 5,
  StateEnding = 6,
};

// The sound cues: indexes into the cue table in profile.cpp.
enum Cue : int {
  CuePickup = 0,     // TAK
  CueLifeLost = 1,   // KICK
  CueGameOver = 2,   // WIN: the last life is lost
  CueClear = 3,      // CLIA
  CueTurnstile = 4,  // EG: a turnstile turns
  CueLiftRises = 5,  // JUMPING: a lift at rest starts to rise
};
constexpr int kCueCount = 6;

enum ActorKind : std::uint8_t { ActorFree = 0, ActorMine = 1, ActorLift = 2 };

// The pools' slots (shell/core/pool.h): free while the first field is 0.
struct Actor {
  std::uint8_t kind = ActorFree;
  int x = 0, y = 0;
  static constexpr auto kFirstField = &Actor::kind;
};

// A turnstile arm on its way from one cell to the next.
struct Rotor {
  std::uint8_t state = 0;  // 0 free, 1 just left its cell, 2 halfway, lands next tick
  int x = 0, y = 0;
  int mode = 0;     // direction of travel and landing code
  int picture = 0;  // diamond 0 to 3 while moving, the landing code on the last tick
  static constexpr auto kFirstField = &Rotor::state;
};

struct Fragment {
  std::uint8_t life = 0;  // ticks left; the piece is life / 2 pixels square
  int x = 0, y = 0;
  int dx = 0, dy = 0;
  int srcX = 0, srcY = 0;
  static constexpr auto kFirstField = &Fragment::life;
};

using shell::FirstFree;
using shell::Free;
using shell::FreeAll;
using shell::Taken;
using shell::TakenSlots;

constexpr int kActorSlots = 16;
constexpr int kRotorSlots = 16;
constexpr int kFragmentSlots = 32;
constexpr int kLastFloor = kFloorCount - 1;
constexpr int kStartPower = 5;

struct DinkettValues {
  std::uint8_t gameState = StateTitle;
  int level = 0;      // the built-in floor played or chosen on the title, 0 to 15
  int editFloor = 0;  // the editor's floor that a test play plays
  int power = kStartPower;
  bool endingStarted = false;

  Cells cells{};
  int pickupsLeft = 0;
  bool floorCleared = false;
  bool playerHit = false;

  int playerX = 0, playerY = 0;
  int facing = 0;     // +1 right, -1 left
  int frameBase = 0;  // picture pair: 0 right, 2 left, 4 climbing, 6 and 8 in the air
  int animTick = 0;
  int slideCount = 0, slideDir = 0;
  int climbDir = 0;
  int jumpPhase = 0;  // 1 to 3 a high jump, 4 to 6 a hop
  int jumpDx = 0;
  bool latchA = false, latchB = false;

  std::array<Actor, kActorSlots> actors{};
  std::array<Rotor, kRotorSlots> rotors{};
  std::array<Fragment, kFragmentSlots> fragments{};
};

}  // namespace dinkett
