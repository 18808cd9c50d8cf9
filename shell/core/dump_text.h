#pragma once
// The end-of-run dump: the game's name, its tick count and every value its
// rules name, as one JSON object. The headless runner prints it and the
// browser page shows it, so the two cannot drift apart.
#include <string>

#include "game.h"
#include "program.h"

namespace shell {

std::string DumpText(const GameProfile& profile, const GameProgram& program, const Game& game);

}  // namespace shell
