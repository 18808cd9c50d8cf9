// Vormel's editor window under the offscreen platform, beside the real
// game's main window.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QProgressDialog>
#include <QTest>
#include <csignal>
#include <regex>

#include "shell/core/tests/check_run.h"
#include "shell/qt/editor/tests/editor_window_test_support.h"
#include "vormel/core/profile.h"
#include "vormel/editor/window/vormel_editor_window.h"

namespace vormel {
namespace {

using shell::editor::testing::CellX;
using shell::editor::testing::CellY;
using shell::editor::testing::ReadAll;
using shell::editor::testing::WriteAll;
using shell::qt::testing::BoxSeen;
using shell::qt::testing::ChooseFile;
using shell::qt::testing::ClickInBox;
using shell::qt::testing::ModalScript;
using shell::qt::testing::SendKey;
using shell::qt::testing::SendMouse;

// The call runs during static initialization, so the Qt environment is registered before any test
// here starts; the pointer is kept only so the call has somewhere to go.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new shell::qt::testing::QtEnvironment);

// The whole program for one test: the main form, the editor window beside it and a scratch
// directory; core() reaches the editor core behind the window, game() the game the program made.
struct VormelProgram : shell::qt::testing::Program<VormelGame, TForm2> {
  VormelProgram() : Program(kProfile) {}
  VormelEditor& core() { return editor.editor(); }
  VormelGame& game() { return *madeGame; }
};

TEST(VormelEditorWindow, WindowMenusAndDialogs) {
  VormelProgram p;
  shell::qt::testing::ExpectTheEditorWindow(p.editor, p.form);
}

TEST(VormelEditorWindow, MouseAndKeysReachTheEditor) {
  VormelProgram p;
  p.form.ShowEditor();
  QWidget* view = p.editor.Image1;
  // G three times and F once: row 1, column 3, code 19.
  for (int key : {Qt::Key_G, Qt::Key_G, Qt::Key_G, Qt::Key_F, Qt::Key_A}) SendKey(view, key);
  // Codes count row by row, 16 to a row: row 1, column 3 gives 1 * 16 + 3 = 19.
  EXPECT_EQ(p.core().selectedCode(), 19);

  // A left press paints the chosen code into the cell under the pointer.
  SendMouse(view, QEvent::MouseButtonPress, CellX(2), CellY(4), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(p.core().Cell(2, 4), 19);
  // A left drag along row 6, then a right drag back over part of it.
  for (int x = CellX(3); x <= CellX(8); x += 5)
    SendMouse(view, QEvent::MouseMove, x, CellY(6), Qt::NoButton, Qt::LeftButton);
  for (int x = CellX(5); x <= CellX(8); x += 5)
    SendMouse(view, QEvent::MouseMove, x, CellY(6), Qt::NoButton, Qt::RightButton);
  // The right drag erased columns 5 to 8 back to empty (0); columns 3 and 4 keep the painted 19.
  for (int cx = 3; cx <= 8; ++cx) EXPECT_EQ(p.core().Cell(cx, 6), cx < 5 ? 19 : 0) << cx;
  // A move with the middle button does nothing; a double click paints.
  SendMouse(view, QEvent::MouseMove, CellX(9), CellY(6), Qt::NoButton, Qt::MiddleButton);
  SendMouse(view, QEvent::MouseButtonDblClick, CellX(10), CellY(6), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(p.core().Cell(9, 6), 0);
  EXPECT_EQ(p.core().Cell(10, 6), 19);

  // Shift and the left button on a code-40 cell: row 2, column 8.
  p.core().floors()[11 * 16 + 7] = 40;
  // Shift with the left button picks the code under the pointer into the palette: 40 is row 40 /
  // 16 = 2, column 40 % 16 = 8.
  SendMouse(view, QEvent::MouseButtonPress, CellX(7), CellY(11), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(p.core().paletteRow(), 2);
  EXPECT_EQ(p.core().paletteCol(), 8);
  SendMouse(view, QEvent::MouseButtonPress, CellX(2), CellY(4), Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(p.core().Cell(2, 4), 0);

  // The title shows the shown floor counted from 1.
  p.editor.nextFloorItem->trigger();
  EXPECT_EQ(p.editor.windowTitle(), "2");
  p.editor.backItem->trigger();
  EXPECT_EQ(p.editor.windowTitle(), "1");
}

TEST(VormelEditorWindow, UndoAndRedoFromTheMenuAndTheirKeys) {
  VormelProgram p;
  p.form.ShowEditor();
  // Making the editor the active window lets the Ctrl+Z and Ctrl+Y key clicks below reach its
  // shortcuts.
  QApplication::setActiveWindow(&p.editor);
  QWidget* view = p.editor.Image1;
  SendKey(view, Qt::Key_G);  // code 1
  // A drag along row 1 from press to release, then a click: two steps.
  SendMouse(view, QEvent::MouseButtonPress, CellX(1), CellY(1), Qt::LeftButton, Qt::LeftButton);
  for (int cx = 2; cx <= 4; ++cx) SendMouse(view, QEvent::MouseMove, CellX(cx), CellY(1), Qt::NoButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, CellX(4), CellY(1), Qt::LeftButton, Qt::NoButton);
  SendMouse(view, QEvent::MouseButtonPress, CellX(8), CellY(8), Qt::LeftButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, CellX(8), CellY(8), Qt::LeftButton, Qt::NoButton);
  // Reads columns 1 to 4 of row 1 on the shown floor, the cells the drag painted.
  auto row1 = [&p] {
    std::vector<int> codes;
    for (int cx = 1; cx <= 4; ++cx) codes.push_back(p.core().Cell(cx, 1));
    return codes;
  };
  ASSERT_EQ(row1(), (std::vector<int>{1, 1, 1, 1}));
  ASSERT_EQ(p.core().Cell(8, 8), 1);

  // Undo takes back only the last step, the single click at (8, 8), and leaves the whole drag in
  // place.
  p.editor.undoItem->trigger();
  EXPECT_EQ(p.core().Cell(8, 8), 0);
  EXPECT_EQ(row1(), (std::vector<int>{1, 1, 1, 1}));
  // The drag from press to release is one step, so one Ctrl+Z empties all four cells and the
  // floors are unmodified again.
  QTest::keyClick(&p.editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(row1(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_FALSE(p.core().modified());
  // Redo replays the steps in order: first the drag, and only the next redo the click.
  QTest::keyClick(&p.editor, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(row1(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(p.core().Cell(8, 8), 0);
  p.editor.redoItem->trigger();
  EXPECT_EQ(p.core().Cell(8, 8), 1);
  EXPECT_TRUE(p.core().modified());
}

TEST(VormelEditorWindow, ClearAsksFirst) {
  VormelProgram p;
  // Each floor holds 240 bytes (7200 over 30 floors), so index 5 is cell (5, 0) of floor 1 and 240
  // + 5 the same cell of floor 2.
  p.core().floors()[5] = 16;
  p.core().floors()[240 + 5] = 16;
  BoxSeen seen;
  {
    ModalScript script({ClickInBox(QMessageBox::No, &seen)});
    p.editor.clearItem->trigger();
    EXPECT_EQ(script.answered(), 1u);
  }
  EXPECT_EQ(seen.title, "Construction");
  EXPECT_EQ(seen.text, "Clear?");
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
  // Answering No leaves the floor untouched.
  EXPECT_EQ(p.core().floors()[5], 16);
  {
    ModalScript script({ClickInBox(QMessageBox::Yes)});
    p.editor.clearItem->trigger();
  }
  EXPECT_EQ(p.core().floors()[5], 0);
  // Clear empties only the shown floor; floor 2 keeps its stone.
  EXPECT_EQ(p.core().floors()[240 + 5], 16);
}

TEST(VormelEditorWindow, OpenAndSaveThroughTheDialogs) {
  VormelProgram p;
  std::vector<std::uint8_t> set(7200);
  // i % 48 keeps every byte a code of the palette and makes each position differ from its
  // neighbours, so a shifted or partial load shows.
  for (std::size_t i = 0; i < set.size(); ++i) set[i] = std::uint8_t(i % 48);
  const std::string opened = p.dir.File("floors.dat");
  WriteAll(opened, set);
  for (int i = 0; i < 3; ++i) p.editor.nextFloorItem->trigger();
  {
    ModalScript script({ChooseFile(opened)});
    p.editor.openItem->trigger();
    EXPECT_EQ(script.answered(), 1u);
  }
  EXPECT_EQ(std::vector<std::uint8_t>(p.core().floors(), p.core().floors() + 7200), set);
  // Opening a file shows its floor 1 again and leaves the floors unmodified, even though floor 4
  // was shown before.
  EXPECT_EQ(p.editor.windowTitle(), "1");
  EXPECT_FALSE(p.core().modified());

  // Save offers the opened file; a name without extension gets ".dat".
  p.core().floors()[7199] = 3;
  set[7199] = 3;
  QString proposed;
  {
    ModalScript script({ChooseFile(p.dir.File("copy"), &proposed)});
    p.editor.saveItem->trigger();
  }
  // The save dialog proposes the path of the file last opened.
  EXPECT_EQ(proposed.toStdString(), opened);
  // The chosen name "copy" has no extension, so the floors land in copy.dat.
  EXPECT_EQ(ReadAll(p.dir.File("copy.dat")), set);
  EXPECT_FALSE(p.core().modified());
}

TEST(VormelEditorWindow, AFailedSaveIsReportedAndKeepsTheOldFile) {
  VormelProgram p;
  const std::string target = p.dir.File("keep.dat");
  const std::vector<std::uint8_t> old(7200, 5);
  WriteAll(target, old);
  SendKey(p.editor.Image1, Qt::Key_G);
  SendMouse(p.editor.Image1, QEvent::MouseButtonPress, CellX(0), CellY(0), Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(p.core().modified());

  // Files may not grow past 100 bytes while the save runs.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // 100 bytes is far below the 7200 a set takes, so the save cannot complete.
  small.rlim_cur = 100;
  BoxSeen replace, failure;
  {
    // The save shows three boxes in order: the file dialog, the question whether to replace
    // keep.dat, then the failure report.
    ModalScript script(
        {ChooseFile(target), ClickInBox(QMessageBox::Yes, &replace), ClickInBox(QMessageBox::Ok, &failure)});
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    p.editor.saveItem->trigger();
    // The old limit comes back at once, so later writes in this test, the report and cleanup, are
    // not cut short.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(script.answered(), 3u);
  }
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_TRUE(replace.text.contains("keep.dat")) << replace.text.toStdString();
  EXPECT_TRUE(failure.text.contains(QString::fromStdString(target))) << failure.text.toStdString();
  EXPECT_TRUE(failure.text.contains("cannot write")) << failure.text.toStdString();
  // The failed save leaves the existing file as it was, and the floors stay unmodified-flagged as
  // changed.
  EXPECT_EQ(ReadAll(target), old);
  EXPECT_TRUE(p.core().modified());
}

TEST(VormelEditorWindow, ClosingWithoutChangesAsksNothing) {
  VormelProgram p;
  p.form.ShowEditor();
  // Paging through floors does not mark the floors modified, so closing asks no question.
  p.editor.nextFloorItem->trigger();  // looking around changes nothing
  ModalScript script({ClickInBox(QMessageBox::Cancel)});
  p.form.close();
  // The scripted Cancel is never used: no box was shown.
  EXPECT_EQ(script.answered(), 0u);
  EXPECT_FALSE(p.form.isVisible());
  EXPECT_FALSE(p.editor.isVisible());
}

TEST(VormelEditorWindow, ClosingWithUnsavedFloorsAsksFirst) {
  VormelProgram p;
  SendKey(p.editor.Image1, Qt::Key_G);
  SendMouse(p.editor.Image1, QEvent::MouseButtonPress, CellX(1), CellY(0), Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(p.core().modified());

  // Cancel keeps the program running with its floors.
  BoxSeen seen;
  {
    ModalScript script({ClickInBox(QMessageBox::Cancel, &seen)});
    p.form.close();
    EXPECT_EQ(script.answered(), 1u);
  }
  // Closing with changes offers three answers: save, discard, or keep running.
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(seen.title, "Edit Mode");
  EXPECT_TRUE(p.form.isVisible());
  EXPECT_EQ(p.core().Cell(1, 0), 1);

  // Yes, then a cancelled save dialog: still running.
  {
    // Yes opens the save dialog; rejecting that dialog aborts the close as well.
    ModalScript script({ClickInBox(QMessageBox::Yes), shell::qt::testing::Reject});
    p.form.close();
    EXPECT_EQ(script.answered(), 2u);
  }
  EXPECT_TRUE(p.form.isVisible());

  // Yes and a file: saved, then closed.
  {
    ModalScript script({ClickInBox(QMessageBox::Yes), ChooseFile(p.dir.File("kept.dat"))});
    p.form.close();
    EXPECT_EQ(script.answered(), 2u);
  }
  EXPECT_FALSE(p.form.isVisible());
  const std::vector<std::uint8_t> kept = ReadAll(p.dir.File("kept.dat"));
  ASSERT_EQ(kept.size(), 7200u);
  // Byte 1 of the file is cell (1, 0) of floor 1, where the ring was painted.
  EXPECT_EQ(kept[1], 1);
}

TEST(VormelEditorWindow, NoThrowsTheChangesAway) {
  VormelProgram p;
  SendKey(p.editor.Image1, Qt::Key_G);
  SendMouse(p.editor.Image1, QEvent::MouseButtonPress, CellX(3), CellY(3), Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(p.core().modified());
  {
    ModalScript script({ClickInBox(QMessageBox::No)});
    p.form.close();
    EXPECT_EQ(script.answered(), 1u);
  }
  EXPECT_FALSE(p.form.isVisible());
  // Discarding the floors does not skip the game's own save on close.
  EXPECT_TRUE(std::filesystem::exists(p.dir.File("game.sav")));  // the game's own save still happens
}

TEST(VormelEditorWindow, PlayStartsTheShownFloorInTheMainWindow) {
  VormelProgram p;
  p.editor.nextFloorItem->trigger();
  // Floor 2 starts at byte 240; 3 * 16 + 4 is cell (4, 3), and 32 is the player start.
  p.core().floors()[240 + 3 * 16 + 4] = 32;
  p.core().floors()[240 + 9 * 16 + 9] = 1;
  p.editor.playItem->trigger();
  EXPECT_EQ(p.game().gameState, StatePlay);
  // testFloor counts from 0, so 1 is the second floor, the one shown.
  EXPECT_EQ(p.game().testFloor, 1);
  EXPECT_EQ(p.game().lives, 5);
  EXPECT_TRUE(p.form.shell().testPlay);
  // The game measures 10 units per cell: the start at cell (4, 3) gives 40 and 30.
  EXPECT_EQ(p.game().playerX, 40);
  EXPECT_EQ(p.game().playerY, 30);
  EXPECT_EQ(p.game().itemsLeft, 1);
}

TEST(VormelEditorWindow, TheStatusLineNamesWhatThePointerIsOver) {
  VormelProgram p;
  p.form.ShowEditor();
  p.core().floors()[4 * 16 + 3] = CellItem;
  // 200 lies past the 48 named codes, so the status line calls it Unknown.
  p.core().floors()[14 * 16 + 15] = 200;
  QWidget* view = p.editor.Image1;
  struct Case {
    const char* label;
    int x, y;
    QString text;
  };
  const Case cases[] = {
      {"a ring", CellX(3), CellY(4), "Ring (1) at 3, 4\nChosen: Empty (0)"},
      {"a code the game does not know", CellX(15), CellY(14), "Unknown (200) at 15, 14\nChosen: Empty (0)"},
      {"the palette", CellX(3), 4, "Palette: Exit door (3)\nChosen: Empty (0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SendMouse(view, QEvent::MouseMove, c.x, c.y, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(p.editor.statusText->text(), c.text);
  }
  // A key that moves the palette cursor names the new choice at once.
  SendKey(view, Qt::Key_G);
  // G moves the chosen code from empty to the ring; the first line still names what the pointer
  // was last over.
  EXPECT_EQ(p.editor.statusText->text(), "Palette: Exit door (3)\nChosen: Ring (1)");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(view, &leave);
  // Once the pointer leaves the view, the first line goes empty and only the chosen code stays.
  EXPECT_EQ(p.editor.statusText->text(), "\nChosen: Ring (1)");
}

TEST(VormelEditorWindow, TheGridIsDrawnOverTheFloorWhenChosen) {
  VormelProgram p;
  p.form.ShowEditor();
  QApplication::processEvents();
  // Between floor columns 0 and 1 (x 16) on an empty floor; the palette row stays clear.
  const auto pixel = [&p](int x, int y) { return p.editor.Image1->grab().toImage().pixel(x, y) & 0xFFFFFF; };
  EXPECT_EQ(pixel(16, 100), 0u);
  p.editor.gridItem->trigger();
  EXPECT_TRUE(p.editor.gridItem->isChecked());
  EXPECT_NE(pixel(16, 100), 0u) << "a line between the cells";
  EXPECT_EQ(pixel(20, 100), 0u) << "inside a cell, no line";
  // Hiding the editor and showing it again keeps the grid setting.
  p.editor.Quit1Click();
  p.form.ShowEditor();
  QApplication::processEvents();
  EXPECT_NE(pixel(16, 100), 0u) << "kept while the program runs";
  p.editor.gridItem->trigger();
  EXPECT_EQ(pixel(16, 100), 0u);
}

TEST(VormelEditorWindow, FloorMovesFromTheMenuAreUndoneOneByOne) {
  VormelProgram p;
  // Floor 1 cell (2, 5) holds code 34, a walker.
  p.core().floors()[5 * 16 + 2] = 34;  // a walker near the left edge of floor 1
  p.editor.copyFloorItem->trigger();
  EXPECT_TRUE(p.editor.pasteFloorItem->isEnabled());
  p.editor.nextFloorItem->trigger();
  p.editor.pasteFloorItem->trigger();
  EXPECT_EQ(p.core().Cell(2, 5), 34);
  p.editor.mirrorFloorItem->trigger();
  // Mirroring maps column 2 to 15 - 2 = 13 on a 16-column floor and keeps the walker's code.
  EXPECT_EQ(p.core().Cell(13, 5), 34);
  EXPECT_EQ(p.core().Cell(2, 5), 0);
  p.editor.undoItem->trigger();
  EXPECT_EQ(p.core().Cell(2, 5), 34) << "the mirror undone";
  p.editor.undoItem->trigger();
  // Each floor move is its own undo step: the first undo reverses the mirror, the second the
  // paste.
  EXPECT_EQ(p.core().Cell(2, 5), 0) << "the paste undone";
  EXPECT_EQ(p.editor.windowTitle(), "2");
  // Undoing the paste on floor 2 never touched floor 1, where the copy came from.
  EXPECT_EQ(p.core().floors()[5 * 16 + 2], 34) << "floor 1 as it was";
}

TEST(VormelEditorWindow, TheBuiltInLevelsOpenAndPlayAsASet) {
  VormelProgram p;
  const std::vector<std::uint8_t> file = ReadAll(p.form.shell().programDir + "vormel-levels.dat");
  ASSERT_EQ(file.size(), 7200u) << "the build writes the built-in levels beside the programs";
  p.editor.nextFloorItem->trigger();
  p.editor.openBuiltInItem->trigger();
  // Opening the built-in levels loads the file's 7200 bytes and returns to floor 1 with nothing
  // marked modified.
  EXPECT_EQ(std::vector<std::uint8_t>(p.core().floors(), p.core().floors() + 7200), file);
  EXPECT_EQ(p.editor.windowTitle(), "1");
  EXPECT_FALSE(p.core().modified());

  // Saving asks where, proposing no name of the built-in file's.
  QString proposed = "unset";
  {
    ModalScript script({ChooseFile(p.dir.File("mine.dat"), &proposed)});
    p.editor.saveItem->trigger();
    EXPECT_EQ(script.answered(), 1u);
  }
  // The built-in file is not offered as the save target, so a save cannot overwrite it by default.
  EXPECT_FALSE(proposed.endsWith("vormel-levels.dat")) << proposed.toStdString();
  EXPECT_EQ(ReadAll(p.dir.File("mine.dat")), file);

  p.editor.playSetItem->trigger();
  EXPECT_EQ(p.game().gameState, StateTitle);
  // Playing the built-in set ends the game after its last floor with a start.
  EXPECT_EQ(p.game().lastLevel(), kLastLevel) << "the tenth floor is the last with a start";
}

// The result box's button named text, or null.
QAbstractButton* BoxButton(QMessageBox* box, const QString& text) {
  for (QAbstractButton* button : box->buttons())
    if (button->text() == text) return button;
  return nullptr;
}

// Check Floor on the floor shown: waits for its result box and gives its text.
std::string CheckShownFloor(VormelProgram& p, bool cancelAtOnce = false) {
  p.editor.checkFloorItem->trigger();
  // Clicks the progress dialog's button right away, before the search can finish.
  if (cancelAtOnce) {
    EXPECT_NE(p.editor.checkProgress, nullptr) << "a search shows its progress";
    if (p.editor.checkProgress) p.editor.checkProgress->findChild<QPushButton*>()->click();
  }
  // The events go on while the search runs: the window stays responsive.
  EXPECT_TRUE(QTest::qWaitFor([&] { return p.editor.checkResultBox != nullptr; }, 30000));
  return p.editor.checkResultBox ? p.editor.checkResultBox->text().toStdString() : std::string();
}

TEST(VormelEditorWindow, CheckFloorSearchesShowsItsResultAndShowPlaysTheRun) {
  VormelProgram p;
  shell::editor::testing::ScratchDir dir;
  // Floor 1: walk right over a ring to the door; floor 2: no start; floor 3:
  // a ring out of reach.
  const auto ground = [] { return shell::testing::TestFloor().Row(12, 16).Put(1, 11, CellStart); };
  WriteAll(
      dir.File("castle.dat"),
      shell::testing::LevelFile(kEditorFloors, {ground().Put(5, 11, CellItem).Put(9, 11, CellExit),
                                                shell::testing::TestFloor().Put(5, 11, CellItem).Put(9, 11, CellExit),
                                                ground().Put(12, 1, CellItem).Put(9, 11, CellExit)}));
  // Opens the three-floor file straight through the core, without the file dialog.
  ASSERT_TRUE(p.core().Open(dir.File("castle.dat")).ok);
  p.form.ShowEditor();

  p.core().NextFloor();
  // A floor without a start fails the plain checks, so the result comes without a search.
  EXPECT_EQ(CheckShownFloor(p), "floor 2: no start cell");
  EXPECT_EQ(p.editor.checkProgress, nullptr) << "a plain fault is told without a search";
  EXPECT_EQ(BoxButton(p.editor.checkResultBox, "Show"), nullptr);
  p.editor.checkResultBox->reject();

  p.core().NextFloor();
  // A cancelled search finds no run, so its box offers no Show button.
  EXPECT_EQ(CheckShownFloor(p, true), "floor 3: check cancelled");
  EXPECT_EQ(BoxButton(p.editor.checkResultBox, "Show"), nullptr);
  p.editor.checkResultBox->reject();

  p.core().PreviousFloor();
  p.core().PreviousFloor();
  const std::string line = CheckShownFloor(p);
  std::smatch ticks;
  // The tick count of the found run is captured to drive the game that many timer ticks below.
  ASSERT_TRUE(std::regex_match(line, ticks, std::regex("floor 1: clearable in ([0-9]+) ticks"))) << line;
  QAbstractButton* show = BoxButton(p.editor.checkResultBox, "Show");
  ASSERT_NE(show, nullptr);
  show->click();
  QApplication::processEvents();
  EXPECT_EQ(p.editor.checkResultBox, nullptr) << "Show closes the box";
  EXPECT_EQ(p.game().gameState, StatePlay);
  EXPECT_TRUE(p.form.shell().testPlay);
  // While the found run is replaying, its keys drive the test play.
  EXPECT_FALSE(p.form.program().replayFinished()) << "the run drives the test play";

  // The player holds left all along: the run's keys win and clear the floor.
  QApplication::instance()->installEventFilter(&p.keys);
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(&p.form, &left);
  EXPECT_NE(p.keys.held(), 0);
  // Ticks the main window exactly as many times as the run took, which clears the floor despite
  // the held left key.
  for (int t = 0; t < std::stoi(ticks[1]); ++t) p.form.Timer1Timer();
  QApplication::instance()->removeEventFilter(&p.keys);
  p.keys.ReleaseAll();
  EXPECT_EQ(p.game().gameState, StateCleared);
  // With the run finished, replay ends and input comes from the player's keys again.
  EXPECT_TRUE(p.form.program().replayFinished()) << "the keys are the player's again";

  // Shown again, F1 ends the driven play at once.
  CheckShownFloor(p);
  ASSERT_NE(BoxButton(p.editor.checkResultBox, "Show"), nullptr);
  BoxButton(p.editor.checkResultBox, "Show")->click();
  EXPECT_FALSE(p.form.program().replayFinished());
  // Reset, like F1, stops the driven play at once and returns to the title.
  p.form.resetItem->trigger();
  EXPECT_TRUE(p.form.program().replayFinished());
  EXPECT_EQ(p.game().gameState, StateTitle);
}

}  // namespace
}  // namespace vormel
