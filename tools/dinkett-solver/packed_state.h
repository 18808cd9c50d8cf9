#pragma once
// The search's view of a Dinkett game: the values that decide the future of
// a play, packed small, and the game set up on a floor to search from.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dinkett/core/dinkett_game.h"
#include "shell/core/input.h"
#include "shell/core/program.h"
#include "shell/core/quiet_platform.h"

namespace dinkett_solver {

// The choices of held keys tried every tick. The order decides between
// equally short runs: plain walking first, so a run reads the way a player
// would play it.
const std::vector<shell::KeySet>& Choices(bool combinedKeys);

// Pictures, animation and the pieces of a lost life are left out, so states
// that differ only there are one state. Cells are kept as the changes from
// the floor as it started.
using Packed = std::string;
// Every cell changed, every actor and every turning arm: no state packs longer.
constexpr std::size_t kMaxPacked =
    19 + 2 * dinkett::kCellCount + 1 + 6 * dinkett::kActorSlots + 1 + 8 * dinkett::kRotorSlots + 1;
std::size_t PackInto(const dinkett::DinkettValues& v, const dinkett::Cells& start, char* out);
Packed Pack(const dinkett::DinkettValues& v, const dinkett::Cells& start);
void Unpack(const Packed& p, const dinkett::DinkettValues& base, dinkett::DinkettValues& v);
// 64-bit FNV-1a: states are told apart by their hash alone, so a collision
// could only hide a state; any run found is proved by replaying it.
std::uint64_t Hash(const char* p, std::size_t size);
inline std::uint64_t Hash(const Packed& p) { return Hash(p.data(), p.size()); }

// The states seen so far, by hash, each with a number: an open-addressed
// table, since a search asks it millions of times.
class StateIndex {
 public:
  // The number of the state with this hash; value, and a fresh flag, when
  // it is new.
  std::uint32_t Find(std::uint64_t hash, std::uint32_t value, bool* fresh = nullptr) {
    if (hash == 0) hash = 1;  // 0 marks a free slot
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = std::size_t(hash) & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.hash == hash) {
        if (fresh) *fresh = false;
        return slot.value;
      }
      if (slot.hash == 0) {
        slot = {hash, value};
        ++count_;
        if (fresh) *fresh = true;
        return value;
      }
    }
  }
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    std::uint64_t hash;
    std::uint32_t value;
  };
  void Grow();
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

// A game on one floor: the editor's test play of floors[floorIndex], or
// built-in floor builtInLevel (1 to 16) from the title. Searches draw
// nowhere; drawn is for looking at a state.
class FloorGame {
 public:
  FloorGame(const std::uint8_t* floors, int floorIndex, int builtInLevel, bool drawn = false);

  // Holds the opening's keys one tick each, adding them to ticks; a life lost
  // on the way starts the floor again (fire let go, then pressed).
  void PlayOpening(const std::vector<shell::KeySet>& opening, std::vector<shell::KeySet>& ticks);
  void Tick(shell::KeySet keys);
  bool Playing() const { return game.gameState == dinkett::StatePlay; }
  bool Cleared() const { return game.gameState == dinkett::StateCleared || game.gameState == dinkett::StateAllCleared; }

  shell::QuietPlatform platform;
  shell::Shell shell;
  dinkett::DinkettGame game;
  shell::GameProgram program;
};

}  // namespace dinkett_solver
