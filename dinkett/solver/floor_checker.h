#pragma once
// Dinkett's side of the floor check (--check, the editor's Check Floor): a
// floor needs one start cell and a pickup; then the solver looks for a
// clearing run of the floor played as the editor's test play plays it.
#include <cstdint>
#include <string>

#include "shell/core/floor_check.h"

namespace dinkett_solver {

// "" when the floor (240 bytes) has all it needs, else what is missing.
std::string PlainProblem(const std::uint8_t* floor);

extern const shell::FloorChecker kFloorChecker;

}  // namespace dinkett_solver
