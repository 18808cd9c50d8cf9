#pragma once
// Turns a description into samples: each line is drawn on its own and the
// layers are summed, then clipped to the 16-bit range.
#include <cstdint>
#include <vector>

#include "description.h"

namespace synth {

constexpr int kSampleRate = 22050;

struct Rendered {
  std::vector<std::int16_t> samples;
  double peak = 0;  // loudest point of the mix before clipping; above 1 means it clipped
};

Rendered Render(const Description& description, int sampleRate = kSampleRate);

}  // namespace synth
