#include "wav.h"

#include <string_view>

namespace synth {
namespace {

// WAV is little-endian whatever the build machine is.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (char c : tag) out.push_back(std::uint8_t(c));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  constexpr std::uint32_t kChannels = 1, kBytesPerSample = 2;
  const std::uint32_t dataBytes = std::uint32_t(samples.size()) * kBytesPerSample * kChannels;
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  Put(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, kChannels, 2);
  Put(out, std::uint32_t(sampleRate), 4);
  Put(out, std::uint32_t(sampleRate) * kChannels * kBytesPerSample, 4);
  Put(out, kChannels * kBytesPerSample, 2);
  Put(out, 8 * kBytesPerSample, 2);
  PutTag(out, "data");
  Put(out, dataBytes, 4);
  for (std::int16_t s : samples) Put(out, std::uint16_t(s), 2);
  return out;
}

}  // namespace synth
