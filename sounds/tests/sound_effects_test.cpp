// The sound effects as the games will find them: every file of every cue
// table in the programs' folder, a well-formed WAV that SDL can load.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The three games' cue tables, cue 0 first.
const std::vector<std::string> kVormelCues = {"TAK.WAV", "WA6.WAV",  "CLIA.WAV", "FALL.WAV", "JUMPING.WAV", "BOM3.WAV",
                                              "DIE.WAV", "KACH.WAV", "STA.WAV",  "FOOD.WAV", "EG.WAV"};
const std::vector<std::string> kDinkettCues = {"TAK.WAV", "KICK.WAV", "WIN.WAV", "CLIA.WAV", "EG.WAV", "JUMPING.WAV"};
const std::vector<std::string> kLurigoCues = {"BUY.WAV", "CLIA.WAV", "DIE.WAV", "ERA.WAV",  "ITM.WAV",
                                              "TAK.WAV", "KICK.WAV", "WIN.WAV", "FOOD.WAV", "UTU.WAV"};

std::vector<std::string> AllSoundFiles() {
  std::set<std::string> names;
  for (const auto* table : {&kVormelCues, &kDinkettCues, &kLurigoCues}) names.insert(table->begin(), table->end());
  return {names.begin(), names.end()};
}

std::filesystem::path PathOf(const std::string& name) { return std::filesystem::path(SOUND_DIR) / name; }

struct Wav {
  std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  std::uint32_t rate = 0, byteRate = 0, dataBytes = 0;
  std::vector<int> samples;  // on the 16-bit scale whatever the file's depth
};

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + std::size_t(i)];
  return v;
}

// Reads the file chunk by chunk; returns what is wrong, or "" if nothing is.
std::string ReadWav(const std::filesystem::path& path, Wav& wav) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot open";
  const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto tag = [&](std::size_t at) { return std::string(b.begin() + long(at), b.begin() + long(at) + 4); };
  if (b.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE") return "not a RIFF WAVE file";
  if (Le(b, 4, 4) != b.size() - 8) return "RIFF size " + std::to_string(Le(b, 4, 4)) + " does not match the file";
  bool haveFormat = false, haveData = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id = tag(at);
    const std::uint32_t size = Le(b, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > b.size()) return "chunk '" + id + "' runs past the end";
    if (id == "fmt ") {
      if (size < 16) return "short fmt chunk";
      wav.format = std::uint16_t(Le(b, body, 2));
      wav.channels = std::uint16_t(Le(b, body + 2, 2));
      wav.rate = Le(b, body + 4, 4);
      wav.byteRate = Le(b, body + 8, 4);
      wav.blockAlign = std::uint16_t(Le(b, body + 12, 2));
      wav.bits = std::uint16_t(Le(b, body + 14, 2));
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return "data before fmt";
      wav.dataBytes = size;
      const std::size_t frame = wav.blockAlign;
      if (frame == 0 || size % frame != 0) return "data is not whole frames";
      for (std::size_t i = body; i < body + size; i += frame) {
        wav.samples.push_back(wav.bits == 8 ? (int(b[i]) - 128) * 256 : int(std::int16_t(Le(b, i, 2))));
      }
      haveData = true;
    }
    at = body + size + (size & 1);  // chunks are padded to even length
  }
  if (!haveFormat || !haveData) return "missing fmt or data chunk";
  if (wav.format != 1) return "not PCM";
  if (wav.channels != 1) return "not mono";
  if (wav.bits != 8 && wav.bits != 16) return "neither 8 nor 16 bits";
  if (wav.blockAlign != wav.channels * wav.bits / 8) return "block align does not match channels and bits";
  if (wav.byteRate != wav.rate * wav.blockAlign) return "byte rate does not match rate and block align";
  return "";
}

TEST(SoundEffects, EveryCueFileIsAShortAudibleWav) {
  for (const std::string& name : AllSoundFiles()) {
    SCOPED_TRACE(name);
    Wav wav;
    const std::string fault = ReadWav(PathOf(name), wav);
    EXPECT_EQ(fault, "");
    if (!fault.empty()) continue;
    EXPECT_GE(wav.rate, 8000u);
    const double seconds = double(wav.samples.size()) / wav.rate;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 1.0);
    int peak = 0;
    double energy = 0;
    for (int s : wav.samples) {
      peak = std::max(peak, std::abs(s));
      energy += double(s) * s;
    }
    // Loud enough to hear next to the others, and quiet at both ends so it does not click.
    EXPECT_GT(peak, 32767 / 4);
    EXPECT_GT(std::sqrt(energy / double(wav.samples.size())), 32767 / 40.0);
    EXPECT_LT(std::abs(wav.samples.front()), 1000);
    EXPECT_LT(std::abs(wav.samples.back()), 1000);
  }
}

TEST(SoundEffects, SdlLoadsEveryCueFile) {
  for (const std::string& name : AllSoundFiles()) {
    SCOPED_TRACE(name);
    Wav wav;
    const std::string fault = ReadWav(PathOf(name), wav);
    EXPECT_EQ(fault, "");
    if (!fault.empty()) continue;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(PathOf(name).c_str(), &spec, &buffer, &length) == nullptr) {
      ADD_FAILURE() << SDL_GetError();
      continue;
    }
    EXPECT_EQ(spec.freq, int(wav.rate));
    EXPECT_EQ(spec.channels, wav.channels);
    EXPECT_EQ(spec.format, wav.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB);
    EXPECT_EQ(length, wav.dataBytes);
    SDL_FreeWAV(buffer);
  }
}

TEST(SoundEffects, NoTwoCuesShareASound) {
  const std::vector<std::string> names = AllSoundFiles();
  std::vector<Wav> wavs(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) ASSERT_EQ(ReadWav(PathOf(names[i]), wavs[i]), "") << names[i];
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      // Most samples should differ, not just a handful: a near-copy is no new sound.
      const std::vector<int>& a = wavs[i].samples;
      const std::vector<int>& b = wavs[j].samples;
      const std::size_t longest = std::max(a.size(), b.size());
      std::size_t differing = 0;
      for (std::size_t k = 0; k < longest; ++k) {
        const int x = k < a.size() ? a[k] : 0, y = k < b.size() ? b[k] : 0;
        differing += std::abs(x - y) > 64;
      }
      EXPECT_GT(differing, longest / 2) << names[i] << " and " << names[j];
    }
  }
}

}  // namespace
