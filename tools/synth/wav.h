#pragma once
// Mono 16-bit PCM WAV files, written and read through libsndfile.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace synth {

// Writes SAMPLES as a mono 16-bit PCM WAV; returns what went wrong, or "".
std::string WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate);

struct WavFile {
  int sampleRate = 0, channels = 0;
  bool pcm16 = false;                 // a plain 16-bit PCM WAV, as the games load it
  std::vector<std::int16_t> samples;  // the first channel
};

// Reads any WAV libsndfile knows; returns what went wrong, or "".
std::string ReadWav(const std::filesystem::path& path, WavFile& wav);

}  // namespace synth
