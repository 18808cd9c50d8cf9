#pragma once
// Breadth-first search over the real game: every tick tries each choice of
// held keys on a copy of the game and keeps the states not seen before,
// until a state shows "Clear". Lost lives are dead ends.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/floor_check.h"
#include "shell/core/input.h"

namespace dinkett_solver {

struct Choice {
  const char* name;
  shell::KeySet keys;
};

struct SearchLimits {
  std::size_t maxStates = 20'000'000;
  bool combinedKeys = false;  // also A with an arrow, and B with A
  // Keys held in play, one a tick, before the search begins; a life lost
  // on the way starts the floor again (fire let go, then pressed).
  std::vector<shell::KeySet> opening;
  // A deadline, a cancel flag and a count of the ticks searched, looked at
  // every tick; null for none.
  const shell::SearchControl* control = nullptr;
};

struct SearchResult {
  bool cleared = false;
  std::vector<shell::KeySet> ticks;  // the held keys of each play tick, the opening's included
  std::size_t statesSeen = 0;
  int deepestTick = 0;
  std::vector<bool> reached;  // per cell: the box stood aligned in it in some state
};

// floors: 16 floors of 240 bytes; the floor is played as the editor's test
// play would, or from the title when builtInLevel is 1 to 16.
SearchResult Solve(const std::uint8_t* floors, int floorIndex, int builtInLevel, const SearchLimits& limits);

}  // namespace dinkett_solver
