#pragma once
// Whether a level gives way to a player who only holds one input, or one
// input and then another: a level that does teaches nothing.
#include <cstdint>

#include "solver.h"

namespace vormel_solver {

struct HeldClear {
  bool found = false;
  int first = 0;       // index into kActions
  int switchTick = 0;  // play ticks the first input was held
  int second = 0;      // held from then on
  int playTicks = 0;   // when the level was cleared
};

// Holds kActions[first] from the level's start for n ticks and then each
// input for the rest, for every n up to horizon play ticks in all (holding
// one input alone is the case of the same input twice).
HeldClear FindHeldClear(const SolverOptions& level, int first, int horizon);

}  // namespace vormel_solver
