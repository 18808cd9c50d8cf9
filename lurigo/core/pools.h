#pragma once
// The moving things, each in a fixed pool of slots (shell/core/pool.h): a
// slot is free while its first field is 0.
#include <cstdint>

#include "shell/core/pool.h"

namespace lurigo {

enum CreatureKind : std::uint8_t { Crab = 1, Lion, Blob, Duck, Seaweed, Bottle, Candy };
constexpr int kCreatureKinds = 7;

struct Creature {
  std::uint8_t kind = 0;  // 0: free
  int x = 0, y = 0;
  int dirA = 0;  // direction on the main axis
  int dirB = 0;  // second direction, or the phase in waveTable for the wavy kinds
  int frame = 0;
  static constexpr auto kFirstField = &Creature::kind;
};

struct Orange {
  std::uint8_t active = 0;
  int x = 0, y = 0;
  int dir = 0;  // -1, 0 or +1
  static constexpr auto kFirstField = &Orange::active;
};

struct Fragment {
  std::uint8_t life = 0;  // 0: free
  int x = 0, y = 0;
  int vx = 0, vy = 0;
  int srcX = 0, srcY = 0;  // the corner of the picture it was cut from
  static constexpr auto kFirstField = &Fragment::life;
};

struct Popup {
  std::uint8_t life = 0;  // 0: free
  int x = 0, y = 0;
  int value = 0;  // 1 to 10, tens of points
  static constexpr auto kFirstField = &Popup::life;
};

struct Crumble {
  std::uint8_t frame = 0;  // 0: free, then 1 to 3
  int x = 0, y = 0;
  static constexpr auto kFirstField = &Crumble::frame;
};

using shell::FirstFree;
using shell::Free;
using shell::FreeAll;
using shell::Taken;
using shell::TakenSlots;

}  // namespace lurigo
