// Lurigo in the browser.
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/profile.h"
#include "shell/web/page_bench.h"
#include "shell/web/page_entry.h"

namespace shell::web {

// These three definitions bind the shared page entry points and the bench to Lurigo.
const GameProfile& PageProfile() { return lurigo::kProfile; }

std::unique_ptr<Game> MakePageGame(Shell& shell) { return MakeGame<lurigo::LurigoGame>(shell); }

BenchFigures PlayTickFigures(int windows) {
  // Ticks are timed on Lurigo's busy scene, started at the bench::kLurigoRound level.
  return BusyTickFigures<lurigo::LurigoGame>(lurigo::kProfile, bench::kLurigoRound, windows);
}

}  // namespace shell::web
