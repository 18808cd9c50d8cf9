#pragma once
// Whether a floor of a level file can be cleared: the plain checks (a start
// cell, something to take), then a search over the real game with a
// deadline, a cancel flag and a progress count. The command line's --check
// and the editor's Check Floor both go through this; each game with level
// files gives its own checker.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "input.h"

namespace shell {

// The search's time limit per floor: the editor's, and --check's without --seconds.
inline constexpr long long kCheckSeconds = 20;

// What a search looks at every tick it runs, and what it tells the caller.
struct SearchControl {
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  const std::atomic<bool>* cancel = nullptr;        // may be null
  std::atomic<long long>* ticksSearched = nullptr;  // may be null; counts every tick the search runs

  bool Cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
  // True when the search must end now: cancelled, or past the deadline.
  bool StopNow() const { return Cancelled() || std::chrono::steady_clock::now() >= deadline; }
  void CountTick() const {
    if (ticksSearched) ticksSearched->fetch_add(1, std::memory_order_relaxed);
  }
};

enum class FloorVerdict {
  Empty,       // nothing on the floor at all: not checked
  Unplayable,  // a plain check failed: problem says which
  Clearable,   // a clearing run was found
  NotFound,    // the search ended without one (not a proof there is none)
  Cancelled,
};

struct FloorCheck {
  FloorVerdict verdict = FloorVerdict::NotFound;
  std::string problem;  // Unplayable: "no start cell", "2 start cells", ...
  // Clearable: the held keys of every tick of play, from the floor's start
  // (as the editor's test play starts it) to the clear.
  std::vector<KeySet> play;
  std::uint32_t seed = 1;  // the random numbers' seed the run was found with
};

// A game's side of the check. floors is a whole level file (the game's
// floor count times 240 bytes); the floor is played as the editor's test
// play runs it.
struct FloorChecker {
  int floorCount = 0;
  // "" when the floor passes the plain checks, else what is missing.
  std::string (*plainProblem)(const std::uint8_t* floor) = nullptr;
  FloorCheck (*search)(const std::uint8_t* floors, int floorIndex, const SearchControl& control) = nullptr;
};

// The checks that need no search: true, with check filled in, when the
// floor is empty or misses something; false when it is worth a search.
bool PlainCheck(const FloorChecker& checker, const std::uint8_t* floors, int floorIndex, FloorCheck& check);

// Empty floor, plain checks, then the search.
FloorCheck CheckFloor(const FloorChecker& checker, const std::uint8_t* floors, int floorIndex,
                      const SearchControl& control);

// The result as one line: "floor 3: clearable in 412 ticks" (ticks of
// play). seconds is the search's time limit.
std::string CheckLine(int floorNumber, const FloorCheck& check, long long seconds);

// The keys of the ticks that start a new game from the title: one to let
// go of fire, then fire. Both games then start the floor --level names as
// a test play starts it.
std::vector<KeySet> TitleTicks();

// A replay file of a clearing run from the title, for
// `--levels FILE --level floorNumber --seed <seed>`, with comments saying so.
std::string CheckRunText(const char* game, int floorNumber, const FloorCheck& check);

}  // namespace shell
