#pragma once
// The creatures' movement rules, shared with the tests.
#include <array>

namespace lurigo {

// Sideways (or, for the seaweed, up-and-down) drift by phase. The offsets add
// up to 0, so a wavy creature comes back to its line every 16 ticks.
inline constexpr std::array<int, 16> waveTable = {-3, -3, -2, -1, 1, 2, 3, 3, 3, 3, 2, 1, -1, -2, -3, -3};

// First of the two frames of each kind (index 0 unused).
inline constexpr std::array<int, 8> kFirstFrame = {0, 0, 2, 4, 6, 9, 11, 13};

// After v has moved: below lo it turns to +1, above hi to -1.
inline void Bounce(int& v, int& dir, int lo, int hi) {
  if (v < lo) {
    v = lo;
    dir = +1;
  } else if (v > hi) {
    v = hi;
    dir = -1;
  }
}

}  // namespace lurigo
