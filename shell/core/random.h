#pragma once
// The games' one pseudo-random source: 15-bit values from a seeded linear
// congruential generator, so a seed replays a run exactly.
#include <cstdint>

namespace shell {

class RandomGenerator {
 public:
  void Seed(std::uint32_t seed) { state_ = seed; }
  std::uint32_t state() const { return state_; }

  // 0 to 32767.
  int Next() {
    state_ = state_ * 1103515245u + 12345u;
    return int((state_ >> 16) & 0x7FFF);
  }

  // 0 to n - 1; a non-positive n gives 0 rather than a division by zero.
  int Random(int n) { return n > 0 ? Next() % n : (Next(), 0); }

 private:
  std::uint32_t state_ = 1;
};

}  // namespace shell
