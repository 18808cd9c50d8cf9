// A play tick allocates nothing: every game value lives in fixed arrays.
// Counts heap allocations while each game plays 1000 ticks of busy input.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/profile.h"
#include "shell/core/game_rig.h"
#include "vormel/core/profile.h"
#include "vormel/core/vormel_game.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

// These operators pair malloc with free; GCC cannot see that through new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using shell::KeyBit;

// Keys that keep a game busy: walking both ways, jumping, firing, climbing.
shell::KeySet BusyKeys(long tick) {
  static const shell::KeySet pattern[] = {
      KeyBit(shell::KeyRight),
      shell::KeySet(KeyBit(shell::KeyRight) | KeyBit(shell::KeyZ)),
      KeyBit(shell::KeyUp),
      shell::KeySet(KeyBit(shell::KeyLeft) | KeyBit(shell::KeyX)),
      KeyBit(shell::KeySpace),
      KeyBit(shell::KeyDown),
      0,
  };
  return pattern[(tick / 7) % std::size(pattern)];
}

template <typename GameType>
long AllocationsInPlay(const shell::GameProfile& profile, int level) {
  // The quiet platform keeps nothing, so it allocates nothing.
  shell::GameRig<GameType> rig(profile, shell::RigStart().WithSeed(12345).WithLevel(level).WithProgramPath(
                                            "/nowhere/" + std::string(profile.id)));
  rig.Tick(0);
  rig.Tick(KeyBit(shell::KeySpace));  // leave the title
  allocations = 0;
  counting = true;
  for (long tick = 0; tick < 1000; ++tick) rig.Tick(BusyKeys(tick));
  counting = false;
  return allocations;
}

TEST(NoAllocation, ThousandPlayTicksOfEachGame) {
  for (int level : {1, 5, 10}) {
    EXPECT_EQ(AllocationsInPlay<vormel::VormelGame>(vormel::kProfile, level), 0) << "Vormel level " << level;
    EXPECT_EQ(AllocationsInPlay<dinkett::DinkettGame>(dinkett::kProfile, level), 0) << "Dinkett floor " << level;
  }
  for (int round : {1, 31, 200}) {
    EXPECT_EQ(AllocationsInPlay<lurigo::LurigoGame>(lurigo::kProfile, round), 0) << "Lurigo round " << round;
  }
}

TEST(NoAllocation, TheCounterSeesAnAllocation) {
  allocations = 0;
  counting = true;
  auto p = std::make_unique<int>(3);
  counting = false;
  p.reset();
  EXPECT_EQ(allocations, 1);
}

}  // namespace
