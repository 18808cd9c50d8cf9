#pragma once
// Driving a game's editor window under the offscreen platform: the
// application, a main window with the real game, answers to the modal boxes
// and dialogs, and the checks both games' windows share.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "shell/core/editor/tests/editor_test_support.h"
#include "shell/posix/posix_system.h"
#include "shell/qt/editor/editor_window.h"
#include "shell/qt/tests/offscreen_application.h"

namespace shell::qt::testing {

// A user data folder that holds nothing: no recovered floors of the
// developer's are offered in the middle of a test.
inline constexpr char kNoUserData[] = "/nonexistent/user-data";

class QtEnvironment : public OffscreenApplication {
 public:
  void SetUp() override {
    setenv("XDG_DATA_HOME", kNoUserData, 1);
    OffscreenApplication::SetUp();
  }
};

// The main window of a game with its editor window, as the program makes
// them; the save file goes to the scratch folder.
template <class GameType, class EditorForm>
struct Program {
  explicit Program(const GameProfile& profile)
      : form(profile, KeepingTyped(madeGame), Options(dir), {&keys, nullptr, nullptr}, system) {}
  static RunOptions Options(const editor::testing::ScratchDir& scratch) {
    RunOptions options;
    options.saveFilePath = scratch.File("game.sav");
    return options;
  }

  editor::testing::ScratchDir dir;
  KeyTracker keys;
  posix::PosixSystem system;
  GameType* madeGame = nullptr;  // the game the form made, typed
  TForm1 form;
  // The program makes the editor once the main window is created.
  const bool created = Create(form);
  EditorForm editor{form, *madeGame};

 private:
  static bool Create(TForm1& window) {
    window.FormCreate();
    window.show();
    QApplication::processEvents();
    return true;
  }
};

// Answers the modal boxes and dialogs that appear, one answer each, in
// order, from inside the loops that run them (a box may open inside a
// dialog's own loop). No test can hang: a dialog that its answer leaves
// open, or one that appears when no answer is left, fails the test and is
// rejected. Answers not used by the end are dropped.
class ModalScript {
 public:
  using Answer = std::function<void(QWidget*)>;
  explicit ModalScript(std::vector<Answer> answers) : answers_(std::move(answers)) {
    for (std::size_t i = 0; i < answers_.size(); ++i) {
      QTimer* timer = timers_.emplace_back(std::make_unique<QTimer>()).get();
      timer->setInterval(10);
      QObject::connect(timer, &QTimer::timeout, [this, i, timer] { Poll(i, timer); });
      timer->start();
    }
    QTimer* watchdog = timers_.emplace_back(std::make_unique<QTimer>()).get();
    watchdog->setInterval(100);
    QObject::connect(watchdog, &QTimer::timeout, [this] { Watch(); });
    watchdog->start();
  }
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  std::size_t answered() const { return next_; }

 private:
  void Poll(std::size_t step, QTimer* timer) {
    if (step != next_) return;
    // Held as a guarded pointer: the answer may close and free the box.
    const QPointer<QWidget> modal = QApplication::activeModalWidget();
    // A dialog whose box was just answered is active again for a moment.
    if (!modal || Answered(modal)) return;
    answeredModals_.push_back(modal);
    ++next_;
    timer->stop();
    answers_[step](modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) {
      ADD_FAILURE() << "answer " << step << " left " << modal->windowTitle().toStdString() << " open";
      dialog->reject();
    }
  }

  // A box freed since its answer drops out of the list by itself, so a new
  // box made at the same address is not taken for it.
  bool Answered(QWidget* modal) const {
    return std::find(answeredModals_.begin(), answeredModals_.end(), modal) != answeredModals_.end();
  }

