/*
 * Packs the search's game values into a short byte string and back, hashes those strings, indexes
 * seen hashes in an open-addressed table, and sets up a game on one floor to tick. PackInto writes
 * nine 16-bit values, a latch byte, then three lists (changed cells, live actors, active turning
 * arms), each ended by 255. Unpack reads them back in the same order, so the two must change
 * together. FloorGame starts from the title of a built-in floor or from the editor's test play,
 * then takes one key set per Tick.
 */
#include "packed_state.h"

#include <cstring>

#include "dinkett/core/profile.h"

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

constexpr unsigned char kEndOfList = 255;

// Writes into a buffer big enough for any state (see kMaxPacked).
struct Writer {
  char* at;
  void Byte(int value) { *at++ = char(value); }
  // Low byte first; Get reads the pair back as a signed 16-bit value, so -1 goes out as FF FF and
  // comes back as -1.
  void Put(int value) {
    Byte(value & 0xFF);
    Byte((value >> 8) & 0xFF);
  }
};

int Get(const unsigned char*& at) {
  int value = std::int16_t(std::uint16_t(at[0] | at[1] << 8));
  at += 2;
  return value;
}

}  // namespace

std::size_t PackInto(const DinkettValues& v, const dinkett::Cells& start, char* out) {
  Writer p{out};
  for (int value :
       {v.playerX, v.playerY, v.facing, v.slideCount, v.slideDir, v.climbDir, v.jumpPhase, v.jumpDx, v.pickupsLeft})
    p.Put(value);
  // Both latches share one byte: A in bit 0, B in bit 1.
  p.Byte(v.latchA | v.latchB << 1);
  // Most cells are as the floor started: skip them eight at a time.
  for (int i = 0; i < dinkett::kCellCount; i += 8) {
    std::uint64_t now, then;
    std::memcpy(&now, v.cells.data() + i, 8);
    std::memcpy(&then, start.data() + i, 8);
    // Eight cells are compared in one go; only a differing group is walked cell by cell.
    if (now == then) continue;
    for (int j = i; j < i + 8; ++j) {
      if (v.cells[std::size_t(j)] == start[std::size_t(j)]) continue;
      // The cell index takes one byte and 255 ends the list, so this holds only for indexes below
      // 255.
      p.Byte(j);
      p.Byte(v.cells[std::size_t(j)]);
    }
  }
  p.Byte(kEndOfList);
  for (int i = 0; i < dinkett::kActorSlots; ++i) {
    const dinkett::Actor& a = v.actors[std::size_t(i)];
    // Free slots are left out; Unpack leaves them as they are in base.
    if (a.kind == dinkett::ActorFree) continue;
    p.Byte(i);
    p.Byte(a.kind);
    p.Put(a.x);
    p.Put(a.y);
  }
  p.Byte(kEndOfList);
  for (int i = 0; i < dinkett::kRotorSlots; ++i) {
    const dinkett::Rotor& r = v.rotors[std::size_t(i)];
    if (r.state == 0) continue;
    p.Byte(i);
    p.Byte(r.state);
    p.Put(r.x);
    p.Put(r.y);
    p.Byte(r.mode);
    p.Byte(r.picture);
  }
  p.Byte(kEndOfList);
  return std::size_t(p.at - out);
}

Packed Pack(const DinkettValues& v, const dinkett::Cells& start) {
  char buffer[kMaxPacked];
  return Packed(buffer, PackInto(v, start, buffer));
}

void Unpack(const Packed& p, const DinkettValues& base, DinkettValues& v) {
  // Whatever the string leaves out (unchanged cells, free slots, pictures) comes from base, so
  // base must hold the same starting cells that Pack was given as start.
  v = base;
  const unsigned char* at = reinterpret_cast<const unsigned char*>(p.data());
  for (int* value : {&v.playerX, &v.playerY, &v.facing, &v.slideCount, &v.slideDir, &v.climbDir, &v.jumpPhase,
                     &v.jumpDx, &v.pickupsLeft})
    *value = Get(at);
  v.latchA = *at & 1;
  v.latchB = (*at++ >> 1) & 1;
  for (; *at != kEndOfList; at += 2) v.cells[at[0]] = at[1];
  ++at;
  while (*at != kEndOfList) {
    dinkett::Actor& a = v.actors[*at++];
    a.kind = *at++;
    a.x = Get(at);
    a.y = Get(at);
  }
  ++at;
  while (*at != kEndOfList) {
    dinkett::Rotor& r = v.rotors[*at++];
    r.state = *at++;
    r.x = Get(at);
    r.y = Get(at);
    r.mode = *at++;
    r.picture = *at++;
  }
}

std::uint64_t Hash(const char* p, std::size_t size) {
  // FNV-1a over eight bytes at a time, then the tail byte by byte.
  std::uint64_t h = 1469598103934665603ull;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    h = (h ^ word) * 1099511628211ull;
    // A shift-xor per word mixes high bits into the low ones that StateIndex masks on.
    h ^= h >> 29;
  }
  for (; i < size; ++i) h = (h ^ std::uint8_t(p[i])) * 1099511628211ull;
  return h;
}

void StateIndex::Grow() {
  // The table starts at 65536 slots and doubles, so its size stays a power of two for Find's mask;
  // count_ restarts because Find counts each re-insert again.
  std::vector<Slot> old(slots_.empty() ? 1 << 16 : slots_.size() * 2);
  old.swap(slots_);
  count_ = 0;
  for (const Slot& slot : old)
    if (slot.hash != 0) Find(slot.hash, slot.value);
}

const std::vector<shell::KeySet>& Choices(bool combinedKeys) { return combinedKeys ? kWithCombined : kSingleKeys; }

FloorGame::FloorGame(const std::uint8_t* floors, int floorIndex, int builtInLevel, bool drawn)
    : shell(dinkett::kProfile, platform), game(shell), program(shell, game) {
  if (!drawn) {
    // Blits onto empty surfaces cost nothing, and no rule reads a picture.
    shell.display = shell::Surface(0, 0);
    shell.backdrop = shell::Surface(0, 0);
  }
  if (builtInLevel > 0) {
    game.SetStartLevel(builtInLevel);
    program.Start(1, "", "");
    Tick(0);
    // The title needs fire released for one tick, then pressed, before the floor starts, the same
    // two ticks that main puts ahead of a built-in replay.
    Tick(KeyBit(shell::KeySpace));
  } else {
    game.SetEditorFloors(floors);
    program.Start(1, "", "");
    // An editor floor starts its test play directly, with no title ticks.
    game.StartTestPlay(floorIndex);
  }
}

void FloorGame::PlayOpening(const std::vector<shell::KeySet>& opening, std::vector<shell::KeySet>& ticks) {
  auto hold = [&](shell::KeySet keys) {
    Tick(keys);
    ticks.push_back(keys);
  };
  for (shell::KeySet keys : opening) hold(keys);
  // Both restart ticks are recorded too, so replaying ticks from the start reaches the same state.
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
