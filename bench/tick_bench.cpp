// One play tick of each game on a busy scene, drawing included, against one
// memcpy of a 160x160 32-bit frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "busy_scene.h"
#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/profile.h"
#include "ratio_reporter.h"
#include "shell/core/game_rig.h"
#include "vormel/core/profile.h"
#include "vormel/core/vormel_game.h"

namespace {

// Each batch starts the same scene afresh, so every batch measures the same
// ticks rather than a game that has drifted into its game-over screen.
template <typename GameType>
void PlayTicks(benchmark::State& state, const shell::GameProfile& profile, int level) {
  for (auto _ : state) {
    state.PauseTiming();
    auto rig = std::make_unique<shell::GameRig<GameType>>(
        profile, shell::RigStart().WithSeed(bench::kBusySeed).WithLevel(level));
    bench::StartBusyScene(*rig);
    state.ResumeTiming();
    bench::PlayBusyBatch(*rig);
    benchmark::DoNotOptimize(rig->shell.display.pixels());
  }
  state.counters["ticks_per_iteration"] = bench::kTicksPerBatch;
}

void Reference_MemcpyFrame(benchmark::State& state) {
  std::vector<std::uint32_t> from(160 * 160, 0x123456), to(160 * 160);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

void Vormel_PlayTick(benchmark::State& state) {
  PlayTicks<vormel::VormelGame>(state, vormel::kProfile, int(state.range(0)));
}
void Dinkett_PlayTick(benchmark::State& state) {
  PlayTicks<dinkett::DinkettGame>(state, dinkett::kProfile, int(state.range(0)));
}
void Lurigo_PlayTick(benchmark::State& state) {
  PlayTicks<lurigo::LurigoGame>(state, lurigo::kProfile, int(state.range(0)));
}

BENCHMARK(Reference_MemcpyFrame);
BENCHMARK(Vormel_PlayTick)->Arg(bench::kVormelLevel);
BENCHMARK(Dinkett_PlayTick)->Arg(bench::kDinkettFloor);
BENCHMARK(Lurigo_PlayTick)->Arg(bench::kLurigoRound);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
