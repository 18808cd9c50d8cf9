#pragma once
// What each game's page build adds to the shared page layer: its profile,
// its game, and its play tick timed on the busy scene (vormel_page.cpp, ...).
#include <memory>

#include "shell/core/game.h"
#include "shell/web/page_bench.h"

namespace shell::web {

const GameProfile& PageProfile();
std::unique_ptr<Game> MakePageGame(Shell& shell);
// The play tick on the busy scene against a frame copy (page_bench.h).
BenchFigures PlayTickFigures(int windows);

}  // namespace shell::web
