#pragma once
// TForm1's shared body: the menu bar, Image1, Timer1 and the handlers that
// are the same in all three programs. The game's rules stay in its core;
// this class only turns window events into calls on it.
#include <QActionGroup>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <type_traits>

#include "shell/core/headless.h"
#include "shell/posix/evdev_joystick.h"
#include "shell/qt/display_view.h"
#include "shell/qt/key_tracker.h"
#include "shell/qt/sdl_audio.h"
#include "shell/qt/tick_timer.h"

class QMenu;

namespace shell::qt {

struct Devices {
  KeyTracker* keys;
  SdlAudio* audio;                 // may be null: no sound
  posix::EvdevJoystick* joystick;  // may be null: no joystick
};

class TForm1;
// Makes a game's editor window for the main window form.
using EditorFactory = std::function<std::unique_ptr<QWidget>(TForm1& form)>;

class TForm1 : public QMainWindow, public Platform {
  Q_OBJECT
 public:
  TForm1(const GameProfile& profile, const GameFactory& factory, const RunOptions& options, Devices devices,
         System& system);
  ~TForm1() override;

  // Start-up in the window's order: sizes, progress, joystick, title.
  void FormCreate();
  // A signal's close: as Exit, without the editor's question; unsaved floors
  // go to a recovered set. The message loop ends with exitStatus().
  void EndWithoutAsking();
  // Unsaved floors to a recovered set, when the editor has any.
  void KeepUnsaved();
  // 0, or 1 when a file the options asked for (--record, --screenshot,
  // --tick-log) could not be written.
  int exitStatus() const { return failedOutput_ ? 1 : 0; }
  // Sets the client area (Image1's rectangle) to width by height.
  void SetClientSize(int width, int height);

  Shell& shell() { return *shell_; }
  Game& game() { return *game_; }
  GameProgram& program() { return *program_; }
  System& system() { return system_; }
  void SetEditor(QWidget* editor) { editor_ = editor; }
  // Makes the editor on first need (E, --edit) and owns it: a game nobody
  // edits in carries no editor window, dialogs or menus.
  void SetEditorMaker(EditorFactory make) { makeEditor_ = std::move(make); }
  // Asked before the window closes; returning false keeps the program running
  // (the editor's "save changes?" question).
  void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }
  // Run instead of the guard when the program ends without asking (a signal,
  // a fatal error): the editor keeps its unsaved floors in a recovered set.
  void SetUnsavedKeeper(std::function<void()> keep) { keepUnsaved_ = std::move(keep); }
  // --replay: each tick's keys come from replay while it lasts. Before FormCreate.
  void SetReplay(Replay replay) { replay_ = std::move(replay); }
  QWidget* editor() const { return editor_; }
  // The editor's Open without its dialog, for a level file named on the
  // command line; the editor window sets it.
  void SetEditorOpen(std::function<void(const std::string&)> open) { editorOpen_ = std::move(open); }
  // --edit: shows the editor and, unless levelPath is "", opens that file in
  // it as Open would. Without an editor the game simply runs.
  void StartEditing(const std::string& levelPath);

  // Platform.
  KeySet HeldKeys() override;
  bool JoystickCaps(JoystickRange& range) override;
  bool JoystickPosition(shell::JoystickPosition& position) override;
  void PlayWave(const std::string& path) override;
  void CloseMainWindow() override { close(); }
  void ShowEditor() override;
  void EnableTimer() override { Timer1.start(); }
  void Present() override { Image1->Present(); }

  // The components. Image1 and Timer1 keep the games' names for the display
  // and the tick; the menus and items are named for what they are.
  DisplayView* Image1;  // the 160x160 display, stretched over the client area
  TickTimer Timer1;     // the tick
  QMenu* gameMenu;      // "Menu"
  QMenu* waitMenu;      // "Wait": the tick interval
  QMenu* screenMenu;    // "Screen": the client size
  QAction* resetItem;
  QAction* soundItem;              // checked while sound is on
  QAction* suicideItem = nullptr;  // Dinkett and Lurigo only
  QAction* exitItem;
  QAction* veryFastItem;  // 32 ms
  QAction* normalItem;    // 64 ms
  QAction* verySlowItem;  // 128 ms
  QAction* size160Item;
  QAction* size320Item;
  QAction* size480Item;
  QAction* fullScreenAction;  // not in the menus: a window shortcut only

 public slots:
  void Timer1Timer();                      // Timer1's tick
  void Reset1Click();                      // Menu > Reset (F1)
  void Sound1Click();                      // Menu > Sound (Ctrl+S)
  void Suicide1Click();                    // Menu > Suicide (F5)
  void Exit1Click() { close(); }           // Menu > Exit
  void OnWaitChosen(QAction* item);        // any Wait item: its tag is the interval
  void OnScreenSizeChosen(QAction* item);  // any Screen item: its tag times 160
  // Alt+Enter and F11: fullscreen and back to the last window size.
  void ToggleFullScreen();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Runs a handler; an exception is shown in a message box and play goes on.
  void Guarded(const std::function<void()>& handler);

 private:
  void BuildMenus();
  // The save, then the end-of-run files; each once.
  void CloseProgram();
  void FinishRun();

  const GameProfile& profile_;
  RunOptions options_;
  Devices devices_;
  System& system_;
  Replay replay_;  // --replay: the program takes each tick's keys from it while it lasts
  std::unique_ptr<Shell> shell_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<GameProgram> program_;
  QWidget* editor_ = nullptr;
  EditorFactory makeEditor_;
  std::unique_ptr<QWidget> madeEditor_;  // the editor made by makeEditor_
  std::function<bool()> closeGuard_;
  std::function<void()> keepUnsaved_;
  bool asking_ = true;  // false once a signal ends the program
  std::function<void(const std::string&)> editorOpen_;
  struct TickLogEntry {
    long long at, due;  // monotonic ns
  };
  std::vector<TickLogEntry> tickLog_;  // for --tick-log, reserved up front
  bool finished_ = false;
  bool failedOutput_ = false;
};

// Builds the application, the window (and the editor, where makeEditor is
// given) and runs the message loop, which SIGTERM, SIGHUP and SIGINT end as
// EndWithoutAsking does. Returns the exit status: 1 when the program stopped
// on an error, which it prints and shows in a box first (unsaved floors are
// kept), or when a file the options asked for could not be written.
int RunWindowed(int argc, char** argv, const RunOptions& options, const GameProfile& profile, System& system,
                const GameFactory& makeGame, const EditorFactory& makeEditor, const Replay& replay = {});

// A factory that makes a GameType and keeps it, typed, in made: the game's
// editor window is then handed the very game it edits, with no cast.
template <typename GameType>
GameFactory KeepingTyped(GameType*& made) {
  return [&made](Shell& shell) -> std::unique_ptr<Game> {
    auto game = std::make_unique<GameType>(shell);
    made = game.get();
    return game;
  };
}

// A program's windowed run: a GameType in the main window and, unless
// EditorForm is void, its editor window made as EditorForm(form, game).
template <typename GameType, typename EditorForm = void>
int RunWindowed(int argc, char** argv, const RunOptions& options, const Replay& replay, const GameProfile& profile,
                System& system) {
  GameType* game = nullptr;
  EditorFactory makeEditor;
  if constexpr (!std::is_void_v<EditorForm>) {
    makeEditor = [&game](TForm1& form) -> std::unique_ptr<QWidget> {
      return std::make_unique<EditorForm>(form, *game);
    };
  }
  return RunWindowed(argc, argv, options, profile, system, KeepingTyped(game), makeEditor, replay);
}

}  // namespace shell::qt
