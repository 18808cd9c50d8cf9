#pragma once
// The search's view of a Dinkett game: the values that decide the future of
// a play, packed small, and the game set up on a floor to search from.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dinkett/core/dinkett_game.h"
#include "shell/core/input.h"
#include "shell/core/memory_system.h"
#include "shell/core/program.h"
#include "shell/core/quiet_platform.h"

namespace dinkett_solver {

// The choices of held keys tried every tick. The order decides between
// equally short runs: plain walking first, so a run reads the way a player
// would play it.
const std::vector<shell::KeySet>& Choices(bool combinedKeys);

// A state as far as the rest of the floor is concerned: the values the
// game's field list marks as deciding it (dinkett/core/fields.h), so states
// that differ only in pictures, animation or the pieces of a lost life are
// one state. Cells are kept as the changes from the floor as it started.
using Packed = std::string;
// Packs into out, cleared first: a string reused keeps its room, so packing
// into it costs no allocation.
void PackInto(const dinkett::DinkettGame& game, const shell::Shell& shell, const dinkett::Cells& start, Packed& out);
Packed Pack(const dinkett::DinkettGame& game, const shell::Shell& shell, const dinkett::Cells& start);
// Sets game's values to base, the state the packing started from, then
// writes the packing over them.
void Unpack(const Packed& packed, const dinkett::DinkettValues& base, dinkett::DinkettGame& game, shell::Shell& shell);
// States are told apart by their hash alone (shell::StateHash), so a
// collision could only hide a state; any run found is proved by replaying it.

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
  shell::MemorySystem system;  // no save file is read or written
  shell::GameProgram program;
};

}  // namespace dinkett_solver
