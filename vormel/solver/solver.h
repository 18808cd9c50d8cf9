#pragma once
// Finds a way through one of Vormel's built-in levels by searching over the
// real game: every step copies a game snapshot, runs one tick with one of
// the six play inputs and keeps the states worth following.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/floor_check.h"
#include "shell/core/input.h"

namespace vormel_solver {

struct SolverOptions {
  int level = 1;                  // 1-based, as --level
  std::vector<std::uint8_t> map;  // when not empty: this level instead, played as the editor plays it
  std::uint32_t seed = 1;         // as --seed
  // Keys held in play, one a tick, before the search begins; a life lost
  // on the way starts the level again.
  std::vector<shell::KeySet> opening;
  int maxTicks = 3000;      // of play, after the start
  int beamWidth = 5000;     // states kept per tick
  int perBucket = 4;        // states kept per bucket of alike states
  long long maxStates = 0;  // give up after trying this many states; 0: no limit
  // Among alike-ranked states, prefer places kept less often before: it goes
  // round what the distance to the rings cannot see, such as a ceiling.
  bool explore = false;
  bool verbose = false;
  // A deadline, a cancel flag and a count of the ticks searched, looked at
  // every tick; null for none.
  const shell::SearchControl* control = nullptr;
};

struct SolverResult {
  bool solved = false;
  std::vector<shell::KeySet> ticks;  // every tick's keys from the first one, the title's included
  int playTicks = 0;                 // ticks after the level's start, the opening's included
  long long statesTried = 0;
};

SolverResult Solve(const SolverOptions& options);

// The replay text of a result, with a comment naming the level.
std::string ReplayText(const SolverOptions& options, const SolverResult& result);

}  // namespace vormel_solver
