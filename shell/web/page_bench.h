#pragma once
// The play tick and its reference, a copy of one frame, timed in the page on
// the scenes tick_bench times natively. A browser's clock is coarse (0.1 ms
// in many), so whole batches are timed and their sum divided out.
#include <emscripten/emscripten.h>

#include <memory>

#include "bench/busy_scene.h"
#include "shell/core/game_rig.h"

namespace shell::web {

template <typename GameType>
double BusyTickNanoseconds(const GameProfile& profile, int level, int batches) {
  double totalMs = 0;
  for (int b = 0; b < batches; ++b) {
    // Each batch plays the same scene afresh, as the native benchmark does.
    auto rig = std::make_unique<GameRig<GameType>>(profile, RigStart().WithSeed(bench::kBusySeed).WithLevel(level));
    bench::StartBusyScene(*rig);
    const double start = emscripten_get_now();
    bench::PlayBusyBatch(*rig);
    totalMs += emscripten_get_now() - start;
  }
  return totalMs * 1e6 / (double(batches) * bench::kTicksPerBatch);
}

// Mean nanoseconds of one memcpy of a 160x160 32-bit frame.
double FrameCopyNanoseconds(int batches);

}  // namespace shell::web
