#pragma once
// The busy play scenes the tick is measured on, natively (tick_bench) and in
// the browser page: a game started at its fullest level with a fixed seed,
// then played into action with a repeating pattern of held keys.
#include <cstdint>
#include <iterator>

#include "shell/core/input.h"

namespace bench {

constexpr std::uint32_t kBusySeed = 99;
// Vormel's fullest built-in level, Dinkett's last floor, Lurigo's round index 30.
constexpr int kVormelLevel = 10;
constexpr int kDinkettFloor = 16;
constexpr int kLurigoRound = 31;

constexpr int kTicksPerBatch = 200;
constexpr int kWarmUpTicks = 60;  // into play, with things moving

inline shell::KeySet BusyKeys(long tick) {
  using shell::KeyBit;
  static const shell::KeySet pattern[] = {
      KeyBit(shell::KeyRight), shell::KeySet(KeyBit(shell::KeyRight) | KeyBit(shell::KeyZ)),
      KeyBit(shell::KeyUp),    shell::KeySet(KeyBit(shell::KeyLeft) | KeyBit(shell::KeyX)),
      KeyBit(shell::KeySpace), KeyBit(shell::KeyLeft),
  };
  return pattern[(tick / 5) % std::size(pattern)];
}

// From the title into the scene: one idle tick, Space, then the warm-up.
template <typename Rig>
void StartBusyScene(Rig& rig) {
  rig.Tick(0);
  rig.Tick(shell::KeyBit(shell::KeySpace));
  for (long t = 0; t < kWarmUpTicks; ++t) rig.Tick(BusyKeys(t));
}

// The batch's ticks, after StartBusyScene.
template <typename Rig>
void PlayBusyBatch(Rig& rig) {
  for (long t = 0; t < kTicksPerBatch; ++t) rig.Tick(BusyKeys(kWarmUpTicks + t));
}

}  // namespace bench
