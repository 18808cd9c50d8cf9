#include "headless.h"

#include <cstdio>
#include <ctime>
#include <iostream>

#include "check_option.h"
#include "dump_text.h"
#include "levels_option.h"
#include "png_writer.h"
#include "replay_file.h"

// The build names the version; a file compiled on its own still compiles.
#ifndef GAMES_VERSION
#define GAMES_VERSION "unknown"
#endif

namespace shell {
namespace {

// No keyboard, joystick, sound or screen: the replay holds the keys.
class HeadlessPlatform final : public Platform {
 public:
  bool closeRequested() const { return closeRequested_; }
  void SetProgram(GameProgram* program) { program_ = program; }

  KeySet HeldKeys() override { return 0; }
  bool JoystickCaps(JoystickRange&) override { return false; }
  bool JoystickPosition(shell::JoystickPosition&) override { return false; }
  void PlayWave(const std::string&) override {}
  void CloseMainWindow() override {
    closeRequested_ = true;
    if (program_) program_->Close();
  }
  void ShowEditor() override {}
  void EnableTimer() override {}
  void Present() override {}

 private:
  bool closeRequested_ = false;
  GameProgram* program_ = nullptr;
};

}  // namespace

bool LoadOptionReplay(const RunOptions& options, System& system, Replay& replay, std::string& error) {
  return options.replayPath.empty() || LoadReplay(system, options.replayPath, replay, error);
}

std::uint32_t SeedFor(const RunOptions& options) {
  return options.seed ? *options.seed : std::uint32_t(std::time(nullptr));
}

bool FinishRun(const RunOptions& options, const GameProfile& profile, const GameProgram& program, const Shell& shell,
               const Game& game, System& system, std::string& error) {
  bool ok = true;
  // Every file that failed is named, not only the first.
  const auto fail = [&](const std::string& what) {
    error = ok ? what : error + "; " + what;
    ok = false;
  };
  std::string reason;
  if (!options.recordPath.empty()) {
    const std::string text = program.recording().Text();
    if (!system.WriteFile(options.recordPath, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), &reason))
      fail("cannot write the record file '" + options.recordPath + "': " + reason);
  }
  if (!options.screenshotPath.empty()) {
    // Encoded whole first: a failed write then leaves the old picture, not half a new one.
    const std::vector<std::uint8_t> png =
        EncodePng(shell.display.width(), shell.display.height(), shell.display.pixels());
    if (png.empty())
      fail("cannot write the screenshot '" + options.screenshotPath + "': the picture cannot be encoded");
    else if (!system.WriteFile(options.screenshotPath, png.data(), png.size(), &reason))
      fail("cannot write the screenshot '" + options.screenshotPath + "': " + reason);
  }
  if (options.dump) std::cout << DumpText(profile, program, game) << std::endl;
  return ok;
}

int RunHeadless(const GameProfile& profile, const GameFactory& factory, const RunOptions& options, System& system) {
  Replay replay;
  std::string error;
  if (!LoadOptionReplay(options, system, replay, error)) {
    std::cerr << profile.id << ": " << error << "\n";
    return 2;
  }
  std::vector<std::uint8_t> levels;
  if (!LoadOptionLevels(options, profile, system, levels, error)) {
    std::cerr << profile.id << ": " << error << "\n";
    return 2;
  }
  HeadlessPlatform platform;
  Shell shell(profile, platform);
  std::unique_ptr<Game> game = factory(shell);
  GameProgram program(shell, *game, system);
  platform.SetProgram(&program);
  if (!levels.empty()) game->UseLevelSet(levels.data());
  if (options.level) game->SetStartLevel(*options.level);

  program.Start(SeedFor(options), system.ProgramPath(), RunSavePath(options, options.saveFilePath));
  program.SetReplay(&replay);
  if (!options.recordPath.empty()) program.StartRecording();

  // Without --ticks the run lasts as long as its replay.
  const long long limit = options.ticks ? *options.ticks : 0;
  // A signal is looked for between ticks, never inside one.
  while (options.ticks ? program.ticks() < limit : !program.replayFinished()) {
    if (system.EndRequested()) break;
    program.Tick();
    if (platform.closeRequested()) break;
  }
  // A save that could not be written is reported, and the run still ends
  // with its other outputs.
  const bool saved = program.Close();
  if (!saved) std::cerr << profile.id << ": " << program.saveError() << "\n";

  if (!FinishRun(options, profile, program, shell, *game, system, error)) {
    std::cerr << profile.id << ": " << error << "\n";
    return 1;
  }
  return saved ? 0 : 1;
}

int ProgramMain(int argc, char** argv, const GameProfile& profile, const GameFactory& factory,
                const WindowedRunner& runWindowed, System& system, const FloorChecker* checker) {
  RunOptions options;
  std::string error;
  if (!ParseRunOptions(argc, argv, options, error)) {
    std::cerr << profile.id << ": " << error << "\n";
    return 2;
  }
  if (options.help) {
    std::cout << UsageText(profile.id);
    return 0;
  }
  if (options.version) {
    std::cout << profile.id << " " << GAMES_VERSION << "\n";
    return 0;
  }
  if (!options.checkPath.empty()) return RunCheck(profile, checker, options, system);
  if (options.headless) return RunHeadless(profile, factory, options, system);
  // A bad replay or level file is refused before any window opens, and read only this once.
  Replay replay;
  if (!LoadOptionReplay(options, system, replay, error)) {
    std::cerr << profile.id << ": " << error << "\n";
    return 2;
  }
  RunOptions windowed = options;
  if (!LoadOptionLevels(options, profile, system, windowed.levelFloors, error)) {
    std::cerr << profile.id << ": " << error << "\n";
    return 2;
  }
  return runWindowed(argc, argv, windowed, replay, system);
}

}  // namespace shell
