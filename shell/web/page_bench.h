#pragma once
// The play tick and its reference, a copy of one frame, timed in the page on
// the scenes tick_bench times natively. A page has only the wall clock, and
// a coarse one (0.1 ms in many browsers), so each figure comes from windows
// of tens of milliseconds, and the median window counts: the machine's
// other work lands in a few windows only.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/busy_scene.h"
#include "shell/core/game_rig.h"

namespace shell::web {

constexpr int kBatchesPerWindow = 20;

inline double Median(std::vector<double>& values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Milliseconds to start the busy scene afresh count times, and to play a
// batch of ticks after each start when play is true.
template <typename GameType>
double BusyWindowMs(const GameProfile& profile, int level, int count, bool play) {
  const double start = emscripten_get_now();
  for (int b = 0; b < count; ++b) {
    auto rig = std::make_unique<GameRig<GameType>>(profile, RigStart().WithSeed(bench::kBusySeed).WithLevel(level));
    bench::StartBusyScene(*rig);
    if (play) bench::PlayBusyBatch(*rig);
  }
  return emscripten_get_now() - start;
}

// Milliseconds of one window of frame copies, and the copies it makes.
constexpr int kCopiesPerWindow = 4000;
double FrameCopyWindowMs();

struct BenchFigures {
  double tickNs;  // one play tick
  double copyNs;  // one memcpy of a 160x160 32-bit frame
  double ratio;   // the two, window by window
};

// A window of copies, then one of starts and batches, then one of the same
// starts alone, over and over: each play tick is its window's time less the
// starts', and the ratio is taken window by window, so a busy spell of the
// machine weighs on both figures alike.
template <typename GameType>
BenchFigures BusyTickFigures(const GameProfile& profile, int level, int windows) {
  std::vector<double> ticks, copies, ratios;
  for (int w = 0; w < windows; ++w) {
    const double copy = FrameCopyWindowMs() * 1e6 / kCopiesPerWindow;
    const double played = BusyWindowMs<GameType>(profile, level, kBatchesPerWindow, true);
    const double started = BusyWindowMs<GameType>(profile, level, kBatchesPerWindow, false);
    const double tick = (played - started) * 1e6 / (double(kBatchesPerWindow) * bench::kTicksPerBatch);
    ticks.push_back(tick);
    copies.push_back(copy);
    ratios.push_back(tick / copy);
  }
  return {Median(ticks), Median(copies), Median(ratios)};
}

}  // namespace shell::web
