#pragma once
// The moving things, each in a fixed pool of slots. A slot is free while its
// first field is 0; a new thing takes the lowest free slot, and a full pool
// drops the request.
#include <array>
#include <cstdint>

namespace lurigo {

enum CreatureKind : std::uint8_t { Crab = 1, Lion, Blob, Duck, Seaweed, Bottle, Candy };
constexpr int kCreatureKinds = 7;

struct Creature {
  std::uint8_t kind = 0;  // 0: free
  int x = 0, y = 0;
  int dirA = 0;  // direction on the main axis
  int dirB = 0;  // second direction, or the phase in waveTable for the wavy kinds
  int frame = 0;
};

struct Orange {
  std::uint8_t active = 0;
  int x = 0, y = 0;
  int dir = 0;  // -1, 0 or +1
};

struct Fragment {
  std::uint8_t life = 0;  // 0: free
  int x = 0, y = 0;
  int vx = 0, vy = 0;
  int srcX = 0, srcY = 0;  // the corner of the picture it was cut from
};

struct Popup {
  std::uint8_t life = 0;  // 0: free
  int x = 0, y = 0;
  int value = 0;  // 1 to 10, tens of points
};

struct Crumble {
  std::uint8_t frame = 0;  // 0: free, then 1 to 3
  int x = 0, y = 0;
};

inline bool Taken(const Creature& s) { return s.kind != 0; }
inline bool Taken(const Orange& s) { return s.active != 0; }
inline bool Taken(const Fragment& s) { return s.life != 0; }
inline bool Taken(const Popup& s) { return s.life != 0; }
inline bool Taken(const Crumble& s) { return s.frame != 0; }

inline void Free(Creature& s) { s.kind = 0; }
inline void Free(Orange& s) { s.active = 0; }
inline void Free(Fragment& s) { s.life = 0; }
inline void Free(Popup& s) { s.life = 0; }
inline void Free(Crumble& s) { s.frame = 0; }

// The lowest free slot, or nullptr when the pool is full.
template <typename Slot, std::size_t N>
Slot* FirstFree(std::array<Slot, N>& pool) {
  for (Slot& slot : pool)
    if (!Taken(slot)) return &slot;
  return nullptr;
}

// Frees every slot; the other fields keep what they held.
template <typename Slot, std::size_t N>
void FreeAll(std::array<Slot, N>& pool) {
  for (Slot& slot : pool) Free(slot);
}

}  // namespace lurigo
