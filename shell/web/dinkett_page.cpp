// Dinkett in the browser.
#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "shell/web/page_bench.h"
#include "shell/web/page_entry.h"

namespace shell::web {

const GameProfile& PageProfile() { return dinkett::kProfile; }

std::unique_ptr<Game> MakePageGame(Shell& shell) { return MakeGame<dinkett::DinkettGame>(shell); }

double PlayTickNanoseconds(int batches) {
  return BusyTickNanoseconds<dinkett::DinkettGame>(dinkett::kProfile, bench::kDinkettFloor, batches);
}

}  // namespace shell::web
