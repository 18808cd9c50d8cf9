#pragma once
// Turns a description into samples: each line is drawn on its own with
// band-limited waves, and the layers are summed.
#include <cstdint>
#include <vector>

#include "description.h"

namespace synth {

constexpr int kSampleRate = 44100;

struct Rendered {
  std::vector<double> levels;         // the mix, full scale at +-1
  std::vector<std::int16_t> samples;  // the same clipped to 16 bits
  double peak = 0;                    // loudest point of the mix; above 1 means it clipped
};

Rendered Render(const Description& description, int sampleRate = kSampleRate);

}  // namespace synth
