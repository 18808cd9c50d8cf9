#include "shell/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <exception>
#include <iostream>
#include <thread>
#include <utility>

#include <fontconfig/fontconfig.h>

#include "shell/core/levels_option.h"
#include "shell/posix/end_signals.h"
#include "shell/qt/app_style.h"

namespace shell::qt {
namespace {

// Ends the message loop and every loop inside it (a dialog's) with status.
// Outside any loop (a test driving the window) there is nothing to end, and
// ending nothing must not stop the loops still to come.
void EndLoops(int status) {
  if (QThread::currentThread()->loopLevel() > 0) QApplication::exit(status);
}

}  // namespace

TForm1::TForm1(const GameProfile& profile, const GameFactory& factory, const RunOptions& options, Devices devices,
               System& system)
    : profile_(profile), options_(options), devices_(devices), system_(system) {
  shell_ = std::make_unique<Shell>(profile_, *this);
  game_ = factory(*shell_);
  program_ = std::make_unique<GameProgram>(*shell_, *game_, system_);
  // --levels: the floors live in options_, as long as the window.
  if (!options_.levelFloors.empty()) game_->UseLevelSet(options_.levelFloors.data());
  if (options_.level) game_->SetStartLevel(*options_.level);

  setWindowTitle(QString::fromUtf8(profile_.caption));
  Image1 = new DisplayView(shell_->display, this);
  setCentralWidget(Image1);

  Timer1.setInterval(50);  // until a Wait item is chosen, although "Very fast" is marked
  connect(&Timer1, &TickTimer::timeout, this, &TForm1::Timer1Timer);

  BuildMenus();
  fullScreenAction = new QAction("Full screen", this);
  fullScreenAction->setShortcuts(
      {QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter), QKeySequence(Qt::Key_F11)});
  connect(fullScreenAction, &QAction::triggered, this, &TForm1::ToggleFullScreen);
  addAction(fullScreenAction);
  if (!options_.tickLogPath.empty()) tickLog_.reserve(1 << 20);
}

// The editor goes first: it detaches itself from this window.
TForm1::~TForm1() { madeEditor_.reset(); }

void TForm1::BuildMenus() {
  gameMenu = menuBar()->addMenu("&Menu");
  resetItem = gameMenu->addAction("Reset", QKeySequence(Qt::Key_F1), this, &TForm1::Reset1Click);
  soundItem = gameMenu->addAction("Sound", QKeySequence(Qt::CTRL | Qt::Key_S), this, &TForm1::Sound1Click);
  soundItem->setCheckable(true);
  soundItem->setChecked(true);
  if (profile_.hasSuicideItem) {
    suicideItem = gameMenu->addAction("Suicide", QKeySequence(Qt::Key_F5), this, &TForm1::Suicide1Click);
  }
  gameMenu->addSeparator();
  exitItem = gameMenu->addAction("E&xit", this, &TForm1::Exit1Click);

  waitMenu = menuBar()->addMenu("&Wait");
  auto* waits = new QActionGroup(this);
  waits->setExclusive(true);
  veryFastItem = waitMenu->addAction("Very fast");
  normalItem = waitMenu->addAction("Normal");
  verySlowItem = waitMenu->addAction("Very Slow");
  const int waitTags[] = {32, 64, 128};
  int i = 0;
  for (QAction* item : {veryFastItem, normalItem, verySlowItem}) {
    item->setData(waitTags[i++]);
    item->setCheckable(true);
    waits->addAction(item);
  }
  veryFastItem->setChecked(true);
  connect(waits, &QActionGroup::triggered, this, &TForm1::OnWaitChosen);

  screenMenu = menuBar()->addMenu("&Screen");
  auto* sizes = new QActionGroup(this);
  sizes->setExclusive(false);
  size160Item = screenMenu->addAction("160X160");
  size320Item = screenMenu->addAction("320X320");
  size480Item = screenMenu->addAction("480X480");
  i = 1;
  for (QAction* item : {size160Item, size320Item, size480Item}) {
    item->setData(i++);
    sizes->addAction(item);
  }
  connect(sizes, &QActionGroup::triggered, this, &TForm1::OnScreenSizeChosen);
}

