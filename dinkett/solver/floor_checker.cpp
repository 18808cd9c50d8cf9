#include "floor_checker.h"

#include "dinkett/core/cells.h"
#include "search.h"

namespace dinkett_solver {
namespace {

// The seed of every check: the play draws no random number that matters,
// but the run is shown and replayed as it was found.
constexpr std::uint32_t kCheckSeed = 1;
// Every state seen is kept: the budget bounds the memory a check takes
// (some hundreds of megabytes) when the deadline is far.
constexpr std::size_t kCheckStates = 4'000'000;

shell::FloorCheck Search(const std::uint8_t* floors, int floorIndex, const shell::SearchControl& control) {
  SearchLimits limits;
  limits.maxStates = kCheckStates;
  limits.control = &control;
  const SearchResult result = Solve(floors, floorIndex, 0, limits);
  shell::FloorCheck check;
  check.seed = kCheckSeed;
  if (result.cleared) {
    check.verdict = shell::FloorVerdict::Clearable;
    check.play = result.ticks;
  } else {
    check.verdict = control.Cancelled() ? shell::FloorVerdict::Cancelled : shell::FloorVerdict::NotFound;
  }
  return check;
}

}  // namespace

std::string PlainProblem(const std::uint8_t* floor) {
  int starts = 0, pickups = 0;
  for (int at = 0; at < dinkett::kFloorBytes; ++at) {
    starts += floor[at] == dinkett::TileStart;
    pickups += floor[at] == dinkett::TilePickup;
  }
  std::string problem;
  const auto add = [&problem](const std::string& what) { problem += (problem.empty() ? "" : ", ") + what; };
  if (starts == 0) add("no start cell");
  if (starts > 1) add(std::to_string(starts) + " start cells");
  if (pickups == 0) add("no pickup");
  return problem;
}

const shell::FloorChecker kFloorChecker{dinkett::kFloorCount, &PlainProblem, &Search};

}  // namespace dinkett_solver
