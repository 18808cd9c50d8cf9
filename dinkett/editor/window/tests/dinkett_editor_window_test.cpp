// Dinkett's editor window under the offscreen platform, beside the real
// game's main window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QElapsedTimer>

#include "dinkett/core/profile.h"
#include "dinkett/editor/window/dinkett_editor_window.h"
#include "shell/qt/editor/tests/editor_window_test_support.h"

namespace dinkett {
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

// The global Qt environment is registered once, at static initialisation, for every test in the
// binary. Google Test takes ownership of the pointer.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new shell::qt::testing::QtEnvironment);

// core() reaches the editor core inside the window, and game() the game the program made. Paint
// presses the left button at the pixel of cell (cx, cy).
struct DinkettProgram : shell::qt::testing::Program<DinkettGame, TForm2> {
  DinkettProgram() : Program(kProfile) {}
  DinkettEditor& core() { return editor.editor(); }
  DinkettGame& game() { return *madeGame; }
  void Paint(int cx, int cy) {
    SendMouse(editor.Image1, QEvent::MouseButtonPress, CellX(cx), CellY(cy), Qt::LeftButton, Qt::LeftButton);
  }
};

TEST(DinkettEditorWindow, WindowMenusAndDialogs) {
  DinkettProgram p;
  EXPECT_EQ(p.editor.pos(), QPoint(465, 113));
  shell::qt::testing::ExpectTheEditorWindow(p.editor, p.form);
}

// Five Downs on four rows stop at row 3, and twenty G presses stop at column 15, giving 48 + 15 =
// 63. One R and one D then give 32 + 14 = 46.
TEST(DinkettEditorWindow, FourPaletteRowsFromTheKeys) {
  DinkettProgram p;
  for (int i = 0; i < 5; ++i) SendKey(p.editor.Image1, Qt::Key_Down);
  for (int i = 0; i < 20; ++i) SendKey(p.editor.Image1, Qt::Key_G);
  EXPECT_EQ(p.core().selectedCode(), 63);
  p.Paint(15, 14);
  EXPECT_EQ(p.core().Cell(15, 14), 63);
  SendKey(p.editor.Image1, Qt::Key_R);
  SendKey(p.editor.Image1, Qt::Key_D);
  EXPECT_EQ(p.core().selectedCode(), 46);
}

TEST(DinkettEditorWindow, SaveOffersTheFileLastOpened) {
  DinkettProgram p;
  const std::string opened = p.dir.File("tower.dat");
  // A 240-byte file fills floor 1 alone, bytes 0 to 239. Byte 240, floor 2's first cell, stays 0.
  WriteAll(opened, std::vector<std::uint8_t>(240, 21));  // floor 1 only
  {
    ModalScript script({ChooseFile(opened)});
    p.editor.openItem->trigger();
    EXPECT_EQ(script.answered(), 1u);
  }
  EXPECT_EQ(p.core().floors()[239], 21);
  EXPECT_EQ(p.core().floors()[240], 0);
  QString proposed;
  BoxSeen replace;
  {
    // The same name again: the dialog asks before it replaces the file.
    ModalScript script({ChooseFile(opened, &proposed), ClickInBox(QMessageBox::Yes, &replace)});
    // The dialog proposes the path last opened, and the Yes in the replace box writes the whole
    // 3840-byte set.
    p.editor.saveItem->trigger();
    EXPECT_EQ(script.answered(), 2u);
  }
  EXPECT_EQ(proposed.toStdString(), opened);
  EXPECT_TRUE(replace.text.contains("tower.dat")) << replace.text.toStdString();
  const std::vector<std::uint8_t> saved = ReadAll(opened);
  ASSERT_EQ(saved.size(), 3840u);
  EXPECT_EQ(saved[239], 21);
  EXPECT_EQ(saved[240], 0);
}

// G selects code 1, which is painted on floor 1 at (4, 4) before moving to floor 2. A FIFO gets
// through the file dialog, but the open fails.
TEST(DinkettEditorWindow, AFailedOpenIsReportedAndKeepsTheFloors) {
  DinkettProgram p;
  SendKey(p.editor.Image1, Qt::Key_G);
  p.Paint(4, 4);
  p.editor.nextFloorItem->trigger();
  // A named pipe passes the dialog but is no level file.
  const std::string pipe = p.dir.File("pipe.dat");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  BoxSeen failure;
  {
    ModalScript script({ChooseFile(pipe), ClickInBox(QMessageBox::Ok, &failure)});
    p.editor.openItem->trigger();
    EXPECT_EQ(script.answered(), 2u);
  }
  EXPECT_EQ(failure.title, "Edit Mode");
  EXPECT_TRUE(failure.text.contains(QString::fromStdString(pipe))) << failure.text.toStdString();
  EXPECT_TRUE(failure.text.contains("not a regular file")) << failure.text.toStdString();
  // Floor 2 stays shown. Floor 1's cell (4, 4) at byte 4 * 16 + 4 still holds 1, and the set stays
  // modified.
  EXPECT_EQ(p.core().Cell(4, 4), 0);  // floor 2 is still shown
  EXPECT_EQ(p.editor.windowTitle(), "2");
  EXPECT_EQ(p.core().floors()[4 * 16 + 4], 1);
  EXPECT_TRUE(p.core().modified());
}

// Cancel in the Yes/No/Cancel box keeps the window and the edit, and No closes the window without
// saving.
TEST(DinkettEditorWindow, ClosingWithUnsavedFloorsAsksFirst) {
  DinkettProgram p;
  SendKey(p.editor.Image1, Qt::Key_G);
  p.Paint(2, 2);
  BoxSeen seen;
  {
    ModalScript script({ClickInBox(QMessageBox::Cancel, &seen)});
    p.form.close();
    EXPECT_EQ(script.answered(), 1u);
  }
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_TRUE(p.form.isVisible());
  EXPECT_EQ(p.core().Cell(2, 2), 1);
  {
    ModalScript script({ClickInBox(QMessageBox::No)});
    p.form.close();
    EXPECT_EQ(script.answered(), 1u);
  }
  EXPECT_FALSE(p.form.isVisible());
}

TEST(DinkettEditorWindow, PlayRunsInTheMainWindowWithTheEditorStillOpen) {
  DinkettProgram p;
  p.form.ShowEditor();
  p.editor.nextFloorItem->trigger();
  // Writing straight into floors() at offset 240 builds floor 2's ledge, start and pickup without
  // the palette.
  for (int cx = 0; cx < 16; ++cx) p.core().floors()[240 + 13 * 16 + cx] = 21;
  p.core().floors()[240 + 12 * 16 + 2] = TileStart;
  p.core().floors()[240 + 12 * 16 + 9] = TilePickup;
  p.editor.playItem->trigger();
  EXPECT_EQ(p.game().gameState, StatePlay);
  EXPECT_EQ(p.game().editFloor, 1);
  EXPECT_EQ(p.game().power, 5);
  EXPECT_EQ(p.game().pickupsLeft, 1);
  EXPECT_TRUE(p.form.shell().testPlay);

  const long long before = p.form.program().ticks();
  QElapsedTimer clock;
  clock.start();
  // Events are pumped 20 ms at a time until three ticks pass or 5 s elapse. This shows the main
  // window keeps ticking while the editor stays open.
  while (p.form.program().ticks() < before + 3 && clock.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_GE(p.form.program().ticks(), before + 3);
  EXPECT_EQ(p.game().gameState, StatePlay);
  EXPECT_TRUE(p.editor.isVisible());
}

}  // namespace
}  // namespace dinkett
