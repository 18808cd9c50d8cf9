#pragma once
// What each game's page build adds to the shared page layer: its profile,
// its game, and its play tick timed on the busy scene (vormel_page.cpp, ...).
#include <memory>

#include "shell/core/game.h"

namespace shell::web {

const GameProfile& PageProfile();
std::unique_ptr<Game> MakePageGame(Shell& shell);
// Mean nanoseconds of one play tick over batches of the busy scene.
double PlayTickNanoseconds(int batches);

}  // namespace shell::web
