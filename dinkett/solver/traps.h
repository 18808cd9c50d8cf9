#pragma once
// Finds the places of a floor where a player is stuck: states the player can
// reach without losing a life from which no clear can be reached any more,
// though the player can go on living there, so that only a lost life (F5
// or a mine sought out) gets out. A state where every way ends in a lost
// life is no trap: the floor simply starts again.
#include <cstdint>
#include <vector>

#include "shell/core/input.h"

namespace dinkett_solver {

struct TrapReport {
  bool complete = false;  // every reachable state was looked at
  std::size_t states = 0;
  std::size_t trapped = 0;              // states of the kind above
  std::vector<shell::KeySet> shortest;  // the shortest play into one of them
  int playerX = 0, playerY = 0;         // where that play leaves the player
};

TrapReport FindTraps(const std::uint8_t* floors, int floorIndex, int builtInLevel, std::size_t maxStates,
                     bool combinedKeys);

}  // namespace dinkett_solver
