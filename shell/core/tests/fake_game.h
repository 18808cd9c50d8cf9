#pragma once
// A stand-in game and platform for testing the shell on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/core/game.h"
#include "shell/core/headless.h"
#include "shell/core/program.h"

namespace shell::testing {

// A sheet with every glyph cell of the font block filled white, so text
// shows up as solid 8x8 blocks.
inline const SheetImage& SolidFontSheet() {
  static std::vector<std::uint8_t> indices = [] {
    std::vector<std::uint8_t> pixels(160 * 130, 0);
    for (int y = 70; y < 118; ++y)
      for (int x = 0; x < 128; ++x) pixels[std::size_t(y) * 160 + x] = 1;
    return pixels;
  }();
  static const std::uint32_t palette[] = {0x000000, 0xFFFFFF};
  static const SheetImage image{160, 130, indices.data(), palette, 2};
  return image;
}

inline const char* const kTestCues[] = {"A.WAV", "B.WAV", "C.WAV"};

inline GameProfile TestProfile(PollRules rules = {true, true, false}) {
  return GameProfile{"test", "Test", rules, 54, kTestCues, 3, true, false, SaveNaming::FixedName, &SolidFontSheet};
}

class FakePlatform : public Platform {
 public:
  KeySet keys = 0;
  bool joystickPresent = false;
  JoystickRange range{0, 100, 0, 100};
  shell::JoystickPosition position{50, 50, 0};
  bool positionFails = false;
  std::vector<std::string> played;
  int closes = 0;
  int editorShows = 0;
  int timerStarts = 0;
  int presents = 0;

  KeySet HeldKeys() override { return keys; }
  bool JoystickCaps(JoystickRange& r) override {
    r = range;
    return joystickPresent;
  }
  bool JoystickPosition(shell::JoystickPosition& p) override {
    p = position;
    return !positionFails;
  }
  void PlayWave(const std::string& path) override { played.push_back(path); }
  void CloseMainWindow() override { ++closes; }
  void ShowEditor() override { ++editorShows; }
  void EnableTimer() override { ++timerStarts; }
  void Present() override { ++presents; }
};

// Title state 0 waits for a fresh fire press, then plays (state 1). Its
// save record is four bytes, kept as read and written back as they are.
class FakeGame : public Game {
 public:
  explicit FakeGame(Shell& shell) : shell_(shell) {}
  int state = 0;
  int titles = 0;
  int steps = 0;
  int suicides = 0;
  std::vector<int> cuesToPlay;

  bool saveFound = false;
  std::vector<std::uint8_t> record = std::vector<std::uint8_t>(4, 0);

  std::size_t SaveRecordSize() const override { return record.size(); }
  void LoadProgress(const SaveFile& file) override {
    saveFound = file.found;
    std::fill(record.begin(), record.end(), std::uint8_t(0));
    std::copy(file.bytes.begin(), file.bytes.end(), record.begin());
  }
  void SaveProgress(std::span<std::uint8_t> out) override { std::copy(record.begin(), record.end(), out.begin()); }
  void ShowTitle() override {
    ++titles;
    if (shell_.testPlay) shell_.fireLatch = true;
    shell_.testPlay = false;
    state = 0;
    shell_.EnableTimer();
  }
  void Step() override {
    ++steps;
    if (state == 0 && shell_.FreshFire()) state = 1;
    for (int cue : cuesToPlay) shell_.PlayCue(cue);
  }
  void Suicide() override { ++suicides; }
  void SetStartLevel(int) override {}
  void Dump(JsonWriter& json) const override { json.Field("state", state); }

 private:
  Shell& shell_;
};

// A run of the program's entry with a window that only notes it was asked
// for: what a command line the program must refuse before any window gives.
struct EntryRun {
  int status;
  bool windowed;
  std::string said;  // standard error
};

inline EntryRun RunEntry(std::vector<const char*> argv, const GameProfile& profile, System& system) {
  bool windowed = false;
  ::testing::internal::CaptureStderr();
  const int status = ProgramMain(
      int(argv.size()), const_cast<char**>(argv.data()), profile, &MakeGame<FakeGame>,
      [&windowed](int, char**, const RunOptions&, const Replay&, System&) {
        windowed = true;
        return 0;
      },
      system);
  return {status, windowed, ::testing::internal::GetCapturedStderr()};
}

}  // namespace shell::testing
