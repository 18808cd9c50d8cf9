// Dinkett in the browser.
#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "shell/web/page_bench.h"
#include "shell/web/page_entry.h"

namespace shell::web {

// These three definitions bind the shared page entry points and the bench to Dinkett.
const GameProfile& PageProfile() { return dinkett::kProfile; }

std::unique_ptr<Game> MakePageGame(Shell& shell) { return MakeGame<dinkett::DinkettGame>(shell); }

BenchFigures PlayTickFigures(int windows) {
  // Ticks are timed on Dinkett's busy scene, started at the bench::kDinkettFloor level.
  return BusyTickFigures<dinkett::DinkettGame>(dinkett::kProfile, bench::kDinkettFloor, windows);
}

}  // namespace shell::web
