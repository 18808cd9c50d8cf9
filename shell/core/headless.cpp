#include "headless.h"

#include <cstdio>
#include <ctime>
#include <iostream>

#include "png_writer.h"

namespace shell {
namespace {

class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(const Replay* replay) : cursor_(replay) {}

  KeySet NextTickKeys() {
    keys_ = cursor_.Next();
    return keys_;
  }
  bool replayFinished() const { return cursor_.finished(); }
  bool closeRequested() const { return closeRequested_; }
  void SetProgram(GameProgram* program) { program_ = program; }

  KeySet HeldKeys() override { return keys_; }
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
  ReplayCursor cursor_;
  KeySet keys_ = 0;
  bool closeRequested_ = false;
  GameProgram* program_ = nullptr;
};

}  // namespace

bool LoadOptionReplay(const RunOptions& options, Replay& replay, std::string& error) {
  return options.replayPath.empty() || LoadReplay(options.replayPath, replay, error);
}

std::uint32_t SeedFor(const RunOptions& options) {
  return options.seed ? *options.seed : std::uint32_t(std::time(nullptr));
}

bool FinishRun(const RunOptions& options, const GameProfile& profile, const GameProgram& program, const Shell& shell,
               const Game& game, const ReplayRecorder& recorder, std::string& error) {
  if (!options.recordPath.empty() && !recorder.Save(options.recordPath)) {
    error = "cannot write the record file '" + options.recordPath + "'";
    return false;
  }
  if (!options.screenshotPath.empty() &&
      !WritePng(options.screenshotPath, shell.display.width(), shell.display.height(), shell.display.pixels())) {
    error = "cannot write the screenshot '" + options.screenshotPath + "'";
    return false;
  }
  if (options.dump) {
    JsonWriter json;
    json.BeginObject();
    json.Field("game", std::string(profile.id));
    json.Field("tick", program.ticks());
    game.Dump(json);
    json.EndObject();
    std::cout << json.text() << std::endl;
  }
  return true;
}

int RunHeadless(const GameProfile& profile, GameFactory factory, const RunOptions& options) {
  Replay replay;
  std::string error;
  if (!LoadOptionReplay(options, replay, error)) {
    std::cerr << profile.id << ": " << error << "\n";
    return 2;
  }
  HeadlessPlatform platform(&replay);
  Shell shell(profile, platform);
  std::unique_ptr<Game> game = factory(shell);
  GameProgram program(shell, *game);
  platform.SetProgram(&program);
  if (options.level) game->SetStartLevel(*options.level);

  program.Start(SeedFor(options), RunningProgramPath(), options.saveFilePath);

  // Without --ticks the run lasts as long as its replay.
  const long long limit = options.ticks ? *options.ticks : 0;
  ReplayRecorder recorder;
  while (options.ticks ? program.ticks() < limit : !platform.replayFinished()) {
    recorder.Add(platform.NextTickKeys());
    program.Tick();
    if (platform.closeRequested()) break;
  }
  program.Close();

  if (!FinishRun(options, profile, program, shell, *game, recorder, error)) {
    std::cerr << profile.id << ": " << error << "\n";
    return 1;
  }
  return 0;
}

int ProgramMain(int argc, char** argv, const GameProfile& profile, GameFactory factory, WindowedRunner runWindowed) {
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
  if (options.headless) return RunHeadless(profile, factory, options);
  // A bad replay is refused before any window opens.
  Replay replay;
  if (!LoadOptionReplay(options, replay, error)) {
    std::cerr << profile.id << ": " << error << "\n";
    return 2;
  }
  return runWindowed(argc, argv, options);
}

}  // namespace shell
