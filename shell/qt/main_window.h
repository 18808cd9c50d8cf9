#pragma once
// TForm1's shared body: the menu bar, Image1, Timer1 and the handlers that
// are the same in all three programs. The game's rules stay in its core;
// this class only turns window events into calls on it.
#include <QActionGroup>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "shell/core/headless.h"
#include "shell/qt/display_view.h"
#include "shell/qt/key_tracker.h"
#include "shell/qt/sdl_devices.h"
#include "shell/qt/tick_timer.h"

class QMenu;

namespace shell::qt {

struct Devices {
  KeyTracker* keys;
  SdlAudio* audio;        // may be null: no sound
  SdlJoystick* joystick;  // may be null: no joystick
};

class TForm1 : public QMainWindow, public Platform {
  Q_OBJECT
 public:
  TForm1(const GameProfile& profile, GameFactory factory, const RunOptions& options, Devices devices);
  ~TForm1() override;

  // Start-up in the window's order: sizes, progress, joystick, title.
  void FormCreate();
  // Sets the client area (Image1's rectangle) to width by height.
  void SetClientSize(int width, int height);

  Shell& shell() { return *shell_; }
  Game& game() { return *game_; }
  GameProgram& program() { return *program_; }
  void SetEditor(QWidget* editor) { editor_ = editor; }
  // Asked before the window closes; returning false keeps the program running
  // (the editor's "save changes?" question).
  void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }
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

  // The components, named as the games name them.
  DisplayView* Image1;
  TickTimer Timer1;
  QMenu* Menu1;
  QMenu* WAITT1;
  QMenu* WIDTH1;
  QAction* Reset1;
  QAction* Sound1;
  QAction* Suicide1 = nullptr;
  QAction* Exit1;
  QAction* Veryfast1;
  QAction* Normalwait1;
  QAction* Slow1;
  QAction* N160X1601;
  QAction* N320X3201;
  QAction* N480X4801;
  QAction* FullScreen;  // not in the menus: a window shortcut only

 public slots:
  void Timer1Timer();
  void Reset1Click();
  void Sound1Click();
  void Suicide1Click();
  void Exit1Click() { close(); }
  void Veryfast1Click(QAction* item);
  void N160X1601Click(QAction* item);
  // Alt+Enter and F11: fullscreen and back to the last window size.
  void ToggleFullScreen();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Runs a handler; an exception is shown in a message box and play goes on.
  void Guarded(const std::function<void()>& handler);

 private:
  void BuildMenus();
  void FinishRun();

  const GameProfile& profile_;
  RunOptions options_;
  Devices devices_;
  Replay replay_;
  ReplayCursor replayCursor_{nullptr};
  ReplayRecorder recorder_;
  std::unique_ptr<Shell> shell_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<GameProgram> program_;
  QWidget* editor_ = nullptr;
  std::function<bool()> closeGuard_;
  std::function<void(const std::string&)> editorOpen_;
  struct TickLogEntry {
    long long at, due;  // monotonic ns
  };
  std::vector<TickLogEntry> tickLog_;  // for --tick-log, reserved up front
  bool finished_ = false;
};

// Builds the application, the window (and the editor, where the game has
// one) and runs the message loop. Returns the exit status.
using EditorFactory = QWidget* (*)(TForm1& form);
int RunWindowed(int argc, char** argv, const RunOptions& options, const GameProfile& profile, GameFactory factory,
                EditorFactory makeEditor);

}  // namespace shell::qt
