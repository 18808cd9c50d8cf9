// The sound voice on SDL's dummy driver, which plays nothing but takes
// queued samples at the device's rate: nothing is opened before the first
// cue, a cue queues its sound, a newer cue replaces it, and the device pauses
// once its queue has run dry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "shell/qt/sdl_audio.h"

namespace shell::qt {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV at 44100 Hz, the format of the games' own sounds (and
// the format the voice asks of the device, so its size stays as it is).
void WriteWav(const fs::path& path, std::uint32_t samples) {
  auto put32 = [](std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(char(v >> (8 * i) & 0xFF));
  };
  auto put16 = [](std::ofstream& out, std::uint16_t v) {
    out.put(char(v & 0xFF));
    out.put(char(v >> 8));
  };
  const std::uint32_t bytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, 44100);
  put32(out, 44100 * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, bytes);
  for (std::uint32_t i = 0; i < samples; ++i) put16(out, std::uint16_t(i % 64 < 32 ? 4000 : -4000));
}

class SdlAudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  SdlAudioTest() {
    dir_ = fs::temp_directory_path() / ("sdl-audio-test-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    WriteWav(Path("long.wav"), 44100);  // a second
    WriteWav(Path("short.wav"), 4410);  // a tenth of a second
  }
  ~SdlAudioTest() override { fs::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }

  // What is still queued, read while the device takes nothing.
  static Uint32 Queued(const SdlAudio& audio) {
    SDL_LockAudioDevice(audio.device());
    const Uint32 queued = SDL_GetQueuedAudioSize(audio.device());
    SDL_UnlockAudioDevice(audio.device());
    return queued;
  }

  // The device takes a buffer of 512 samples at a time; between a Play and
  // the look at its queue it may have taken one or two.
  static constexpr Uint32 kTakenMeanwhile = 4 * 512 * 2;
  static constexpr Uint32 kLongBytes = 44100 * 2, kShortBytes = 4410 * 2;

  fs::path dir_;
};

TEST_F(SdlAudioTest, ACueQueuesItsSoundAndANewerOneReplacesIt) {
  SdlAudio audio;
  EXPECT_EQ(audio.device(), 0u) << "no device before the first cue";
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO)) << "no audio started before the first cue";

  audio.Play(Path("long.wav"));
  ASSERT_NE(audio.device(), 0u) << "the dummy driver opens a device";
  const Uint32 first = Queued(audio);
  EXPECT_LE(first, kLongBytes);
  EXPECT_GT(first, kLongBytes - kTakenMeanwhile) << "the whole sound is queued";
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio.device()), SDL_AUDIO_PLAYING);

  audio.Play(Path("short.wav"));
  const Uint32 second = Queued(audio);
  EXPECT_LE(second, kShortBytes) << "the newer sound replaces the rest of the older one";
  EXPECT_GT(second, kShortBytes - kTakenMeanwhile);

  // A missing file is silent and leaves what sounds alone.
  audio.Play(Path("missing.wav"));
  EXPECT_LE(Queued(audio), second);
  EXPECT_GT(Queued(audio), 0u);
}

TEST_F(SdlAudioTest, TheDevicePausesOnceItsQueueRunsDry) {
  SdlAudio audio;
  audio.Play(Path("short.wav"));
  ASSERT_NE(audio.device(), 0u);
  audio.PauseWhenIdle();
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio.device()), SDL_AUDIO_PLAYING) << "still sounding";

  // A tenth of a second of sound; a bound, not a timing, so no run hangs.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Queued(audio) > 0 && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(Queued(audio), 0u) << "the dummy device took nothing";
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio.device()), SDL_AUDIO_PLAYING) << "no pause until asked";
  audio.PauseWhenIdle();
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio.device()), SDL_AUDIO_PAUSED);

  // A missing file starts nothing; the next cue starts the device again.
  audio.Play(Path("missing.wav"));
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio.device()), SDL_AUDIO_PAUSED);
  audio.Play(Path("long.wav"));
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio.device()), SDL_AUDIO_PLAYING);
  EXPECT_GT(Queued(audio), kLongBytes - kTakenMeanwhile);
}

}  // namespace
}  // namespace shell::qt