void TForm1::SetClientSize(int width, int height) {
  int bar = menuBar()->heightForWidth(width);
  if (bar < 0) bar = menuBar()->sizeHint().height();
  resize(width, height + bar);
}

void TForm1::FormCreate() {
  SetClientSize(160, 160);
  SetClientSize(320, 320);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
  const std::string programPath = system_.ProgramPath();
  std::string problem;
  const std::string savePath =
      options_.saveFilePath.empty() ? ChooseSavePath(profile_, system_, programPath, &problem) : options_.saveFilePath;
  if (!problem.empty()) std::cerr << profile_.id << ": " << problem << "\n";
  program_->Start(SeedFor(options_), programPath, RunSavePath(options_, savePath));
  // A replay holds the keys while it lasts, then the keyboard takes over.
  program_->SetReplay(&replay_);
  if (!options_.recordPath.empty()) program_->StartRecording();
}

KeySet TForm1::HeldKeys() { return devices_.keys->held(); }

bool TForm1::JoystickCaps(JoystickRange& range) { return devices_.joystick && devices_.joystick->Caps(range); }

bool TForm1::JoystickPosition(shell::JoystickPosition& position) {
  return devices_.joystick && devices_.joystick->Position(position);
}

void TForm1::PlayWave(const std::string& path) {
  if (devices_.audio) devices_.audio->Play(path);
}

void TForm1::ShowEditor() {
  if (!editor_ && makeEditor_) {
    // Asked once: a maker that makes nothing is not asked again at each E.
    madeEditor_ = std::exchange(makeEditor_, nullptr)(*this);
    if (madeEditor_) {
      madeEditor_->setAttribute(Qt::WA_QuitOnClose, false);
      SetEditor(madeEditor_.get());
    }
  }
  if (!editor_) return;
  editor_->show();
  editor_->raise();
  editor_->activateWindow();
}

void TForm1::StartEditing(const std::string& levelPath) {
  ShowEditor();
  if (!editor_) return;
  if (!levelPath.empty() && editorOpen_) Guarded([this, &levelPath] { editorOpen_(levelPath); });
}

void TForm1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // Stop the ticks while the box is up, so it is shown once.
    const bool running = Timer1.isActive();
    Timer1.stop();
    QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
    if (running) Timer1.start();
  }
}

void TForm1::Timer1Timer() {
  if (!options_.tickLogPath.empty() && tickLog_.size() < tickLog_.capacity()) {
    const auto ns = [](TickTimer::Clock::time_point t) {
      return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    };
    tickLog_.push_back({ns(TickTimer::Clock::now()), ns(Timer1.dueTime())});
  }
  Guarded([this] { program_->Tick(); });
  if (devices_.audio) devices_.audio->PauseWhenIdle();
}

void TForm1::Reset1Click() {
  Guarded([this] { program_->Reset(); });
}

void TForm1::Sound1Click() {
  // The item's check mark is the sound switch; keep the two in step.
  Guarded([this] {
    program_->ToggleSound();
    soundItem->setChecked(shell_->sound.enabled());
  });
}

void TForm1::Suicide1Click() {
  Guarded([this] { program_->Suicide(); });
}

void TForm1::OnWaitChosen(QAction* item) { Timer1.setInterval(item->data().toInt()); }

void TForm1::OnScreenSizeChosen(QAction* item) {
  const int side = item->data().toInt() * 160;
  SetClientSize(side, side);
}

void TForm1::ToggleFullScreen() {
  // Image1 fills the client area in either state, stretched as in any size.
  if (isFullScreen())
    showNormal();
  else
    showFullScreen();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (closeGuard_ && asking_) {
    // No ticks while the question is up: a held Escape would ask again.
    const bool running = Timer1.isActive();
    Timer1.stop();
    const bool close = closeGuard_();
    if (!close) {
      devices_.keys->ReleaseAll();
      if (running) Timer1.start();
      event->ignore();
      return;
    }
  }
  CloseProgram();
  if (editor_) editor_->close();
  event->accept();
  EndLoops(exitStatus());
}