  // A modal window nobody will answer is closed after two seconds.
  void Watch() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || Answered(modal) || next_ < answers_.size()) {
      unanswered_ = 0;
      return;
    }
    if (++unanswered_ < 20) return;
    unanswered_ = 0;
    const auto* box = qobject_cast<QMessageBox*>(modal);
    ADD_FAILURE() << "unexpected " << modal->metaObject()->className() << " '" << modal->windowTitle().toStdString()
                  << "' " << (box ? box->text().toStdString() : std::string());
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  }

  std::vector<Answer> answers_;
  std::vector<std::unique_ptr<QTimer>> timers_;
  int unanswered_ = 0;
  std::size_t next_ = 0;
  std::vector<QPointer<QWidget>> answeredModals_;
};

// Types path into a file dialog's name box and confirms it; proposed gets
// what the dialog offered first. The dialog reads its folder in the
// background and puts its own choice back into the name box when that ends,
// unless the box has the focus as it has for a user typing; so the box gets
// the focus, and the name is typed again until it has stayed for a while.
inline ModalScript::Answer ChooseFile(const std::string& path, QString* proposed = nullptr) {
  return [path, proposed](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
    if (proposed) *proposed = dialog->selectedFiles().value(0);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    QApplication::setActiveWindow(dialog);
    name->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(name->hasFocus());
    const QString wanted = QString::fromStdString(path);
    for (int round = 0, steady = 0; round < 200 && steady < 10; ++round) {
      if (name->text() != wanted) {
        name->setText(wanted);
        steady = 0;
      } else {
        ++steady;
      }
      QThread::msleep(5);
      QApplication::processEvents();
    }
    ASSERT_EQ(name->text(), wanted);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept is protected
  };
}

inline void Reject(QWidget* modal) {
  if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
}

// What a message box said, and its answer by one of its buttons.
struct BoxSeen {
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
};

inline ModalScript::Answer ClickInBox(QMessageBox::StandardButton button, BoxSeen* seen = nullptr) {
  return [button, seen](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << modal->metaObject()->className();
    if (seen) *seen = {box->windowTitle(), box->text(), box->standardButtons()};
    ASSERT_NE(box->button(button), nullptr);
    box->button(button)->click();
  };
}

inline QStringList Captions(QMenu* menu) {
  QStringList out;
  for (QAction* action : menu->actions()) out << (action->isSeparator() ? "-" : action->text());
  return out;
}

inline void SendMouse(QWidget* view, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, QPointF(x, y), view->mapToGlobal(QPointF(x, y)), button, held, modifiers);
  QApplication::sendEvent(view, &event);
}

inline void SendKey(QWidget* window, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(window, &press);
}

