/*
 * Tests for the main window, each run on the offscreen application registered below with a fake
 * game. The Window helper builds the form, runs FormCreate, shows it and lets events settle, so
 * every test starts from the title with the timer running. Tests act through the form's own entry
 * points: they trigger menu actions, send key events to Image1 and call Timer1Timer directly as
 * one tick. Where a modal dialog or menu is involved, a zero-delay single-shot timer does the
 * checks from inside the dialog's own event loop, because exec() does not return until the dialog
 * closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "shell/core/tests/fake_game.h"
#include "shell/posix/posix_system.h"
#include "shell/qt/main_window.h"
#include "shell/qt/tests/offscreen_application.h"

namespace shell::qt {
namespace {

using shell::testing::FakeGame;
using shell::testing::TestProfile;

// Registered at namespace scope so that the QApplication exists before the first test runs and is
// ended after the last.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new testing::OffscreenApplication);

// Members are initialised in declaration order, so profile, keys, system and made must stay above
// form: the form's constructor is handed references to all of them.
struct Window {
  // The replay is set before FormCreate, so it is in place before the game's first tick.
  explicit Window(GameProfile p, RunOptions options = {}, Replay replay = {})
      : profile(p), form(profile, KeepingTyped(made), options, {&keys, nullptr, nullptr}, system) {
    form.SetReplay(std::move(replay));
    form.FormCreate();
    form.show();
    QApplication::processEvents();
  }
  // Dereferences made unchecked; it is only valid once the form has made its game.
  FakeGame& game() { return *made; }
  // Keys go to Image1, the widget that receives the game's keyboard input in these tests.
  void Press(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form.Image1, &press);
  }
  void Release(int key) {
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(form.Image1, &release);
  }

  GameProfile profile;
  KeyTracker keys;
  posix::PosixSystem system;
  FakeGame* made = nullptr;
  TForm1 form;
};

// Separators become "-", so one list can compare both the captions and where the separators sit.
QStringList Captions(QMenu* menu) {
  QStringList out;
  for (QAction* a : menu->actions()) out << (a->isSeparator() ? "-" : a->text());
  return out;
}

TEST(MainWindow, MenuTablePerGame) {
  GameProfile vormel = TestProfile();
  // A copy of the test profile that differs only in hasSuicideItem, which adds the Suicide item
  // (shortcut F5) to the game menu.
  GameProfile dinkett = vormel;
  dinkett.hasSuicideItem = true;
  for (bool suicide : {false, true}) {
    Window w(suicide ? dinkett : vormel);
    QStringList bar;
    for (QAction* a : w.form.menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&Menu", "&Wait", "&Screen"}));
    EXPECT_EQ(Captions(w.form.gameMenu), suicide ? (QStringList{"Reset", "Sound", "Suicide", "-", "E&xit"})
                                                 : (QStringList{"Reset", "Sound", "-", "E&xit"}));
    EXPECT_EQ(Captions(w.form.waitMenu), (QStringList{"Very fast", "Normal", "Very Slow"}));
    EXPECT_EQ(Captions(w.form.screenMenu), (QStringList{"160X160", "320X320", "480X480"}));
    EXPECT_EQ(w.form.resetItem->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(w.form.soundItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    if (suicide) {
      EXPECT_EQ(w.form.suicideItem->shortcut(), QKeySequence(Qt::Key_F5));
    }
    EXPECT_TRUE(w.form.soundItem->isChecked());
    EXPECT_TRUE(w.form.veryFastItem->isChecked());
    EXPECT_FALSE(w.form.normalItem->isChecked() || w.form.verySlowItem->isChecked());
    // The size items are plain commands; none of them carries a check mark.
    for (QAction* a : w.form.screenMenu->actions()) EXPECT_FALSE(a->isCheckable());
    EXPECT_EQ(w.form.windowTitle(), "Test");
  }
}

TEST(MainWindow, ClientAreaStartsAt320AndFollowsScreenItemsAndDrags) {
  Window w(TestProfile());
  EXPECT_EQ(w.form.Image1->size(), QSize(320, 320));
  // Events are processed after each trigger so that the resize has been applied before Image1's
  // size is read.
  w.form.size480Item->trigger();
  QApplication::processEvents();
  EXPECT_EQ(w.form.Image1->size(), QSize(480, 480));
  w.form.size160Item->trigger();
  QApplication::processEvents();
  EXPECT_EQ(w.form.Image1->size(), QSize(160, 160));
  w.form.SetClientSize(300, 200);  // as a dragged border would
  QApplication::processEvents();
  EXPECT_EQ(w.form.Image1->size(), QSize(300, 200));
}

// At 480x480 each display pixel becomes a 3x3 block: pixel (10,20) fills x 30..32, y 60..62, and
// pixel (11,20) fills x 33..35. Columns 29 and 36 come from the black pixels 9 and 12.
TEST(MainWindow, StretchCopiesPixelsWithoutSmoothing) {
  Window w(TestProfile());
  w.form.size480Item->trigger();
  QApplication::processEvents();
  Surface& display = w.form.shell().display;
  FillBlack(display, 0, 0, 160, 160);
  display.Set(10, 20, 0xFF8000);
  display.Set(11, 20, 0x0000FF);
  QImage shown = w.form.Image1->grab().toImage();
  for (int dy = 0; dy < 3; ++dy) {
    for (int dx = 0; dx < 3; ++dx) {
      EXPECT_EQ(shown.pixel(30 + dx, 60 + dy) & 0xFFFFFF, 0xFF8000u);
      EXPECT_EQ(shown.pixel(33 + dx, 60 + dy) & 0xFFFFFF, 0x0000FFu);
    }
  }
  EXPECT_EQ(shown.pixel(29, 60) & 0xFFFFFF, 0u);
  EXPECT_EQ(shown.pixel(36, 60) & 0xFFFFFF, 0u);
}

// A display whose every pixel differs from its neighbours, so a pixel taken
// from the wrong row or column shows.
void FillDistinct(Surface& display) {
  // x is in bits 16 to 23 and y in bits 8 to 15; both are below 160, so each fits in its byte and
  // no two pixels share a value.
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) display.Set(x, y, std::uint32_t(x << 16 | y << 8 | ((x * 7 + y * 13) & 0xFF)));
}

// The first pixel of Image1's picture that is not the display stretched
// nearest-neighbour to Image1's size, or "" when all are.
std::string FirstWrongPixel(const QImage& shown, const Surface& display, QSize size) {
  // A wrong size is reported before any pixel is compared, because the per-pixel loop reads the
  // picture at the expected size.
  if (shown.size() != size) return "size " + std::to_string(shown.width()) + "x" + std::to_string(shown.height());
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      // The same floor mapping as the stretcher's. At width 333, x = 332 gives 53120 / 333 = 159,
      // the last display column.
      const std::uint32_t expected = display.At(x * 160 / size.width(), y * 160 / size.height());
      if ((shown.pixel(x, y) & 0xFFFFFF) != expected) return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "";
}

// What the window itself shows of Image1: the platform's copy of the
// window, not a fresh rendering of the widget.
QImage ShownInWindow(TForm1& form) {
  // Image1's offset inside the form, so that the grab covers Image1's rectangle of the window and
  // nothing else.
  const QPoint at = form.Image1->mapTo(&form, QPoint(0, 0));
  return form.screen()->grabWindow(form.winId(), at.x(), at.y(), form.Image1->width(), form.Image1->height()).toImage();
}

TEST(MainWindow, TheWindowShowsExactlyTheStretchedDisplay) {
  struct Case {
    const char* label;
    std::function<void(TForm1&)> arrange;
    bool dialogUp;
  };
  // The second case presents once at 333x217 and then resizes, checking a picture drawn after a
  // size change rather than only the first frame.
  const Case cases[] = {
      {"odd size 333x217", [](TForm1& form) { form.SetClientSize(333, 217); }, false},
      {"resized from 333x217 to 161x479",
       [](TForm1& form) {
         form.SetClientSize(333, 217);
         QApplication::processEvents();
         form.Present();
         form.SetClientSize(161, 479);
       },
       false},
      {"full screen", [](TForm1& form) { form.fullScreenAction->trigger(); }, false},
      {"while a dialog is up", [](TForm1& form) { form.SetClientSize(301, 299); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Window w(TestProfile());
    // With the timer stopped, the display keeps the FillDistinct pattern while it is checked.
    w.form.Timer1.stop();  // nothing but the test changes the display
    c.arrange(w.form);
    QApplication::processEvents();
    FillDistinct(w.form.shell().display);
    auto check = [&] {
      w.form.Present();  // as a tick does
      const QSize size = w.form.Image1->size();
      EXPECT_EQ(FirstWrongPixel(ShownInWindow(w.form), w.form.shell().display, size), "") << "in the window";
      EXPECT_EQ(FirstWrongPixel(w.form.Image1->grab().toImage(), w.form.shell().display, size), "") << "grab()";
    };
    if (!c.dialogUp) {
      check();
      continue;
    }
    bool checked = false;
    // Runs inside box.exec()'s modal loop, so the check happens while the dialog is up.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      // Away from the game's window, so a grab of the screen sees only the game.
      dialog->move(w.form.frameGeometry().right() + 50, 0);
      QApplication::processEvents();
      check();
      checked = true;
      dialog->close();
    });
    QMessageBox box(QMessageBox::Information, "Dialog", "Up", QMessageBox::Ok, &w.form);
    box.exec();
    // Fails the case if the timer never found the dialog, since a check that never ran would
    // otherwise pass.
    EXPECT_TRUE(checked);
  }
}

TEST(MainWindow, FullScreenAndBackKeepsTheLastSize) {
  Window w(TestProfile());
  w.form.size480Item->trigger();
  QApplication::processEvents();
  // Full screen has three shortcuts.
  EXPECT_EQ(w.form.fullScreenAction->shortcuts().size(), 3);
  w.form.fullScreenAction->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(w.form.isFullScreen());
  // In full screen Image1 fills the whole central widget; coming back restores the 480x480 chosen
  // before.
  EXPECT_EQ(w.form.Image1->size(), w.form.centralWidget()->size());
  w.form.fullScreenAction->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(w.form.isFullScreen());
  EXPECT_EQ(w.form.Image1->size(), QSize(480, 480));
}

TEST(MainWindow, WaitIntervalsAndTheSoundSwitch) {
  Window w(TestProfile());
  // The interval is 50 ms until a Wait item is picked; Normal, Very fast and Very Slow then give
  // 64, 32 and 128 ms, and the checks move to the picked item.
  EXPECT_EQ(w.form.Timer1.interval(), 50) << "50 ms until a Wait item is chosen";
  EXPECT_TRUE(w.form.Timer1.isActive()) << "the title enables the timer";
  w.form.normalItem->trigger();
  EXPECT_EQ(w.form.Timer1.interval(), 64);
  EXPECT_TRUE(w.form.normalItem->isChecked());
  EXPECT_FALSE(w.form.veryFastItem->isChecked());
  w.form.veryFastItem->trigger();
  EXPECT_EQ(w.form.Timer1.interval(), 32);
  w.form.verySlowItem->trigger();
  EXPECT_EQ(w.form.Timer1.interval(), 128);

  // The menu item's check mark and the shell's sound switch move together on each trigger.
  w.form.soundItem->trigger();
  EXPECT_FALSE(w.form.soundItem->isChecked());
  EXPECT_FALSE(w.form.shell().sound.enabled());
  w.form.soundItem->trigger();
  EXPECT_TRUE(w.form.soundItem->isChecked());
  EXPECT_TRUE(w.form.shell().sound.enabled());
}

TEST(MainWindow, F1ThroughTheMenuAndThroughThePoll) {
  Window w(TestProfile());
  // titles counts the game's title screens: the first comes from FormCreate and each Reset adds
  // one, which also returns state to 0.
  EXPECT_EQ(w.game().titles, 1);
  w.game().state = 1;
  w.form.resetItem->trigger();
  EXPECT_EQ(w.game().titles, 2);
  EXPECT_EQ(w.game().state, 0);

  // One press of F1 is both the Reset shortcut and a held key for the poll,
  // which sets testPlay first, so that title latches a held fire.
  w.form.Timer1Timer();
  EXPECT_FALSE(w.form.shell().fireLatch);
  w.Press(Qt::Key_Space);
  w.Press(Qt::Key_F1);
  EXPECT_EQ(w.game().titles, 3) << "the shortcut";
  w.form.Timer1Timer();
  // The held F1 makes the tick's poll run the title again: 3 becomes 4.
  EXPECT_EQ(w.game().titles, 4) << "the poll";
  EXPECT_TRUE(w.form.shell().fireLatch);
  w.Release(Qt::Key_F1);
  w.form.Timer1Timer();
  EXPECT_EQ(w.game().titles, 4);
  // After F1 is released no title follows; Space, held since the title, is not taken as a new
  // press, so state stays 0 until Space is released and pressed again.
  EXPECT_EQ(w.game().state, 0) << "Space still held since the title";
  w.Release(Qt::Key_Space);
  w.form.Timer1Timer();
  w.Press(Qt::Key_Space);
  w.form.Timer1Timer();
  EXPECT_EQ(w.game().state, 1);
}

TEST(MainWindow, KeysAreHeldUntilReleasedAndAutorepeatIsIgnored) {
  Window w(TestProfile());
  w.Press(Qt::Key_Left);
  // An autorepeat release must not end the hold: Left still reads as held on the next tick.
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(w.form.Image1, &repeat);
  w.form.Timer1Timer();
  EXPECT_TRUE(w.form.shell().input.left);
  w.Release(Qt::Key_Left);
  w.form.Timer1Timer();
  EXPECT_FALSE(w.form.shell().input.left);
}

TEST(MainWindow, AnExceptionInATickIsShownAndTheLoopGoesOn) {
  // Built without Window, because KeepingTyped needs a ThrowingGame* to hand back the derived
  // type.
  struct ThrowingGame : FakeGame {
    using FakeGame::FakeGame;
    void Step() override {
      FakeGame::Step();
      if (steps == 1) throw std::runtime_error("the floor fell through");
    }
  };
  KeyTracker keys;
  posix::PosixSystem system;
  ThrowingGame* game = nullptr;
  TForm1 form(TestProfile(), KeepingTyped(game), {}, {&keys, nullptr, nullptr}, system);
  form.FormCreate();
  form.show();
  QString shown;
  // Answers the error box that the tick shows, recording its text; without it Timer1Timer below
  // would not return.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  form.Timer1Timer();
  EXPECT_EQ(shown, "the floor fell through");
  EXPECT_TRUE(form.Timer1.isActive()) << "the ticks go on";
  form.Timer1Timer();
  // The second tick still steps the game: one exception does not stop the loop.
  EXPECT_EQ(game->steps, 2);
}

TEST(MainWindow, KeysTypedIntoADialogAreNotTheGames) {
  Window w(TestProfile());
  bool sawDialog = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    sawDialog = dialog != nullptr;
    if (!dialog) return;
    // Left goes to the dialog and a tick runs while it is up; the game must not see Left held.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(dialog, &left);
    w.form.Timer1Timer();  // the ticks go on behind a dialog
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog, &escape);
  });
  QMessageBox box(QMessageBox::Question, "Open", "Which file?", QMessageBox::Cancel, &w.form);
  box.exec();
  EXPECT_TRUE(sawDialog);
  EXPECT_FALSE(w.form.shell().input.left);
  w.form.Timer1Timer();
  // The later tick and the visible form show that Escape closed only the dialog.
  EXPECT_TRUE(w.form.isVisible()) << "Escape closed the dialog, not the game";
}

TEST(MainWindow, KeysPressedWhileAMenuHasTheKeyboardAreTheMenus) {
  struct Case {
    const char* name;
    // Each case opens a menu a different way and gives back the widget that then receives the
    // keys.
    std::function<QWidget*(TForm1&)> open;  // gives the widget that has the keys
  } cases[] = {
      {"an open menu",
       [](TForm1& form) -> QWidget* {
         form.gameMenu->popup(form.mapToGlobal(QPoint(10, 10)));
         QApplication::processEvents();
         EXPECT_EQ(QApplication::activePopupWidget(), form.gameMenu);
         return form.gameMenu;
       }},
      {"the menu bar entered with Alt",
       [](TForm1& form) -> QWidget* {
         QApplication::setActiveWindow(&form);
         QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
         QApplication::sendEvent(&form, &alt);
         QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
         QApplication::sendEvent(&form, &altUp);
         QApplication::processEvents();
         EXPECT_EQ(QApplication::focusWidget(), form.menuBar());
         return form.menuBar();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w(TestProfile());
    w.form.Timer1.stop();  // only the test's ticks
    QWidget* menu = c.open(w.form);
    // Held down, as a player holds Escape to close the menu: no release comes.
    for (int key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Escape}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(menu, &press);
    }
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape closed the menu";
    w.form.Timer1Timer();
    EXPECT_FALSE(w.form.shell().input.left) << "the arrows moved in the menu, not the player";
    EXPECT_TRUE(w.form.isVisible()) << "the game goes on";
    // Escape inside the menu must neither hide the window nor close the program.
    EXPECT_FALSE(w.form.program().closed());
  }
}

TEST(MainWindow, TheEditorIsMadeWhenFirstShownAndOnlyOnce) {
  for (bool makesOne : {true, false}) {
    SCOPED_TRACE(makesOne ? "a game with an editor" : "a maker that makes none");
    Window w(TestProfile());
    int made = 0;
    // The maker counts its calls; in the second case it makes nothing, and it must still not be
    // asked again.
    w.form.SetEditorMaker([&](TForm1&) -> std::unique_ptr<QWidget> {
      ++made;
      return makesOne ? std::make_unique<QWidget>() : nullptr;
    });
    QApplication::processEvents();
    EXPECT_EQ(made, 0) << "nothing made before it is shown";
    EXPECT_EQ(w.form.editor(), nullptr);
    // Three calls stand for E held over three ticks; only the first one calls the maker.
    for (int press = 0; press < 3; ++press) w.form.ShowEditor();  // E held for three ticks
    EXPECT_EQ(made, 1);
    ASSERT_EQ(w.form.editor() != nullptr, makesOne);
    if (makesOne) {
      EXPECT_TRUE(w.form.editor()->isVisible());
      EXPECT_FALSE(w.form.editor()->testAttribute(Qt::WA_QuitOnClose)) << "closing it must not end the program";
    }
  }
}

TEST(MainWindow, ExitAndEscapeWriteTheSaveFile) {
  namespace fs = std::filesystem;
  // The process id keeps this folder apart from runs in other processes.
  const fs::path dir = fs::temp_directory_path() / ("window-save-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  GameProfile profile = TestProfile();
  for (int way = 0; way < 2; ++way) {
    RunOptions options;
    options.saveFilePath = (dir / ("save" + std::to_string(way))).string();
    {
      KeyTracker keys;
      posix::PosixSystem system;
      TForm1 form(profile, &MakeGame<FakeGame>, options, {&keys, nullptr, nullptr}, system);
      form.FormCreate();
      form.show();
      if (way == 0) {
        // Way 0 quits through the Exit item; way 1 presses Escape and lets a tick act on it.
        form.exitItem->trigger();
      } else {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(form.Image1, &press);
        form.Timer1Timer();
      }
      ASSERT_TRUE(fs::exists(options.saveFilePath)) << (way == 0 ? "Exit" : "Escape");
      // Four bytes is the fake game's whole save record.
      EXPECT_EQ(fs::file_size(options.saveFilePath), 4u) << "the game's whole record";
      EXPECT_FALSE(form.isVisible());
    }
  }
  fs::remove_all(dir);
}

TEST(MainWindow, AReplayHoldsTheKeysThenTheKeyboardAndEveryTickIsRecorded) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("window-replay-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  RunOptions options;
  options.recordPath = (dir / "out.txt").string();
  std::string error;
  Replay replay;
  // One tick with no keys, then two ticks with Right held, after which input comes from the
  // keyboard.
  ASSERT_TRUE(ParseReplay("1 -\n2 right\n", replay, error)) << error;
  {
    Window w(TestProfile(), options, replay);
    w.Press(Qt::Key_Left);
    // Tick 1 has no keys, ticks 2 and 3 have Right from the replay, and tick 4 is after the replay
    // ends, where the Left held since the start shows.
    const bool rightSeen[] = {false, true, true, false};
    for (bool right : rightSeen) {
      w.form.Timer1Timer();
      EXPECT_EQ(w.form.shell().input.right, right);
      EXPECT_EQ(w.form.shell().input.left, !right && w.form.program().replayFinished());
    }
    w.form.close();
  }
  std::ifstream recorded(options.recordPath);
  const std::string text{std::istreambuf_iterator<char>(recorded), {}};
  // The two replayed runs, then the one keyboard tick with Left held.
  EXPECT_EQ(text, "1 -\n2 right\n1 left\n");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace shell::qt
