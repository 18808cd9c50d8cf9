#pragma once
// The careless starts every built-in level and floor must survive: waiting,
// walking either way for a moment, running and jumping at once. The level
// and floor tests search on from each of them.
#include <iterator>
#include <ostream>
#include <vector>

#include "shell/core/input.h"

namespace shell::testing {

struct Opening {
  const char* name;  // part of the test's name
  KeySet keys;       // held for every tick of it
  int ticks;
};
inline constexpr Opening kCarelessOpenings[] = {
    {"Wait40", 0, 40},
    {"Left20", KeyBit(KeyLeft), 20},
    {"Right20", KeyBit(KeyRight), 20},
    {"RightJump10", KeySet(KeyBit(KeyRight) | KeyBit(KeyZ)), 10},
};

// One built-in level or floor (1-based) after one opening.
struct OpeningCase {
  int level;
  int opening;  // into kCarelessOpenings
};

// Found by argument lookup when a failed case is printed.
inline void PrintTo(const OpeningCase& c, std::ostream* out) {
  *out << "number " << c.level << " after " << kCarelessOpenings[c.opening].name;
}

inline std::vector<OpeningCase> EveryOpeningOf(int levels) {
  std::vector<OpeningCase> cases;
  for (int level = 1; level <= levels; ++level)
    for (int opening = 0; opening < int(std::size(kCarelessOpenings)); ++opening) cases.push_back({level, opening});
  return cases;
}

}  // namespace shell::testing
