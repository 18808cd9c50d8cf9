#include "floor_checker.h"

#include "solver.h"
#include "vormel/core/cells.h"

namespace vormel_solver {
namespace {

// The seed of every check, so a run found is found again.
constexpr std::uint32_t kCheckSeed = 1;

shell::FloorCheck Search(const std::uint8_t* floors, int floorIndex, const shell::SearchControl& control) {
  const std::uint8_t* floor = floors + std::size_t(floorIndex) * vormel::kLevelBytes;
  SolverOptions options;
  options.map.assign(floor, floor + vormel::kLevelBytes);
  options.seed = kCheckSeed;
  options.control = &control;
  shell::FloorCheck check;
  check.seed = kCheckSeed;
  // The plain search first; when it gives up early, once more going round
  // what the distance to the rings cannot see.
  for (bool explore : {false, true}) {
    options.explore = explore;
    const SolverResult result = Solve(options);
    if (result.solved) {
      check.verdict = shell::FloorVerdict::Clearable;
      check.play = result.ticks;
      return check;
    }
    if (control.StopNow()) break;
  }
  check.verdict = control.Cancelled() ? shell::FloorVerdict::Cancelled : shell::FloorVerdict::NotFound;
  return check;
}

}  // namespace

std::string PlainProblem(const std::uint8_t* floor) {
  int starts = 0, exits = 0, rings = 0;
  for (int at = 0; at < vormel::kLevelBytes; ++at) {
    const int code = floor[at];
    starts += code == vormel::CellStart;
    exits += code == vormel::CellExit;
    // A burst becomes four rings; the ring actors count as rings.
    const int actor = code - vormel::CellStart;
    rings += code == vormel::CellItem || code == vormel::CellBurst || actor == vormel::ActorRingH ||
             actor == vormel::ActorRingV;
  }
  std::string problem;
  const auto add = [&problem](const std::string& what) { problem += (problem.empty() ? "" : ", ") + what; };
  if (starts == 0) add("no start cell");
  if (starts > 1) add(std::to_string(starts) + " start cells");
  if (exits == 0) add("no exit door");
  if (rings == 0) add("no ring");
  return problem;
}

const shell::FloorChecker kFloorChecker{vormel::kEditorFloors, &PlainProblem, &Search};

}  // namespace vormel_solver
