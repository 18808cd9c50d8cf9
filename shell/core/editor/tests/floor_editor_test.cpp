// The shared editor core on a small made-up game.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "shell/core/editor/tests/made_up_game.h"

namespace shell::editor {
namespace {

using testing::CellX;
using testing::CellY;
using testing::CodeColour;
using testing::FloorEditorTest;
using testing::kLayout;
using testing::kRed;
using testing::ReadAll;
using testing::WriteAll;

// A fresh editor shows caption "1", floor index 0, code 0 selected, nothing modified and every
// cell drawn as code 0.
TEST_F(FloorEditorTest, FreshEditorShowsFloorOneEmptyWithCodeZeroFramed) {
  EXPECT_EQ(host.caption, "1");
  EXPECT_EQ(editor.floorIndex(), 0);
  EXPECT_EQ(editor.selectedCode(), 0);
  EXPECT_FALSE(editor.modified());
  for (int cy = 0; cy < kFloorRows; ++cy)
    for (int cx = 0; cx < kFloorColumns; ++cx) ASSERT_TRUE(Shows(cx, cy, 0)) << cx << "," << cy;
  // Palette: codes 0..15, with the red outline XORed onto column 0 only.
  EXPECT_EQ(editor.picture().At(0, 0), CodeColour(0) ^ kRed);
  // The middle of column 0's square is untouched by the cursor, while its corner at (0, 0) carries
  // the XOR.
  EXPECT_EQ(editor.picture().At(5, 5), CodeColour(0));
  // Palette squares are 10 pixels wide, so x 10 is column 1 and x 155 is column 15.
  EXPECT_EQ(editor.picture().At(10, 0), CodeColour(1));
  EXPECT_EQ(editor.picture().At(155, 5), CodeColour(15));
}

TEST_F(FloorEditorTest, MouseDownOnTheFloor) {
  struct Case {
    const char* name;
    MouseButton button;
    bool shift;
    int cellBefore;
    int selected;
    int cellAfter;
    int selectedAfter;
  };
  // Each case sets cell (5, 4), selects a code, presses once and checks the cell and the selection
  // afterwards.
  const Case cases[] = {
      {"left paints the selected code", MouseButton::Left, false, 0, 21, 21, 21},
      {"left with code 0 erases", MouseButton::Left, false, 7, 0, 0, 0},
      {"right erases", MouseButton::Right, false, 7, 3, 0, 3},
      {"middle erases too", MouseButton::Middle, false, 7, 3, 0, 3},
      {"right with Shift still erases", MouseButton::Right, true, 7, 3, 0, 3},
      {"Shift+left picks the code", MouseButton::Left, true, 21, 3, 21, 21},
      {"Shift+left on an empty cell picks 0", MouseButton::Left, true, 0, 18, 0, 0},
      {"Shift+left on an unknown code picks nothing", MouseButton::Left, true, 200, 3, 200, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows are 16 cells wide, so cell (5, 4) of floor 1 is byte 4 * 16 + 5 = 69.
    editor.floors()[4 * 16 + 5] = std::uint8_t(c.cellBefore);
    Select(c.selected);
    editor.MouseDown(c.button, c.shift, CellX(5), CellY(4));
    EXPECT_EQ(editor.Cell(5, 4), c.cellAfter);
    EXPECT_EQ(editor.selectedCode(), c.selectedAfter);
    // Only a known code that really changed has a sheet picture to compare; unknown codes are
    // drawn as a mark.
    if (c.cellAfter < kLayout.knownCodes() && c.cellAfter != c.cellBefore) {
      EXPECT_TRUE(Shows(5, 4, c.cellAfter));
    }
  }
}

TEST_F(FloorEditorTest, MouseDownOnThePaletteRowPicksAColumn) {
  struct Case {
    int x;
    int y;
    MouseButton button;
    int colAfter;
  };
  // The view column is x / 16 with x 0 ignored: x 1 gives 0, x 17 gives 1, x 255 gives 15; y 0 to
  // 15 is the palette strip.
  const Case cases[] = {
      {0, 5, MouseButton::Left, 3},      // X = 0 does nothing
      {1, 5, MouseButton::Left, 0},      // just right of it is column 0
      {17, 15, MouseButton::Left, 1},    // last palette pixel row
      {255, 0, MouseButton::Right, 15},  // any button
      {256, 5, MouseButton::Left, 3},    // outside the view
      {-4, 5, MouseButton::Left, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Select(3);
    editor.MouseDown(c.button, false, c.x, c.y);
    EXPECT_EQ(editor.paletteCol(), c.colAfter);
    EXPECT_EQ(editor.paletteRow(), 0);
  }
  // Palette clicks change only the cursor, never a floor byte or the modified flag.
  for (std::size_t i = 0; i < kLayout.setBytes(); ++i) ASSERT_EQ(editor.floors()[i], 0) << i;
  EXPECT_FALSE(editor.modified());
}

TEST_F(FloorEditorTest, PointerOffTheFloorTouchesNoFloorByte) {
  // On floor 2, a row above row 0 would land in floor 1's bottom row.
  editor.NextFloor();
  Select(5);
  editor.MouseDown(MouseButton::Left, false, 100, 256);
  // x 300 lies past the 256-pixel view, so even the right button's erase must not reach a cell.
  editor.MouseDown(MouseButton::Right, false, 300, 100);
  editor.MouseMove({true, false}, 100, 256);
  editor.MouseMove({true, false}, 256, 100);
  // y 15 is the palette strip's last pixel row, one row above floor row 0.
  editor.MouseMove({true, false}, 100, 15);
  editor.MouseMove({true, false}, 100, -3);
  for (std::size_t i = 0; i < kLayout.setBytes(); ++i) ASSERT_EQ(editor.floors()[i], 0) << i;
  EXPECT_FALSE(editor.modified());
}

TEST_F(FloorEditorTest, DraggingPaintsOrErasesATrail) {
  struct Case {
    const char* name;
    HeldButtons held;
    int x;
    int y;
    int cellBefore;
    int cellAfter;
  };
  // The selected code is 9 in every case.
  const Case cases[] = {
      {"left paints", {true, false}, CellX(2), CellY(3), 0, 9},
      {"left over other code paints", {true, false}, CellX(2), CellY(3), 4, 9},
      {"right erases", {false, true}, CellX(2), CellY(3), 4, 0},
      {"no button (a middle drag) does nothing", {false, false}, CellX(2), CellY(3), 4, 4},
      {"both buttons over the selected code erase", {true, true}, CellX(2), CellY(3), 9, 0},
      {"X = 0 is not looked at", {true, false}, 0, CellY(3), 0, 0},
      {"X = 1 is column 0", {true, false}, 1, CellY(3), 0, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same x / 16 mapping the editor uses picks which byte of row 3 the case primes and
    // checks.
    const int cx = c.x / 16;
    editor.floors()[3 * 16 + cx] = std::uint8_t(c.cellBefore);
    Select(9);
    editor.MouseMove(c.held, c.x, c.y);
    EXPECT_EQ(editor.Cell(cx, 3), c.cellAfter);
  }
  // A drag across a row paints every cell it passes.
  Select(9);
  // Steps of 7 pixels are smaller than a 16-pixel cell, so from x 20 to 251 every column 1 to 15
  // is crossed; column 0 (x below 16) is never reached.
  for (int x = 20; x < 256; x += 7) editor.MouseMove({true, false}, x, CellY(10));
  for (int cx = 1; cx < 16; ++cx) EXPECT_EQ(editor.Cell(cx, 10), 9) << cx;
  EXPECT_EQ(editor.Cell(0, 10), 0);
  EXPECT_TRUE(Shows(15, 10, 9));
}

TEST_F(FloorEditorTest, KeysMoveThePaletteCursorWithinItsRows) {
  struct Case {
    std::vector<EditorKey> keys;
    int row;
    int col;
  };
  using K = EditorKey;
  // From the cases, G and D move right and left, R and F up and down, and the cursor stops at
  // column 0, column 15, row 0 and this game's row 1.
  const Case cases[] = {
      {{K::Left}, 0, 0},
      {{K::Up, K::R}, 0, 0},
      {{K::Right, K::G, K::G}, 0, 3},
      {{K::Right, K::D}, 0, 0},
      {{K::Down}, 1, 0},
      {{K::F, K::F, K::Down}, 1, 0},  // this game has two rows
      {{K::Down, K::R}, 0, 0},
      {std::vector<K>(20, K::G), 0, 15},
  };
  for (const Case& c : cases) {
    // Start resets the cursor to code 0 before each key sequence.
    editor.Start();
    for (K key : c.keys) editor.KeyDown(key);
    EXPECT_EQ(editor.paletteRow(), c.row);
    EXPECT_EQ(editor.paletteCol(), c.col);
  }
  // The palette strip follows the row, the cursor the column.
  editor.Start();
  editor.KeyDown(K::Down);
  editor.KeyDown(K::G);
  // After Down and G the strip shows codes 16 to 31 and the XOR has moved from column 0 to column
  // 1.
  EXPECT_EQ(editor.picture().At(0, 5), CodeColour(16));
  EXPECT_EQ(editor.picture().At(10, 0), CodeColour(17) ^ kRed);
  EXPECT_EQ(editor.picture().At(0, 0), CodeColour(16));
}

TEST_F(FloorEditorTest, FloorsStepWithinTheSetAndClearTouchesOnlyTheShownOne) {
  editor.PreviousFloor();
  EXPECT_EQ(editor.floorIndex(), 0);
  Paint(0, 0, 5);
  editor.NextFloor();
  EXPECT_EQ(host.caption, "2");
  EXPECT_TRUE(Shows(0, 0, 0));
  Paint(1, 1, 6);
  editor.NextFloor();
  Paint(2, 2, 7);
  // A third NextFloor past the last of three floors leaves index 2.
  editor.NextFloor();  // the last floor of three
  EXPECT_EQ(editor.floorIndex(), 2);
  EXPECT_EQ(host.caption, "3");
  editor.PreviousFloor();
  EXPECT_EQ(host.caption, "2");
  // Clear on the second floor zeroes bytes 240 to 479 only, leaving floor 1's 5 and floor 3's 7
  // alone.
  editor.Clear();
  EXPECT_EQ(editor.floors()[0], 5);
  for (int i = 0; i < kFloorBytes; ++i) ASSERT_EQ(editor.floors()[kFloorBytes + i], 0);
  EXPECT_EQ(editor.floors()[2 * kFloorBytes + 2 * 16 + 2], 7);
  editor.PreviousFloor();
  EXPECT_TRUE(Shows(0, 0, 5));
}

TEST_F(FloorEditorTest, PlayStartsTheShownFloor) {
  editor.NextFloor();
  editor.Play();
  editor.NextFloor();
  editor.Play();
  // Play hands the zero-based index of the shown floor to the game, recorded in plays.
  EXPECT_EQ(editor.plays, (std::vector<int>{1, 2}));
}

TEST_F(FloorEditorTest, UnknownCodesShowAMarkAndSurviveASave) {
  std::vector<std::uint8_t> bytes(kLayout.setBytes(), 0);
  // 3 * 16 + 4 is cell (4, 3) of floor 1; 200, 32 and 255 all lie past this game's 32 palette
  // codes.
  bytes[3 * 16 + 4] = 200;  // floor 1, cell (4, 3)
  bytes[4 * 16 + 4] = 32;   // the first code past this game's palette
  bytes[5 * 16 + 4] = 255;
  bytes[kFloorBytes + 7] = 99;
  WriteAll(dir.File("odd.dat"), bytes);
  ASSERT_TRUE(editor.Open(dir.File("odd.dat")).ok);
  for (int cy : {3, 4, 5}) {
    // Magenta with the white "?" block at (1, 1) of the square.
    EXPECT_EQ(editor.picture().At(40, 10 * cy + 10), 0xB000B0u) << cy;
    EXPECT_EQ(editor.picture().At(43, 10 * cy + 13), 0xFFFFFFu) << cy;
  }
  // The cells just above and below still show code 0, so each mark stays within its own square.
  EXPECT_TRUE(Shows(4, 2, 0));
  EXPECT_TRUE(Shows(4, 6, 0));
  // Painting elsewhere and saving keeps every odd byte as it was.
  Paint(0, 0, 1);
  ASSERT_TRUE(editor.Save(dir.File("again.dat")).ok);
  // Of all the bytes, only the painted one differs in the saved file.
  bytes[0] = 1;
  EXPECT_EQ(ReadAll(dir.File("again.dat")), bytes);
}

TEST_F(FloorEditorTest, ModifiedFollowsRealChangesSinceOpenOrSave) {
  EXPECT_FALSE(editor.modified());
  // Modified follows the set's bytes against the last open or save, not the number of actions:
  // emptying an empty floor changes nothing.
  editor.Clear();  // an empty floor stays as it was
  EXPECT_FALSE(editor.modified());
  Select(0);
  editor.MouseDown(MouseButton::Left, false, CellX(1), CellY(1));  // 0 over 0
  editor.MouseDown(MouseButton::Right, false, CellX(1), CellY(1));
  EXPECT_FALSE(editor.modified());
  Paint(1, 1, 4);
  EXPECT_TRUE(editor.modified());
  ASSERT_TRUE(editor.Save(dir.File("a.dat")).ok);
  EXPECT_FALSE(editor.modified());
  // Painting the code a cell already holds leaves the set equal to the saved one.
  Paint(1, 1, 4);  // the same code again
  EXPECT_FALSE(editor.modified());
  editor.Clear();
  EXPECT_TRUE(editor.modified());
  ASSERT_TRUE(editor.Open(dir.File("a.dat")).ok);
  EXPECT_FALSE(editor.modified());
  // A short file leaves the edits of the later floors unsaved.
  editor.NextFloor();
  Paint(2, 2, 6);
  // This 240-byte file replaces floor 1 only, so floor 2's painted 6 stays and differs from what
  // was opened.
  WriteAll(dir.File("short.dat"), std::vector<std::uint8_t>(kFloorBytes, 1));
  ASSERT_TRUE(editor.Open(dir.File("short.dat")).ok);
  EXPECT_TRUE(editor.modified());
}

TEST_F(FloorEditorTest, AFailedOpenIsReportedAndChangesNothing) {
  Paint(3, 3, 2);
  editor.NextFloor();
  std::filesystem::create_directory(dir.File("folder.dat"));
  // Reading a named pipe would wait for a writer; the editor must refuse it as not a regular file.
  ASSERT_EQ(::mkfifo(dir.File("pipe.dat").c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {dir.File("missing.dat"), "No such file or directory"},
      {dir.File("folder.dat"), "folder"},
      {dir.File("pipe.dat"), "not a regular file"},  // and no wait for a writer
  };
  for (const Case& c : cases) {
    const FileResult result = editor.Open(c.path);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(c.path), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
    // After each failed open the painted byte, the floor index, the caption, the modified flag and
    // the file name are all as they were.
    EXPECT_EQ(editor.floors()[3 * 16 + 3], 2);
    EXPECT_EQ(editor.floorIndex(), 1);
    EXPECT_EQ(host.caption, "2");
    EXPECT_TRUE(editor.modified());
    EXPECT_EQ(editor.fileName(), "");
  }
}

TEST_F(FloorEditorTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
  const std::vector<std::uint8_t> old = testing::Ramp(kLayout.setBytes(), 7);
  WriteAll(dir.File("keep.dat"), old);
  Paint(3, 3, 2);

  // Files may not grow past 100 bytes for a moment: the write fails part-way.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // 100 bytes is less than this game's set of three 240-byte floors, so the write stops part-way.
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileResult result = editor.Save(dir.File("keep.dat"));
  // The limit and the signal are restored straight after Save so the rest of the run writes
  // normally.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);

  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find(dir.File("keep.dat")), std::string::npos) << result.message;
  EXPECT_NE(result.message.find("cannot write"), std::string::npos) << result.message;
  // The old file keeps its bytes even though the save failed part-way.
  EXPECT_EQ(ReadAll(dir.File("keep.dat")), old);
  EXPECT_TRUE(editor.modified());
  EXPECT_EQ(editor.fileName(), "");
  // Nothing but the old file is left in the folder.
  int entries = 0;
  // The only entry left is keep.dat, so no temporary file stays behind.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename(), "keep.dat");
    ++entries;
  }
  EXPECT_EQ(entries, 1);

  // A path through folders that do not exist fails, and its message still names the path.
  const FileResult nowhere = editor.Save(dir.File("no/such/folder.dat"));
  EXPECT_FALSE(nowhere.ok);
  EXPECT_NE(nowhere.message.find("no/such/folder.dat"), std::string::npos) << nowhere.message;
}

}  // namespace
}  // namespace shell::editor
