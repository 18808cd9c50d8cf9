// dinkett-solver: finds the shortest clearing run of a Dinkett floor.
//
//   dinkett-solver --level N [--out FILE]   built-in floor N (1 to 16); FILE
//                                           gets a replay for
//                                           `dinkett --headless --level N --seed 1 --replay FILE`
//   dinkett-solver --map FILE               a floor drawn as a text map
//                                           (when it cannot be cleared, the cells the
//                                           player could reach are shown)
//   --combined    also try A with an arrow and B with A in one tick
//   --max-states  give up after this many different states (20000000)
//   --opening FILE  play the replay FILE's keys first, then search on from
//                   there (a life lost on the way starts the floor again)
//   --screenshot PNG  the screen at the end of the run found (or of the
//                 play into a trap)
//   --trace       with --opening: print the player's place tick by tick
//                 through the opening and 20 ticks more with no key held
//   --traps       instead of a run, look at every state the player can reach
//                 and count those from which the floor can no longer be
//                 cleared; print the shortest play into one
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "dinkett/core/built_in_floors.h"
#include "packed_state.h"
#include "search.h"
#include "shell/core/png_writer.h"
#include "shell/core/replay.h"
#include "shell/core/replay_file.h"
#include "shell/posix/posix_system.h"
#include "traps.h"

namespace {

// Plays ticks on a drawn copy of the floor and saves its screen.
bool SaveScreen(const std::string& path, const std::uint8_t* floors, int builtInLevel,
                const std::vector<shell::KeySet>& ticks) {
  dinkett_solver::FloorGame floor(floors, 0, builtInLevel, true);
  for (shell::KeySet keys : ticks) floor.Tick(keys);
  const shell::Surface& screen = floor.shell.display;
  return shell::WritePng(path, screen.width(), screen.height(), screen.pixels());
}

int Usage() {
  std::cerr << "usage: dinkett-solver (--level N | --map FILE) [--out FILE] [--combined] [--max-states N] "
               "[--opening FILE] [--traps] [--screenshot PNG]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int level = 0;
  std::string mapPath, outPath;
  dinkett_solver::SearchLimits limits;
  bool traps = false;
  bool trace = false;
  std::string screenshotPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--level" && hasValue) {
      level = std::atoi(argv[++i]);
    } else if (arg == "--map" && hasValue) {
      mapPath = argv[++i];
    } else if (arg == "--out" && hasValue) {
      outPath = argv[++i];
    } else if (arg == "--max-states" && hasValue) {
      limits.maxStates = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--opening" && hasValue) {
      shell::Replay opening;
      shell::posix::PosixSystem system;
      std::string error;
      if (!shell::LoadReplay(system, argv[++i], opening, error)) {
        std::cerr << argv[i] << ": " << error << "\n";
        return 2;
      }
      for (const shell::ReplayRun& run : opening.runs) limits.opening.insert(limits.opening.end(), run.ticks, run.keys);
    } else if (arg == "--screenshot" && hasValue) {
      screenshotPath = argv[++i];
    } else if (arg == "--trace") {
      trace = true;
    } else if (arg == "--traps") {
      traps = true;
    } else if (arg == "--combined") {
      limits.combinedKeys = true;
    } else {
      return Usage();
    }
  }
  if ((level < 1 || level > dinkett::kFloorCount) == mapPath.empty()) return Usage();

  std::array<std::uint8_t, dinkett::kFloorCount * dinkett::kFloorBytes> floors{};
  if (!mapPath.empty()) {
    std::ifstream in(mapPath);
    std::stringstream text;
    text << in.rdbuf();
    dinkett::FloorMap map = dinkett::ParseFloor(text.str());
    if (!in || map.error != dinkett::MapProblem::None) {
      std::cerr << mapPath << ":" << map.errorLine << ": " << dinkett::Describe(map.error) << "\n";
      return 1;
    }
    std::copy(map.cells.begin(), map.cells.end(), floors.begin());
  }

  const std::string name = mapPath.empty() ? "floor " + std::to_string(level) : mapPath;
  if (trace) {
    dinkett_solver::FloorGame floor(floors.data(), 0, mapPath.empty() ? level : 0);
    std::vector<shell::KeySet> ticks = limits.opening;
    ticks.insert(ticks.end(), 20, 0);
    for (std::size_t t = 0; t < ticks.size(); ++t) {
      floor.Tick(ticks[t]);
      const dinkett::DinkettGame& g = floor.game;
      std::cout << t + 1 << " " << shell::FormatKeys(ticks[t]) << ": (" << g.playerX << ", " << g.playerY << ") jump "
                << g.jumpPhase << " slide " << g.slideCount << " state " << int(g.gameState) << "\n";
    }
    return 0;
  }
  const auto began = std::chrono::steady_clock::now();
  if (traps) {
    const dinkett_solver::TrapReport report =
        dinkett_solver::FindTraps(floors.data(), 0, mapPath.empty() ? level : 0, limits.maxStates, limits.combinedKeys);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (!report.complete) {
      std::cerr << name << ": more than " << limits.maxStates << " states (" << seconds << " s)\n";
      return 1;
    }
    std::cout << name << ": " << report.states << " states, " << report.trapped << " trapped (" << seconds << " s)\n";
    if (report.trapped == 0) return 0;
    shell::ReplayRecorder recorder;
    for (shell::KeySet keys : report.shortest) recorder.Add(keys);
    std::cout << "the shortest play into a trap, ending at (" << report.playerX << ", " << report.playerY << "):\n"
              << recorder.Text();
    if (!screenshotPath.empty())
      SaveScreen(screenshotPath, floors.data(), mapPath.empty() ? level : 0, report.shortest);
    return 1;
  }
  dinkett_solver::SearchResult result = dinkett_solver::Solve(floors.data(), 0, mapPath.empty() ? level : 0, limits);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (!result.cleared) {
    std::cerr << name << ": no clearing run found (" << result.statesSeen << " states, " << result.deepestTick
              << " ticks deep, " << seconds << " s); the player reached the cells marked *:\n";
    for (int row = 0; row < dinkett::kRows; ++row) {
      for (int column = 0; column < dinkett::kColumns; ++column) {
        const int i = row * dinkett::kColumns + column;
        std::cerr << (result.reached[std::size_t(i)] ? '*' : floors[std::size_t(i)] == 0 ? '.' : '#');
      }
      std::cerr << "\n";
    }
    return 1;
  }
  if (!screenshotPath.empty()) SaveScreen(screenshotPath, floors.data(), mapPath.empty() ? level : 0, result.ticks);
  std::cerr << name << ": cleared in " << result.ticks.size() << " ticks (" << result.statesSeen << " states, "
            << seconds << " s)\n";

  shell::ReplayRecorder recorder;
  if (mapPath.empty()) {
    recorder.Add(0);                               // the title, fire released
    recorder.Add(shell::KeyBit(shell::KeySpace));  // start the floor
  }
  for (shell::KeySet keys : result.ticks) recorder.Add(keys);
  std::ostringstream replay;
  if (mapPath.empty()) {
    replay << "# Dinkett floor " << level << ": a clearing run of " << result.ticks.size()
           << " play ticks, found by tools/dinkett-solver.\n"
           << "# dinkett --headless --level " << level << " --seed 1 --replay <this file>\n";
  }
  replay << recorder.Text();
  if (outPath.empty()) {
    std::cout << replay.str();
  } else {
    std::ofstream out(outPath);
    out << replay.str();
    if (!out) {
      std::cerr << "cannot write " << outPath << "\n";
      return 1;
    }
  }
  return 0;
}
