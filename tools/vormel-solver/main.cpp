// vormel-solver: finds a replay that clears one of Vormel's built-in levels.
//
//   vormel-solver --level N [--out FILE] [--seed S] [--beam W] [--per-bucket B]
//                 [--max-ticks T] [--max-states M] [--opening FILE] [--explore] [--verbose]
//   vormel-solver --level N --held [--max-ticks T]
//   vormel-solver --map FILE ...    a level drawn as a text map instead, played
//                                   as the editor's test play runs it
//
// The replay starts from the title, as `vormel --headless --level N --seed S
// --replay FILE` runs it. --opening plays the replay FILE's keys in play
// before searching on from there. --held tells whether holding one input,
// or one and then another, clears the level within T ticks (1000).
// --screenshot PNG saves the screen at the end of the run found; --look PNG
// saves it after the opening (and 2 ticks more) without searching.
// Exit status 0 when a way was found, 1 when not, 2 for bad options.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "held_inputs.h"
#include "search_game.h"
#include "shell/core/png_writer.h"
#include "shell/core/replay.h"
#include "shell/core/replay_file.h"
#include "shell/posix/posix_system.h"
#include "solver.h"
#include "vormel/core/level_map.h"

namespace {

bool ReadNumber(const char* text, long long low, long long high, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  return end != text && *end == '\0' && value >= low && value <= high;
}

int Usage() {
  std::fprintf(stderr,
               "usage: vormel-solver --level N [--out FILE] [--seed S] [--beam W] [--per-bucket B] "
               "[--max-ticks T] [--max-states M] [--opening FILE] [--explore] [--held] [--map FILE] [--screenshot PNG] "
               "[--verbose]\n");
  return 2;
}

const char* ActionName(int action) {
  static const char* const kNames[] = {"nothing", "right", "left", "z", "right z", "left z"};
  return kNames[action];
}

int CheckHeld(const vormel_solver::SolverOptions& options, int horizon) {
  for (int first = 0; first < vormel_solver::kActionCount; ++first) {
    const vormel_solver::HeldClear held = vormel_solver::FindHeldClear(options, first, horizon);
    if (held.found) {
      std::printf("level %d: cleared after %d ticks by holding %s for %d ticks, then %s\n", options.level,
                  held.playTicks, ActionName(held.first), held.switchTick, ActionName(held.second));
      return 0;
    }
  }
  std::printf("level %d: no held input clears it within %d ticks\n", options.level, horizon);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  vormel_solver::SolverOptions options;
  std::string out;
  bool haveLevel = false;
  bool held = false;
  bool haveMaxTicks = false;
  std::string screenshot;
  std::string look;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long long value = 0;
    if (arg == "--verbose") {
      options.verbose = true;
      continue;
    }
    if (arg == "--held") {
      held = true;
      continue;
    }
    if (arg == "--explore") {
      options.explore = true;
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
      haveMaxTicks = true;
    } else if (arg == "--max-states" && ReadNumber(next, 1, 1000000000000ll, value)) {
      options.maxStates = value;
    } else if (arg == "--look") {
      look = next;
    } else if (arg == "--screenshot") {
      screenshot = next;
    } else if (arg == "--map") {
      std::ifstream in(next, std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      options.map.assign(vormel::kLevelBytes, 0);
      const vormel::LevelMapResult parsed = vormel::ParseLevelMap(text, options.map.data());
      if (!in || !parsed.ok) {
        std::fprintf(stderr, "%s:%d: %s\n", next, parsed.line, parsed.error.c_str());
        return 2;
      }
      haveLevel = true;
    } else if (arg == "--opening") {
      shell::Replay replay;
      shell::posix::PosixSystem system;
      std::string error;
      if (!shell::LoadReplay(system, next, replay, error)) {
        std::fprintf(stderr, "%s: %s\n", next, error.c_str());
        return 2;
      }
      for (const shell::ReplayRun& run : replay.runs)
        options.opening.insert(options.opening.end(), run.ticks, run.keys);
    } else {
      return Usage();
    }
  }
  if (!haveLevel) return Usage();
  if (!look.empty()) {
    vormel_solver::SearchGame shown(options.level, options.seed, options.map, true);
    std::vector<shell::KeySet> ticks;
    shown.StartFromTitle(ticks);
    for (shell::KeySet keys : options.opening) shown.Tick(keys);
    shown.Tick(0);
    shown.Tick(0);
    const shell::Surface& screen = shown.screen();
    return shell::WritePng(look, screen.width(), screen.height(), screen.pixels(), 2) ? 0 : 2;
  }
  if (held) return CheckHeld(options, haveMaxTicks ? options.maxTicks : 1000);

  const auto began = std::chrono::steady_clock::now();
  vormel_solver::SolverResult result = vormel_solver::Solve(options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (!result.solved) {
    std::fprintf(stderr, "level %d: no way found (%lld states tried, %.1f s)\n", options.level, result.statesTried,
                 seconds);
    return 1;
  }
  if (!screenshot.empty()) {
    vormel_solver::SearchGame shown(options.level, options.seed, options.map, true);
    std::vector<shell::KeySet> ticks;
    shown.StartFromTitle(ticks);
    for (std::size_t t = ticks.size(); t < result.ticks.size(); ++t) shown.Tick(result.ticks[t]);
    const shell::Surface& screen = shown.screen();
    if (!shell::WritePng(screenshot, screen.width(), screen.height(), screen.pixels())) {
      std::fprintf(stderr, "cannot write '%s'\n", screenshot.c_str());
      return 2;
    }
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
  std::fprintf(stderr, "level %d: cleared after %d ticks of play (%lld states tried, %.1f s)\n", options.level,
               result.playTicks, result.statesTried, seconds);
  return 0;
}
