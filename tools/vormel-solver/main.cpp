// vormel-solver: finds a replay that clears one of Vormel's built-in levels.
//
//   vormel-solver --level N [--out FILE] [--seed S] [--beam W] [--per-bucket B]
//                 [--max-ticks T] [--verbose]
//
// The replay starts from the title, as `vormel --headless --level N --seed S
// --replay FILE` runs it. Exit status 0 when a way was found, 1 when not,
// 2 for bad options.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "solver.h"

namespace {

bool ReadNumber(const char* text, long long low, long long high, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  return end != text && *end == '\0' && value >= low && value <= high;
}

int Usage() {
  std::fprintf(stderr,
               "usage: vormel-solver --level N [--out FILE] [--seed S] [--beam W] [--per-bucket B] "
               "[--max-ticks T] [--verbose]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vormel_solver::SolverOptions options;
  std::string out;
  bool haveLevel = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long long value = 0;
    if (arg == "--verbose") {
      options.verbose = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const char* next = argv[++i];
    if (arg == "--out") {
      out = next;
    } else if (arg == "--level" && ReadNumber(next, 1, 10, value)) {
      options.level = int(value);
      haveLevel = true;
    } else if (arg == "--seed" && ReadNumber(next, 0, 0xFFFFFFFFll, value)) {
      options.seed = std::uint32_t(value);
    } else if (arg == "--beam" && ReadNumber(next, 1, 10000000, value)) {
      options.beamWidth = int(value);
    } else if (arg == "--per-bucket" && ReadNumber(next, 1, 100000, value)) {
      options.perBucket = int(value);
    } else if (arg == "--max-ticks" && ReadNumber(next, 1, 1000000, value)) {
      options.maxTicks = int(value);
    } else {
      return Usage();
    }
  }
  if (!haveLevel) return Usage();

  vormel_solver::SolverResult result = vormel_solver::Solve(options);
  if (!result.solved) {
    std::fprintf(stderr, "level %d: no way found (%lld states tried)\n", options.level, result.statesTried);
    return 1;
  }
  const std::string text = vormel_solver::ReplayText(options, result);
  if (out.empty()) {
    std::fputs(text.c_str(), stdout);
  } else {
    std::ofstream file(out, std::ios::binary);
    if (!(file << text)) {
      std::fprintf(stderr, "cannot write '%s'\n", out.c_str());
      return 2;
    }
  }
  std::fprintf(stderr, "level %d: cleared after %d ticks of play (%lld states tried)\n", options.level,
               result.playTicks, result.statesTried);
  return 0;
}
