// Vormel's editor window under the offscreen platform, beside the real
// game's main window.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTest>
#include <csignal>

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

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new shell::qt::testing::QtEnvironment);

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
  EXPECT_EQ(p.core().selectedCode(), 19);

  SendMouse(view, QEvent::MouseButtonPress, CellX(2), CellY(4), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(p.core().Cell(2, 4), 19);
  // A left drag along row 6, then a right drag back over part of it.
  for (int x = CellX(3); x <= CellX(8); x += 5)
    SendMouse(view, QEvent::MouseMove, x, CellY(6), Qt::NoButton, Qt::LeftButton);
  for (int x = CellX(5); x <= CellX(8); x += 5)
    SendMouse(view, QEvent::MouseMove, x, CellY(6), Qt::NoButton, Qt::RightButton);
  for (int cx = 3; cx <= 8; ++cx) EXPECT_EQ(p.core().Cell(cx, 6), cx < 5 ? 19 : 0) << cx;
  // A move with the middle button does nothing; a double click paints.
  SendMouse(view, QEvent::MouseMove, CellX(9), CellY(6), Qt::NoButton, Qt::MiddleButton);
  SendMouse(view, QEvent::MouseButtonDblClick, CellX(10), CellY(6), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(p.core().Cell(9, 6), 0);
  EXPECT_EQ(p.core().Cell(10, 6), 19);

  // Shift and the left button on a code-40 cell: row 2, column 8.
  p.core().floors()[11 * 16 + 7] = 40;
  SendMouse(view, QEvent::MouseButtonPress, CellX(7), CellY(11), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(p.core().paletteRow(), 2);
  EXPECT_EQ(p.core().paletteCol(), 8);
  SendMouse(view, QEvent::MouseButtonPress, CellX(2), CellY(4), Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(p.core().Cell(2, 4), 0);

  p.editor.nextFloorItem->trigger();
  EXPECT_EQ(p.editor.windowTitle(), "2");
  p.editor.backItem->trigger();
  EXPECT_EQ(p.editor.windowTitle(), "1");
}

TEST(VormelEditorWindow, UndoAndRedoFromTheMenuAndTheirKeys) {
  VormelProgram p;
  p.form.ShowEditor();
  QApplication::setActiveWindow(&p.editor);
  QWidget* view = p.editor.Image1;
  SendKey(view, Qt::Key_G);  // code 1
  // A drag along row 1 from press to release, then a click: two steps.
  SendMouse(view, QEvent::MouseButtonPress, CellX(1), CellY(1), Qt::LeftButton, Qt::LeftButton);
  for (int cx = 2; cx <= 4; ++cx) SendMouse(view, QEvent::MouseMove, CellX(cx), CellY(1), Qt::NoButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, CellX(4), CellY(1), Qt::LeftButton, Qt::NoButton);
  SendMouse(view, QEvent::MouseButtonPress, CellX(8), CellY(8), Qt::LeftButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, CellX(8), CellY(8), Qt::LeftButton, Qt::NoButton);
  auto row1 = [&p] {
    std::vector<int> codes;
    for (int cx = 1; cx <= 4; ++cx) codes.push_back(p.core().Cell(cx, 1));
    return codes;
  };
  ASSERT_EQ(row1(), (std::vector<int>{1, 1, 1, 1}));
  ASSERT_EQ(p.core().Cell(8, 8), 1);

  p.editor.undoItem->trigger();
  EXPECT_EQ(p.core().Cell(8, 8), 0);
  EXPECT_EQ(row1(), (std::vector<int>{1, 1, 1, 1}));
  QTest::keyClick(&p.editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(row1(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_FALSE(p.core().modified());
  QTest::keyClick(&p.editor, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(row1(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(p.core().Cell(8, 8), 0);
  p.editor.redoItem->trigger();
  EXPECT_EQ(p.core().Cell(8, 8), 1);
  EXPECT_TRUE(p.core().modified());
}

TEST(VormelEditorWindow, ClearAsksFirst) {
  VormelProgram p;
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
  EXPECT_EQ(p.core().floors()[5], 16);
  {
    ModalScript script({ClickInBox(QMessageBox::Yes)});
    p.editor.clearItem->trigger();
  }
  EXPECT_EQ(p.core().floors()[5], 0);
  EXPECT_EQ(p.core().floors()[240 + 5], 16);
}

TEST(VormelEditorWindow, OpenAndSaveThroughTheDialogs) {
  VormelProgram p;
  std::vector<std::uint8_t> set(7200);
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
  EXPECT_EQ(proposed.toStdString(), opened);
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
  small.rlim_cur = 100;
  BoxSeen replace, failure;
  {
    ModalScript script(
        {ChooseFile(target), ClickInBox(QMessageBox::Yes, &replace), ClickInBox(QMessageBox::Ok, &failure)});
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    p.editor.saveItem->trigger();
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(script.answered(), 3u);
  }
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_TRUE(replace.text.contains("keep.dat")) << replace.text.toStdString();
  EXPECT_TRUE(failure.text.contains(QString::fromStdString(target))) << failure.text.toStdString();
  EXPECT_TRUE(failure.text.contains("cannot write")) << failure.text.toStdString();
  EXPECT_EQ(ReadAll(target), old);
  EXPECT_TRUE(p.core().modified());
}

TEST(VormelEditorWindow, ClosingWithoutChangesAsksNothing) {
  VormelProgram p;
  p.form.ShowEditor();
  p.editor.nextFloorItem->trigger();  // looking around changes nothing
  ModalScript script({ClickInBox(QMessageBox::Cancel)});
  p.form.close();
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
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(seen.title, "Edit Mode");
  EXPECT_TRUE(p.form.isVisible());
  EXPECT_EQ(p.core().Cell(1, 0), 1);

  // Yes, then a cancelled save dialog: still running.
  {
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
  EXPECT_TRUE(std::filesystem::exists(p.dir.File("game.sav")));  // the game's own save still happens
}

TEST(VormelEditorWindow, PlayStartsTheShownFloorInTheMainWindow) {
  VormelProgram p;
  p.editor.nextFloorItem->trigger();
  p.core().floors()[240 + 3 * 16 + 4] = 32;
  p.core().floors()[240 + 9 * 16 + 9] = 1;
  p.editor.playItem->trigger();
  EXPECT_EQ(p.game().gameState, StatePlay);
  EXPECT_EQ(p.game().testFloor, 1);
  EXPECT_EQ(p.game().lives, 5);
  EXPECT_TRUE(p.form.shell().testPlay);
  EXPECT_EQ(p.game().playerX, 40);
  EXPECT_EQ(p.game().playerY, 30);
  EXPECT_EQ(p.game().itemsLeft, 1);
}

}  // namespace
}  // namespace vormel
