#pragma once
// What a game is to the shell, and what the shell offers a game.
//
// A game is a plain object that advances one tick per Step(). It owns no
// window, timer or clock: the host (a window, or the headless runner) polls
// the input, calls Step() and shows the display.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "input.h"
#include "json_writer.h"
#include "random.h"
#include "sheet_image.h"
#include "sound_cues.h"
#include "surface.h"

namespace shell {

// What only the host can do.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual KeySet HeldKeys() = 0;
  virtual bool JoystickCaps(JoystickRange& range) = 0;            // false: no joystick
  virtual bool JoystickPosition(JoystickPosition& position) = 0;  // false: this read failed
  virtual void PlayWave(const std::string& path) = 0;             // asynchronous, one voice
  virtual void CloseMainWindow() = 0;                             // saves now; the program ends after this tick
  virtual void ShowEditor() = 0;
  virtual void EnableTimer() = 0;
  virtual void Present() = 0;
};

enum class SaveNaming {
  FixedName,        // programDir + "<id>.sav"
  ProgramExtension  // the program's own path, extension (if any) replaced by "sav"
};

// Where the three programs differ in the shell. Each game writes its profile
// with designated initialisers, {.id = "vormel", .caption = "Vormel", ...},
// in the order of the fields here.
struct GameProfile {
  const char* id;       // "vormel": the dump's game name
  const char* caption;  // "Vormel"
  PollRules poll;
  int fontOffset;               // the sheet row of code 0's glyph (text.h)
  const char* const* cueFiles;  // indexed by the game's cues
  int cueCount;
  bool hasEditor;
  bool hasSuicideItem;  // Dinkett and Lurigo show "Suicide"
  SaveNaming saveNaming;
  const SheetImage& (*sheet)();
  // The size of the game's level file (its editor's whole floor set); 0 for
  // a game without level files.
  std::size_t levelFileBytes = 0;
};

// The state every game shares: surfaces, input flags, sound, random numbers,
// and the one thing a game asks of the host beyond a cue. The platform stays
// out of the games' reach: only the program drives it.
class Shell {
 public:
  Shell(const GameProfile& profile, Platform& platform);

  const GameProfile& profile;

  Surface display{kScreenSize, kScreenSize};
  Surface backdrop{kScreenSize, kScreenSize};
  Surface sheet;

  InputState input;
  bool fireLatch = false;
  bool testPlay = false;

  // Fire held and not latched. Read at each use: the latch can change
  // during a tick.
  bool FreshFire() const { return input.fire && !fireLatch; }

  SoundCues sound;
  RandomGenerator random;
  JoystickLimits joystick;
  std::string programDir;  // ends with '/'

  void PlayCue(int cue);
  // The title and the round flows (re)start the tick.
  void EnableTimer() { platform_.EnableTimer(); }
  int Random(int n) { return random.Random(n); }
  void DrawString(int column, int row, const char* text);
  void DrawStringCentred(int row, const char* text);

 private:
  friend class GameProgram;
  Platform& platform_;
};

// The save file as read at start.
struct SaveFile {
  bool found = false;  // false: missing, unreadable, or no save file in use
  // Its first bytes: the game's whole record, or fewer for a short file.
  std::span<const std::uint8_t> bytes;
};

class Game {
 public:
  virtual ~Game() = default;

  // The save record's size: the most bytes LoadProgress is given, and what
  // SaveProgress fills.
  virtual std::size_t SaveRecordSize() const = 0;
  // Defaults first, then the file's values where it has valid ones.
  virtual void LoadProgress(const SaveFile& file) = 0;
  // The record to write, SaveRecordSize() bytes.
  virtual void SaveProgress(std::span<std::uint8_t> record) = 0;
  // Just before record (from SaveProgress) is written: saved is the file as
  // it is now, which another copy of the game may have written since this
  // one started. Keeps the better progress of the two in record.
  virtual void KeepBetterProgress(std::span<std::uint8_t> /*record*/, const SaveFile& /*saved*/) const {}
  // Runs after the joystick is calibrated, before the first title.
  virtual void AfterLoadProgress() {}
  // Clears testPlay (setting fireLatch if it was set), draws the title,
  // enters the title state and enables the timer.
  virtual void ShowTitle() = 0;
  // One step of the state machine, after the poll.
  virtual void Step() = 0;
  // The "Suicide" item; only Dinkett reacts.
  virtual void Suicide() {}
  // The 1-based level, floor or round a new game from the title begins at.
  virtual void SetStartLevel(int oneBased) = 0;
  // --levels: the floors of a level file (profile.levelFileBytes bytes,
  // outliving the game) are played in place of the built-in levels for the
  // whole run. Called before SetStartLevel and the start.
  virtual void UseLevelSet(const std::uint8_t* /*floors*/) {}
  // F1 and Reset: a set the editor's "Play Set" started gives way to the
  // levels the run plays otherwise.
  virtual void LeaveEditorSet() {}
  // Every value the game's rules name, as fields of the open JSON object.
  virtual void Dump(JsonWriter& json) const = 0;
};

// Makes a program's game on its shell.
using GameFactory = std::function<std::unique_ptr<Game>(Shell& shell)>;

template <typename GameType>
std::unique_ptr<Game> MakeGame(Shell& shell) {
  return std::make_unique<GameType>(shell);
}

}  // namespace shell
