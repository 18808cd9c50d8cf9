/*
 * Packs a running Dinkett game into bytes for the solver and unpacks it back, lists the key sets
 * tried on each tick, and wraps a whole program playing one floor. Pack and Unpack walk the same
 * VisitFields list, so both sides share the order of fields. Unpack first copies the base values,
 * which fills in anything the list leaves out. FloorGame starts a built-in level or an editor test
 * play, and each Tick sets the platform's keys before ticking the program.
 */
#include "packed_state.h"

#include "dinkett/core/fields.h"
#include "dinkett/core/profile.h"
#include "shell/core/state_key.h"

namespace dinkett_solver {
namespace {

using dinkett::DinkettValues;
using shell::KeyBit;

constexpr shell::KeySet kZ = KeyBit(shell::KeyZ), kX = KeyBit(shell::KeyX);
constexpr shell::KeySet kUp = KeyBit(shell::KeyUp), kDown = KeyBit(shell::KeyDown);
constexpr shell::KeySet kLeft = KeyBit(shell::KeyLeft), kRight = KeyBit(shell::KeyRight);

// The order decides between equally short runs: plain walking first, so a
// run reads the way a player would play it.
const std::vector<shell::KeySet> kSingleKeys = {kRight, kLeft, kUp, kDown, 0, kZ, kX};
const std::vector<shell::KeySet> kWithCombined = {kRight, kLeft,       kUp,        kDown,    0,          kZ,
                                                  kX,     kZ | kRight, kZ | kLeft, kZ | kUp, kZ | kDown, kX | kZ};

}  // namespace

void PackInto(const dinkett::DinkettGame& game, const shell::Shell& shell, const dinkett::Cells& start, Packed& out) {
  // Clearing lets a reused buffer hold only this state.
  out.clear();
  shell::StatePacker<dinkett::Cells> packer(out, start);
  dinkett::VisitFields(game, shell, packer);
}

Packed Pack(const dinkett::DinkettGame& game, const shell::Shell& shell, const dinkett::Cells& start) {
  Packed packed;
  PackInto(game, shell, start, packed);
  return packed;
}

void Unpack(const Packed& packed, const DinkettValues& base, dinkett::DinkettGame& game, shell::Shell& shell) {
  // Copying base first resets every value that VisitFields does not rewrite.
  static_cast<DinkettValues&>(game) = base;
  shell::StateUnpacker unpacker(packed);
  dinkett::VisitFields(game, shell, unpacker);
}

void StateIndex::Grow() {
  // Starts at 65536 slots and doubles after that. count_ restarts at zero, and every used slot is
  // inserted again; a hash of 0 marks an empty slot.
  std::vector<Slot> old(slots_.empty() ? 1 << 16 : slots_.size() * 2);
  old.swap(slots_);
  count_ = 0;
  for (const Slot& slot : old)
    if (slot.hash != 0) Find(slot.hash, slot.value);
}

// Gives seven key sets, or twelve with the Z and X combinations.
const std::vector<shell::KeySet>& Choices(bool combinedKeys) { return combinedKeys ? kWithCombined : kSingleKeys; }

FloorGame::FloorGame(const std::uint8_t* floors, int floorIndex, int builtInLevel, bool drawn)
    : shell(dinkett::kProfile, platform), game(shell), program(shell, game, system) {
  // Without drawing, the display and backdrop are 0 by 0, so blits do nothing.
  if (!drawn) {
    // Blits onto empty surfaces cost nothing, and no rule reads a picture.
    shell.display = shell::Surface(0, 0);
    shell.backdrop = shell::Surface(0, 0);
  }
  // A built-in level is started from the title with an idle tick and then Space. Otherwise the
  // editor's floors are loaded and floorIndex is test-played.
  if (builtInLevel > 0) {
    game.SetStartLevel(builtInLevel);
    program.Start(1, "", "");
    Tick(0);
    Tick(KeyBit(shell::KeySpace));
  } else {
    game.SetEditorFloors(floors);
    program.Start(1, "", "");
    game.StartTestPlay(floorIndex);
  }
}

void FloorGame::PlayOpening(const std::vector<shell::KeySet>& opening, std::vector<shell::KeySet>& ticks) {
  auto hold = [&](shell::KeySet keys) {
    Tick(keys);
    ticks.push_back(keys);
  };
  for (shell::KeySet keys : opening) hold(keys);
  // After a failed opening, an idle tick and Space restart the floor. Both are recorded in ticks,
  // so a replay follows the same path.
  if (game.gameState == dinkett::StateFailed) {
    hold(0);
    hold(KeyBit(shell::KeySpace));
  }
}

void FloorGame::Tick(shell::KeySet keys) {
  platform.keys = keys;
  program.Tick();
}

}  // namespace dinkett_solver
