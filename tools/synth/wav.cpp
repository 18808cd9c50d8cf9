/*
 * Writes a sample buffer as a mono 16-bit PCM WAV and reads a WAV back, keeping only its first
 * channel, both through libsndfile. Each returns an error message, or "" on success, and holds the
 * file in a handle that closes it on every early return.
 */
#include "wav.h"

#include <sndfile.h>

#include <memory>

namespace synth {
namespace {

struct CloseSndfile {
  void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, CloseSndfile>;

}  // namespace

std::string WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate) {
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SndfileHandle file(sf_open(path.c_str(), SFM_WRITE, &info));
  // With a null handle, libsndfile reports why the open itself failed.
  if (!file) return sf_strerror(nullptr);
  const sf_count_t wanted = sf_count_t(samples.size());
  if (sf_write_short(file.get(), samples.data(), wanted) != wanted) return sf_strerror(file.get());
  // Closing writes the final sizes into the header; a failure there leaves a broken file.
  if (sf_close(file.release()) != 0) return "cannot finish the file";
  return "";
}

std::string ReadWav(const std::filesystem::path& path, WavFile& wav) {
  SF_INFO info{};
  SndfileHandle file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file) return sf_strerror(nullptr);
  // libsndfile also opens other containers, so those are turned away here.
  if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV) return "not a WAV file";
  if (info.channels < 1) return "no channels";
  wav.sampleRate = info.samplerate;
  wav.channels = info.channels;
  wav.pcm16 = (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16;
  // Frames are interleaved: 3 stereo frames fill 6 slots.
  std::vector<std::int16_t> frames(std::size_t(info.frames) * std::size_t(info.channels));
  if (sf_readf_short(file.get(), frames.data(), info.frames) != info.frames) return "the file ends early";
  wav.samples.clear();
  // Stepping by the channel count takes slots 0, 2, 4 of stereo data, the left samples.
  for (std::size_t i = 0; i < frames.size(); i += std::size_t(info.channels)) wav.samples.push_back(frames[i]);
  return "";
}

}  // namespace synth
