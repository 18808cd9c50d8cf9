// The sound effects as the games will find them: every file of every cue
// table in the programs' folder, a well-formed WAV that SDL can load, and
// pleasant to hear next to the others.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "dinkett/core/profile.h"
#include "lurigo/core/profile.h"
#include "vormel/core/profile.h"
#include "wav.h"

namespace {

// Every file of the three games' own cue tables.
std::vector<std::string> AllSoundFiles() {
  std::set<std::string> names;
  for (const shell::GameProfile* profile : {&vormel::kProfile, &dinkett::kProfile, &lurigo::kProfile})
    names.insert(profile->cueFiles, profile->cueFiles + profile->cueCount);
  return {names.begin(), names.end()};
}

std::filesystem::path PathOf(const std::string& name) { return std::filesystem::path(SOUND_DIR) / name; }

double ToFullScale(std::int16_t s) { return s / 32767.0; }
double Db(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

double LoudestIn(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  double m = 0;
  for (std::size_t i = from; i < to && i < s.size(); ++i) m = std::max(m, std::abs(ToFullScale(s[i])));
  return m;
}

// Reads every cue file once; a file that cannot be read fails the test that asked.
std::map<std::string, synth::WavFile> ReadAll() {
  std::map<std::string, synth::WavFile> all;
  for (const std::string& name : AllSoundFiles()) {
    synth::WavFile wav;
    const std::string fault = synth::ReadWav(PathOf(name), wav);
    if (!fault.empty()) {
      ADD_FAILURE() << name << ": " << fault;
      continue;
    }
    all[name] = std::move(wav);
  }
  return all;
}

TEST(SoundEffects, EveryCueFileIsAShortMonoWavAt44100) {
  const std::map<std::string, synth::WavFile> all = ReadAll();
  EXPECT_EQ(all.size(), AllSoundFiles().size());
  for (const auto& [name, wav] : all) {
    SCOPED_TRACE(name);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_TRUE(wav.pcm16);
    const double seconds = double(wav.samples.size()) / 44100;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 1.0);
  }
}

// Heard one after another, no cue stands out or clicks: centred on zero,
// of one loudness, below a ceiling, with a soft start and a silent end.
TEST(SoundEffects, EveryCueIsCentredEvenAndClickFree) {
  for (const auto& [name, wav] : ReadAll()) {
    SCOPED_TRACE(name);
    const std::vector<std::int16_t>& s = wav.samples;
    double sum = 0, energy = 0;
    for (std::int16_t v : s) {
      sum += ToFullScale(v);
      energy += ToFullScale(v) * ToFullScale(v);
    }
    const double peak = LoudestIn(s, 0, s.size());
    EXPECT_LE(std::abs(sum / double(s.size())), 0.002) << "offset";
    EXPECT_LE(Db(peak), -3.0) << "peak";
    const double rmsDb = Db(std::sqrt(energy / double(s.size())));
    EXPECT_GE(rmsDb, -20.0) << "average level";
    EXPECT_LE(rmsDb, -16.0) << "average level";
    const std::size_t ms = std::size_t(wav.sampleRate / 1000);
    EXPECT_LT(LoudestIn(s, 0, ms), peak / 2) << "first millisecond";
    EXPECT_LT(LoudestIn(s, s.size() - 5 * ms, s.size()), peak / 100) << "last 5 ms";
  }
}

TEST(SoundEffects, SdlLoadsEveryCueFile) {
  for (const auto& [name, wav] : ReadAll()) {
    SCOPED_TRACE(name);
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(PathOf(name).c_str(), &spec, &buffer, &length) == nullptr) {
      ADD_FAILURE() << SDL_GetError();
      continue;
    }
    EXPECT_EQ(spec.freq, wav.sampleRate);
    EXPECT_EQ(spec.channels, wav.channels);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(length, wav.samples.size() * 2);
    if (length == wav.samples.size() * 2) {
      EXPECT_EQ(std::memcmp(buffer, wav.samples.data(), length), 0) << "SDL and libsndfile read different samples";
    }
    SDL_FreeWAV(buffer);
  }
}

// The loudness over time in FRAMES equal slices, scaled so the loudest is 1.
std::vector<double> LoudnessShape(const std::vector<std::int16_t>& s, std::size_t frames) {
  std::vector<double> shape(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    const std::size_t from = f * s.size() / frames, to = (f + 1) * s.size() / frames;
    double energy = 0;
    for (std::size_t i = from; i < to; ++i) energy += ToFullScale(s[i]) * ToFullScale(s[i]);
    shape[f] = std::sqrt(energy / double(std::max<std::size_t>(1, to - from)));
  }
  const double top = *std::max_element(shape.begin(), shape.end());
  for (double& v : shape) v /= top;
  return shape;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const double ma = std::accumulate(a.begin(), a.end(), 0.0) / double(a.size());
  const double mb = std::accumulate(b.begin(), b.end(), 0.0) / double(b.size());
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return ab / std::sqrt(aa * bb);
}

// The speed pickup, the air-jump pickup and lift, and the sprout are told
// apart by how they move, not only by pitch: their loudness over time,
// stretched to one length, must not follow the same course.
TEST(SoundEffects, SpeedJumpAndSproutHaveTheirOwnShapes) {
  std::map<std::string, synth::WavFile> all = ReadAll();
  const std::pair<const char*, const char*> pairs[] = {
      {"FALL.WAV", "JUMPING.WAV"}, {"FALL.WAV", "ITM.WAV"}, {"JUMPING.WAV", "ITM.WAV"}};
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(std::string(a) + " and " + b);
    ASSERT_TRUE(all.count(a) && all.count(b));
    EXPECT_LT(Correlation(LoudnessShape(all[a].samples, 40), LoudnessShape(all[b].samples, 40)), 0.5);
  }
}

TEST(SoundEffects, NoTwoCuesShareASound) {
  const std::map<std::string, synth::WavFile> all = ReadAll();
  for (auto i = all.begin(); i != all.end(); ++i) {
    for (auto j = std::next(i); j != all.end(); ++j) {
      // Most samples should differ, not just a handful: a near-copy is no new sound.
      const std::vector<std::int16_t>& a = i->second.samples;
      const std::vector<std::int16_t>& b = j->second.samples;
      const std::size_t longest = std::max(a.size(), b.size());
      std::size_t differing = 0;
      for (std::size_t k = 0; k < longest; ++k) {
        const int x = k < a.size() ? a[k] : 0, y = k < b.size() ? b[k] : 0;
        differing += std::abs(x - y) > 64;
      }
      EXPECT_GT(differing, longest / 2) << i->first << " and " << j->first;
    }
  }
}

}  // namespace
