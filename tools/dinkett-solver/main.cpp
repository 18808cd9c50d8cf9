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
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "dinkett/core/built_in_floors.h"
#include "search.h"
#include "shell/core/replay.h"

namespace {

int Usage() {
  std::cerr << "usage: dinkett-solver (--level N | --map FILE) [--out FILE] [--combined] [--max-states N]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int level = 0;
  std::string mapPath, outPath;
  dinkett_solver::SearchLimits limits;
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

  dinkett_solver::SearchResult result = dinkett_solver::Solve(floors.data(), 0, mapPath.empty() ? level : 0, limits);
  const std::string name = mapPath.empty() ? "floor " + std::to_string(level) : mapPath;
  if (!result.cleared) {
    std::cerr << name << ": no clearing run found (" << result.statesSeen << " states, " << result.deepestTick
              << " ticks deep); the player reached the cells marked *:\n";
    for (int row = 0; row < dinkett::kRows; ++row) {
      for (int column = 0; column < dinkett::kColumns; ++column) {
        const int i = row * dinkett::kColumns + column;
        std::cerr << (result.reached[std::size_t(i)] ? '*' : floors[std::size_t(i)] == 0 ? '.' : '#');
      }
      std::cerr << "\n";
    }
    return 1;
  }
  std::cerr << name << ": cleared in " << result.ticks.size() << " ticks (" << result.statesSeen << " states)\n";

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
