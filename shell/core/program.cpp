/*
 * Finds where a game's save lives and drives a game through GameProgram: Start seeds, loads
 * progress and shows the title; each Tick fills shell_.input from a replay or the platform, steps
 * the game and presents; Close merges progress with the file on disk before writing. GameProgram
 * holds references to its Shell, Game and System, which must outlive it.
 */
#include "program.h"

#include <vector>

namespace shell {

std::string ProgramDirOf(const std::string& programPath) {
  std::size_t slash = programPath.rfind('/');
  // "/games/dinkett" gives "/games/", and a bare "dinkett" gives "".
  return slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
}

std::string SavePathFor(const GameProfile& profile, const std::string& programPath) {
  // A FixedName save ignores the program's file name: id "vormel" in "/g/" gives "/g/vormel.sav".
  if (profile.saveNaming == SaveNaming::FixedName) return ProgramDirOf(programPath) + profile.id + ".sav";
  // The program's name with its extension, if it has one, replaced: both
  // "dinkett" and "dinkett.exe" keep "dinkett.sav".
  std::string dir = ProgramDirOf(programPath);
  std::string name = programPath.substr(dir.size());
  if (std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return dir + name + ".sav";
}

std::string UserDataSavePath(const GameProfile& profile, const std::string& programPath,
                             const std::string& userDataFolder) {
  if (userDataFolder.empty()) return {};
  const std::string beside = SavePathFor(profile, programPath);
  // The file name is SavePathFor's: "/opt/g/dinkett.exe" under folder "/u/data" with id "dinkett"
  // gives "/u/data/dinkett/dinkett.sav".
  return userDataFolder + "/" + profile.id + "/" + beside.substr(ProgramDirOf(beside).size());
}

std::string ChooseSavePath(const GameProfile& profile, System& system, const std::string& programPath,
                           std::string* problem) {
  const std::string programDir = ProgramDirOf(programPath);
  if (system.FolderWritable(programDir)) return SavePathFor(profile, programPath);
  const std::string path = UserDataSavePath(profile, programPath, system.UserDataFolder());
  const std::string why = path.empty() ? "and there is no user data folder ($XDG_DATA_HOME or $HOME)"
                                       : "nor can " + ProgramDirOf(path) + " be made or written";
  // The folder is checked for writing again after MakeFolders, since making a folder does not make
  // it writable.
  if (!path.empty() && system.MakeFolders(ProgramDirOf(path)) && system.FolderWritable(ProgramDirOf(path))) return path;
  // Said once, at the start, rather than failing quietly at every close.
  if (problem)
    *problem = "no progress will be saved: " + (programDir.empty() ? std::string("the working folder") : programDir) +
               " cannot be written, " + why;
  return {};
}

void GameProgram::Start(std::uint32_t seed, const std::string& programPath, const std::string& savePath) {
  shell_.random.Seed(seed);
  shell_.programDir = ProgramDirOf(programPath);
  shell_.sound.SetProgramDir(shell_.programDir);
  savePath_ = savePath;
  LoadProgress();

  JoystickRange range;
  // Without joystick caps the limits keep present false, so Poll never reads a position.
  shell_.joystick = shell_.platform_.JoystickCaps(range) ? CalibrateJoystick(range) : JoystickLimits{};

  // AfterLoadProgress runs only after both the progress load and the joystick calibration.
  game_.AfterLoadProgress();
  shell_.testPlay = true;
  game_.ShowTitle();
}

void GameProgram::LoadProgress() {
  std::vector<std::uint8_t> record(game_.SaveRecordSize());
  SaveFile file;
  // A file that cannot be read counts as missing here; Close leaves it alone.
  if (!savePath_.empty()) {
    const long count = system_.ReadFile(savePath_, record.data(), record.size(), nullptr);
    // A file shorter than the record gives a shorter span, and a longer one is cut to
    // SaveRecordSize; a missing or refused file leaves file default-constructed.
    if (count >= 0) file = {true, std::span<const std::uint8_t>(record.data(), std::size_t(count))};
  }
  game_.LoadProgress(file);
}

void GameProgram::Poll() {
  InputState& input = shell_.input;
  const PollRules& rules = shell_.profile.poll;
  Platform& platform = shell_.platform_;
  // Every flag starts false each tick, so nothing carries over from the last poll.
  input = InputState{};
  shell_.sound.RestoreQuota();

  // A replay holds keys only: while it lasts it drives the game alone, so a
  // joystick cannot add what the run never held.
  const bool replaying = !replay_.finished();
  JoystickPosition position;
  if (!replaying && shell_.joystick.present && platform.JoystickPosition(position))
    ReadJoystick(shell_.joystick, position, rules, input);

  // The keys in their fixed order; Escape, F1 and E act at once.
  const KeySet keys = replaying ? replay_.Next() : platform.HeldKeys();
  // The keys are noted whether they came from the replay or the platform, so recording during a
  // replay copies its ticks.
  if (recording_) recorder_.Add(keys);
  if (Held(keys, KeyUp) && rules.hasUp) input.up = true;
  if (Held(keys, KeyRight)) input.right = true;
  if (Held(keys, KeyDown)) input.down = true;
  if (Held(keys, KeyLeft)) input.left = true;
  if (Held(keys, KeySpace)) input.fire = true;
  if (Held(keys, KeyEscape)) platform.CloseMainWindow();
  // Like Reset, but it also sets testPlay.
  if (Held(keys, KeyF1)) {
    game_.LeaveEditorSet();
    shell_.testPlay = true;
    game_.ShowTitle();
  }
  if (Held(keys, KeyZ)) input.buttonA = input.fire = true;
  if (Held(keys, KeyX)) input.buttonB = input.fire = true;
  if (Held(keys, KeyE) && rules.readsE) platform.ShowEditor();

  // The latch is only ever cleared here, on a tick with fire released.
  if (shell_.fireLatch && !input.fire) shell_.fireLatch = false;
}

void GameProgram::Tick() {
  ++ticks_;
  Poll();
  game_.Step();
  shell_.platform_.Present();
}

bool GameProgram::Close() {
  // A second call writes nothing and reports the first call's result.
  if (closed_) return saveError_.empty();
  closed_ = true;
  // With no save path, closing succeeds without touching a file.
  if (savePath_.empty()) return true;
  std::vector<std::uint8_t> record(game_.SaveRecordSize());
  game_.SaveProgress(record);
  std::vector<std::uint8_t> saved(record.size());
  std::string error;
  const long count = system_.ReadFile(savePath_, saved.data(), saved.size(), &error);
  if (count == kReadRefused) {
    saveError_ = "left the save file '" + savePath_ + "' as it is: it cannot be read (" + error + ")";
    return false;
  }
  // A missing file, any other negative count, skips the merge, so the record is written as the
  // game holds it.
  if (count >= 0)
    game_.KeepBetterProgress(record, {true, std::span<const std::uint8_t>(saved.data(), std::size_t(count))});
  if (!system_.WriteFile(savePath_, record.data(), record.size(), &error)) {
    saveError_ = "cannot write the save file '" + savePath_ + "': " + error;
    return false;
  }
  return true;
}

}  // namespace shell