void TForm1::EndWithoutAsking() {
  asking_ = false;
  Timer1.stop();
  KeepUnsaved();
  CloseProgram();
  if (editor_) editor_->hide();
  hide();
  // Whatever box was up is answered by the end.
  EndLoops(exitStatus());
}

void TForm1::KeepUnsaved() {
  if (keepUnsaved_) keepUnsaved_();
}

void TForm1::CloseProgram() {
  Guarded([this] {
    if (!program_->Close()) std::cerr << profile_.id << ": " << program_->saveError() << "\n";
  });
  FinishRun();
}

void TForm1::FinishRun() {
  if (finished_) return;
  finished_ = true;
  std::string error;
  if (!shell::FinishRun(options_, profile_, *program_, *shell_, *game_, system_, error)) {
    std::cerr << profile_.id << ": " << error << "\n";
    failedOutput_ = true;
  }
  if (!options_.tickLogPath.empty()) {
    std::string log;
    log.reserve(tickLog_.size() * 42);
    for (const TickLogEntry& tick : tickLog_) log += std::to_string(tick.at) + ' ' + std::to_string(tick.due) + '\n';
    if (!system_.WriteFile(options_.tickLogPath, reinterpret_cast<const std::uint8_t*>(log.data()), log.size(),
                           &error)) {
      std::cerr << profile_.id << ": cannot write the tick log '" << options_.tickLogPath << "': " << error << "\n";
      failedOutput_ = true;
    }
  }
}

namespace {

// The program cannot go on: the editor's unsaved floors are kept, the reason
// is printed and shown, and the run ends with a failure status.
int FailedRun(TForm1* form, const GameProfile& profile, const char* what) {
  if (form) {
    try {
      form->KeepUnsaved();
    } catch (const std::exception& error) {
      std::cerr << profile.id << ": the unsaved floors could not be kept: " << error.what() << "\n";
    }
  }
  std::cerr << profile.id << ": " << what << "\n";
  QMessageBox::critical(nullptr, QString::fromUtf8(profile.caption), QString::fromUtf8(what));
  return 1;
}

}  // namespace

int RunWindowed(int argc, char** argv, const RunOptions& options, const GameProfile& profile, System& system,
                const GameFactory& makeGame, const EditorFactory& makeEditor, const Replay& replay) {
  // The menu bar's first layout waits for the desktop's font configuration,
  // several milliseconds of reading; Qt's own start-up needs no fonts, so
  // the reading runs beside it.
  std::jthread fontConfiguration([] { FcInit(); });
  QApplication app(argc, argv);
  fontConfiguration.join();
  app.setStyle(new AppStyle(QApplication::style()));
  // Showing the first window starts Qt's accessibility bridge, which waits
  // for the session bus; asked now, the bus connects while the window is made.
  std::jthread sessionBus([] { QDBusConnection::sessionBus(); });
  KeyTracker keys;
  SdlAudio audio;
  posix::EvdevJoystick joystick;
  std::unique_ptr<TForm1> form;
  try {
    form = std::make_unique<TForm1>(profile, makeGame, options, Devices{&keys, &audio, &joystick}, system);
    form->SetReplay(replay);
    // The end signals reach the loop through their pipe; one is enough.
    std::unique_ptr<QSocketNotifier> ends;
    if (const int fd = posix::EndSignalFd(); fd >= 0) {
      ends = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
      QObject::connect(ends.get(), &QSocketNotifier::activated, form.get(),
                       [notifier = ends.get(), window = form.get()] {
                         notifier->setEnabled(false);
                         window->EndWithoutAsking();
                       });
    }
    form->FormCreate();
    form->show();
    if (makeEditor) form->SetEditorMaker(makeEditor);
    // From inside the loop, once the windows are up: a failed open's box
    // then sits over the editor, and closing the program from it ends the loop.
    if (options.edit)
      QTimer::singleShot(0, form.get(),
                         [window = form.get(), path = options.editFilePath] { window->StartEditing(path); });
    const int status = app.exec();
    form->SetEditor(nullptr);
    return status != 0 ? status : form->exitStatus();
  } catch (const std::exception& error) {
    return FailedRun(form.get(), profile, error.what());
  } catch (...) {
    return FailedRun(form.get(), profile, "an unknown error");
  }
}

}  // namespace shell::qt
