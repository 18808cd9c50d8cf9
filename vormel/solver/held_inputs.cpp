#include "held_inputs.h"

#include <vector>

#include "search_game.h"

namespace vormel_solver {

HeldClear FindHeldClear(const SolverOptions& level, int first, int horizon) {
  SearchGame game(level.level, level.seed, level.map);
  std::vector<shell::KeySet> ticks;
  game.StartFromTitle(ticks);
  HeldClear result;
  if (game.values().gameState != vormel::StatePlay) return result;

  Snapshot afterFirst;
  game.Save(afterFirst);
  for (int n = 0; n < horizon; ++n) {
    for (int second = 0; second < kActionCount; ++second) {
      if (second == first && n > 0) continue;  // the same run as from the start
      game.Load(afterFirst);
      for (int t = n; t < horizon; ++t) {
        game.Tick(kActions[second]);
        if (game.Cleared()) return {true, first, n, second, t + 1};
        if (game.values().gameState != vormel::StatePlay) break;  // a life lost ends the try
      }
    }
    game.Load(afterFirst);
    game.Tick(kActions[first]);
    if (game.values().gameState != vormel::StatePlay) break;  // a clear would have been found above
    game.Save(afterFirst);
  }
  return result;
}

}  // namespace vormel_solver
