#pragma once
// The bytes of a mono 16-bit PCM WAV file.
#include <cstdint>
#include <vector>

namespace synth {

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace synth
