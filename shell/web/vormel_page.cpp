// Vormel in the browser.
#include "shell/web/page_bench.h"
#include "shell/web/page_entry.h"
#include "vormel/core/profile.h"
#include "vormel/core/vormel_game.h"

namespace shell::web {

// Hands the shared page layer Vormel's profile, the same one PlayTickFigures times against.
const GameProfile& PageProfile() { return vormel::kProfile; }

std::unique_ptr<Game> MakePageGame(Shell& shell) { return MakeGame<vormel::VormelGame>(shell); }

BenchFigures PlayTickFigures(int windows) {
  // The busy scene is the bench's Vormel level; windows passes through unchanged.
  return BusyTickFigures<vormel::VormelGame>(vormel::kProfile, bench::kVormelLevel, windows);
}

}  // namespace shell::web
