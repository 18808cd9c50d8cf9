#include "program.h"

#include <unistd.h>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace shell {

std::string ProgramDirOf(const std::string& programPath) {
  std::size_t slash = programPath.rfind('/');
  return slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
}

std::string SavePathFor(const GameProfile& profile, const std::string& programPath) {
  if (profile.saveNaming == SaveNaming::FixedName) return ProgramDirOf(programPath) + profile.id + ".sav";
  // The program's name with its extension, if it has one, replaced: both
  // "dinkett" and "dinkett.exe" keep "dinkett.sav".
  std::string dir = ProgramDirOf(programPath);
  std::string name = programPath.substr(dir.size());
  if (std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return dir + name + ".sav";
}

std::string UserDataSavePath(const GameProfile& profile, const std::string& programPath, const char* xdgDataHome,
                             const char* home) {
  std::string base;
  // A relative XDG_DATA_HOME is invalid and ignored, as the convention asks.
  if (xdgDataHome && xdgDataHome[0] == '/')
    base = xdgDataHome;
  else if (home && home[0] != '\0')
    base = std::string(home) + "/.local/share";
  else
    return {};
  const std::string beside = SavePathFor(profile, programPath);
  return base + "/" + profile.id + "/" + beside.substr(ProgramDirOf(beside).size());
}

std::string ChooseSavePath(const GameProfile& profile, const std::string& programPath) {
  const std::string dir = ProgramDirOf(programPath);
  if (::access(dir.empty() ? "." : dir.c_str(), W_OK) == 0) return SavePathFor(profile, programPath);
  std::string path = UserDataSavePath(profile, programPath, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (path.empty()) return SavePathFor(profile, programPath);
  std::error_code ignored;
  std::filesystem::create_directories(ProgramDirOf(path), ignored);
  return path;
}

std::string RunningProgramPath() {
  char buffer[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return std::string(buffer, std::size_t(n));
}

void GameProgram::Start(std::uint32_t seed, const std::string& programPath, const std::string& savePath) {
  shell_.random.Seed(seed);
  shell_.programDir = ProgramDirOf(programPath);
  shell_.sound.SetProgramDir(shell_.programDir);
  savePath_ = savePath;
  game_.LoadProgress(savePath_);  // an empty path leaves the defaults

  JoystickRange range;
  shell_.joystick = shell_.platform.JoystickCaps(range) ? CalibrateJoystick(range) : JoystickLimits{};

  game_.AfterLoadProgress();
  shell_.testPlay = true;
  game_.ShowTitle();
}

void GameProgram::Poll() {
  InputState& input = shell_.input;
  const PollRules& rules = shell_.profile.poll;
  input = InputState{};
  shell_.sound.RestoreQuota();

  JoystickPosition position;
  if (shell_.joystick.present && shell_.platform.JoystickPosition(position))
    ReadJoystick(shell_.joystick, position, rules, input);

  // The keys in their fixed order; Escape, F1 and E act at once.
  const KeySet keys = shell_.platform.HeldKeys();
  if (Held(keys, KeyUp) && rules.hasUp) input.up = true;
  if (Held(keys, KeyRight)) input.right = true;
  if (Held(keys, KeyDown)) input.down = true;
  if (Held(keys, KeyLeft)) input.left = true;
  if (Held(keys, KeySpace)) input.fire = true;
  if (Held(keys, KeyEscape)) shell_.platform.CloseMainWindow();
  if (Held(keys, KeyF1)) {
    shell_.testPlay = true;
    game_.ShowTitle();
  }
  if (Held(keys, KeyZ)) input.buttonA = input.fire = true;
  if (Held(keys, KeyX)) input.buttonB = input.fire = true;
  if (Held(keys, KeyE) && rules.readsE) shell_.platform.ShowEditor();

  if (shell_.fireLatch && !input.fire) shell_.fireLatch = false;
}

void GameProgram::Tick() {
  ++ticks_;
  Poll();
  game_.Step();
  shell_.platform.Present();
}

void GameProgram::Close() {
  if (closed_) return;
  closed_ = true;
  if (!savePath_.empty()) game_.SaveProgress(savePath_);
}

}  // namespace shell
