#pragma once
// --check: whether each floor of a level file can be cleared, one line per
// floor on stdout, without a window.
#include <string>

#include "floor_check.h"
#include "game.h"
#include "run_options.h"
#include "system.h"

namespace shell {

// Returns the exit status: 0 when every floor checked was shown clearable
// (empty floors do not count), 1 when one was not or a file could not be
// read or written, 2 for a game without level files (checker null) or a
// floor the file does not have.
int RunCheck(const GameProfile& profile, const FloorChecker* checker, const RunOptions& options, System& system);

// Where floor floorNumber's run goes when several floors are checked:
// "runs/a.txt" gives "runs/a-floor03.txt".
std::string FloorRecordPath(const std::string& path, int floorNumber);

}  // namespace shell