// The editor window as both games have it: hidden until asked for, a fixed
// 256x256 view under its menus, the dialogs' settings, quitting hides it.
inline void ExpectTheEditorWindow(EditorWindow& editor, TForm1& form) {
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(form.editor(), &editor);
  EXPECT_EQ(editor.windowTitle(), "1");
  EXPECT_FALSE(editor.testAttribute(Qt::WA_QuitOnClose));

  QStringList bar;
  for (QAction* menu : editor.menuBar()->actions()) bar << menu->text();
  // The rules' items first, as the rules have them; ours after them.
  EXPECT_EQ(bar, (QStringList{"&File", "&Edit", "&View"}));
  EXPECT_EQ(Captions(editor.fileMenu),
            (QStringList{"&Open", "&Save", "&Play", "-", "&Quit", "-", "Open &Built-in Levels", "Play S&et"}));
  EXPECT_EQ(Captions(editor.editMenu),
            (QStringList{"&Next Floor", "&Back", "-", "&Clear", "Undo", "Redo", "-", "C&opy Floor", "P&aste Floor",
                         "&Mirror Floor", "-", "Chec&k Floor"}));
  EXPECT_TRUE(editor.checkFloorItem->isVisible()) << "both games give a floor checker";
  EXPECT_EQ(Captions(editor.viewMenu), (QStringList{"&Grid"}));
  EXPECT_TRUE(editor.gridItem->isCheckable());
  EXPECT_FALSE(editor.gridItem->isChecked()) << "no grid at first";
  EXPECT_FALSE(editor.pasteFloorItem->isEnabled()) << "nothing copied yet";
  struct Shortcut {
    QAction* item;
    QKeySequence keys;
  };
  for (const Shortcut& s :
       {Shortcut{editor.openItem, QKeySequence(Qt::Key_F3)}, Shortcut{editor.saveItem, QKeySequence(Qt::Key_F2)},
        Shortcut{editor.playItem, QKeySequence(Qt::Key_F4)},
        Shortcut{editor.quitItem, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        Shortcut{editor.nextFloorItem, QKeySequence(Qt::Key_F7)}, Shortcut{editor.backItem, QKeySequence(Qt::Key_F6)},
        Shortcut{editor.clearItem, QKeySequence()}, Shortcut{editor.undoItem, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        Shortcut{editor.redoItem, QKeySequence(Qt::CTRL | Qt::Key_Y)}, Shortcut{editor.openBuiltInItem, QKeySequence()},
        Shortcut{editor.playSetItem, QKeySequence(Qt::SHIFT | Qt::Key_F4)},
        Shortcut{editor.copyFloorItem, QKeySequence(Qt::CTRL | Qt::Key_C)},
        Shortcut{editor.pasteFloorItem, QKeySequence(Qt::CTRL | Qt::Key_V)},
        Shortcut{editor.mirrorFloorItem, QKeySequence()},
        Shortcut{editor.checkFloorItem, QKeySequence(Qt::CTRL | Qt::Key_K)},
        Shortcut{editor.gridItem, QKeySequence(Qt::CTRL | Qt::Key_G)}})
    EXPECT_EQ(s.item->shortcut(), s.keys) << s.item->text().toStdString();

  // The dialogs are made on first use, once.
  EXPECT_TRUE(editor.findChildren<QFileDialog*>().isEmpty());
  EXPECT_EQ(editor.OpenDialog(), editor.OpenDialog());
  EXPECT_EQ(editor.SaveDialog(), editor.SaveDialog());
  EXPECT_EQ(editor.findChildren<QFileDialog*>().size(), 2);

  const QString folder = QString::fromStdString(form.shell().programDir);
  struct DialogSettings {
    QFileDialog* dialog;
    const char* title;
    QFileDialog::AcceptMode accept;
    QFileDialog::FileMode mode;
  };
  for (const DialogSettings& d :
       {DialogSettings{editor.OpenDialog(), "open", QFileDialog::AcceptOpen, QFileDialog::ExistingFile},
        DialogSettings{editor.SaveDialog(), "save", QFileDialog::AcceptSave, QFileDialog::AnyFile}}) {
    EXPECT_EQ(d.dialog->windowTitle(), d.title);
    EXPECT_EQ(d.dialog->nameFilters(), QStringList{"*.dat"});
    EXPECT_EQ(d.dialog->defaultSuffix(), "dat");
    EXPECT_EQ(d.dialog->acceptMode(), d.accept);
    EXPECT_EQ(d.dialog->fileMode(), d.mode);
    EXPECT_FALSE(d.dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(d.dialog->directory().absolutePath() + "/", folder);
  }

  // E (the shell's ShowEditor) shows it; Quit hides it again.
  form.ShowEditor();
  QApplication::processEvents();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.Image1->size(), QSize(editor::kViewSize, editor::kViewSize));
  EXPECT_EQ(editor.minimumSize(), editor.maximumSize());
  EXPECT_EQ(editor.size().width(), editor::kViewSize);
  // The status line lies below the view, outside its 256x256 pixels.
  EXPECT_GE(editor.statusText->mapTo(&editor, QPoint(0, 0)).y(),
            editor.Image1->mapTo(&editor, QPoint(0, editor::kViewSize)).y());
  editor.quitItem->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(editor.isVisible());
}

}  // namespace shell::qt::testing
