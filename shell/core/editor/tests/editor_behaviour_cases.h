#pragma once
// The cases both games' editors must pass, run on each game's real editor,
// game and sprite sheet. A game's test file gives its traits:
//
//   struct Traits {
//     using Editor = ...;                       // the game's GameEditor
//     static const shell::GameProfile& Profile();
//     static constexpr int kFloors;             // floors in a set
//     static constexpr std::size_t kSetBytes;   // bytes in a level file
//     static constexpr int kPaletteRows;
//     static constexpr int kPickCode, kPickRow, kPickCol;  // a Shift+left pick
//     static constexpr const char* kLegend;     // the level maps' legend file
//     static constexpr const char* kBuiltInFile;  // the built-in levels' level file the build wrote
//     static const std::uint8_t* BuiltInFloor(int index);  // as compiled in; null past the last
//   };
//
// and instantiates them with INSTANTIATE_TYPED_TEST_SUITE_P(Game, EditorBehaviour, Traits).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "shell/core/editor/editor_rig.h"
#include "shell/core/editor/tests/editor_test_support.h"
#include "shell/core/tests/fake_game.h"
#include "shell/posix/posix_system.h"

namespace shell::editor::testing {

template <class Traits>
class EditorBehaviour : public ::testing::Test {
 protected:
  std::vector<std::uint8_t> Set() const { return {editor.floors(), editor.floors() + Traits::kSetBytes}; }
  void Fill(const std::vector<std::uint8_t>& bytes) { std::copy(bytes.begin(), bytes.end(), editor.floors()); }
  void Select(int code) {
    while (editor.paletteRow() > code / 16) editor.KeyDown(EditorKey::Up);
    while (editor.paletteRow() < code / 16) editor.KeyDown(EditorKey::Down);
    while (editor.paletteCol() > code % 16) editor.KeyDown(EditorKey::Left);
    while (editor.paletteCol() < code % 16) editor.KeyDown(EditorKey::Right);
  }
  // The picture's square for floor cell (cx, cy) shows code's sheet picture.
  bool Shows(int cx, int cy, int code) const {
    const int top = editor.layout().pictureTop;
    return SameSquare(editor.picture(), 10 * cx, 10 * cy + 10, shell.sheet, 10 * (code % 16), 10 * (code / 16) + top);
  }

  // Level files go to a scratch folder on the disk, through the real writer.
  EditorRig<typename Traits::Editor, shell::testing::FakePlatform, FakeHost, posix::PosixSystem> rig{Traits::Profile()};
  typename Traits::Editor& editor = rig.editor;
  FakeHost& host = rig.host;
  const Shell& shell = rig.shell;
  ScratchDir dir;
};

TYPED_TEST_SUITE_P(EditorBehaviour);

TYPED_TEST_P(EditorBehaviour, AFreshSetSavesAsZeroBytes) {
  ASSERT_TRUE(this->editor.Save(this->dir.File("fresh.dat")).ok);
  EXPECT_EQ(ReadAll(this->dir.File("fresh.dat")), std::vector<std::uint8_t>(TypeParam::kSetBytes, 0));
}

TYPED_TEST_P(EditorBehaviour, SaveAndReopenGiveBackEveryFloor) {
  // Every floor different, every code of the palette used.
  std::vector<std::uint8_t> bytes(TypeParam::kSetBytes);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = std::uint8_t((i * 7 + i / 240) % (16 * TypeParam::kPaletteRows));
  this->Fill(bytes);
  ASSERT_TRUE(this->editor.Save(this->dir.File("set.dat")).ok);
  EXPECT_EQ(ReadAll(this->dir.File("set.dat")), bytes);
  this->editor.Start();
  ASSERT_EQ(this->Set(), std::vector<std::uint8_t>(TypeParam::kSetBytes, 0));
  ASSERT_TRUE(this->editor.Open(this->dir.File("set.dat")).ok);
  EXPECT_EQ(this->Set(), bytes);
}

TYPED_TEST_P(EditorBehaviour, AFileReplacesOnlyTheBytesItHas) {
  const std::size_t whole = TypeParam::kSetBytes;
  for (std::size_t size :
       {std::size_t(0), std::size_t(240), std::size_t(241), whole - 1, whole, whole + 1, whole * 2}) {
    SCOPED_TRACE(size);
    const std::vector<std::uint8_t> before = Ramp(whole, 1);
    this->Fill(before);
    const std::vector<std::uint8_t> file = Ramp(size, 101);
    WriteAll(this->dir.File("part.dat"), file);
    ASSERT_TRUE(this->editor.Open(this->dir.File("part.dat")).ok);
    std::vector<std::uint8_t> expected = before;
    std::copy_n(file.begin(), std::min(size, whole), expected.begin());
    EXPECT_EQ(this->Set(), expected);
  }
}

TYPED_TEST_P(EditorBehaviour, OpenShowsFloorOne) {
  std::vector<std::uint8_t> bytes(TypeParam::kSetBytes, 0);
  bytes[5 * 16 + 3] = 17;  // floor 1, cell (3, 5)
  WriteAll(this->dir.File("one.dat"), bytes);
  for (int i = 0; i < 4; ++i) this->editor.NextFloor();
  ASSERT_EQ(this->host.caption, "5");
  ASSERT_TRUE(this->editor.Open(this->dir.File("one.dat")).ok);
  EXPECT_EQ(this->editor.floorIndex(), 0);
  EXPECT_EQ(this->host.caption, "1");
  EXPECT_TRUE(this->Shows(3, 5, 17));
  EXPECT_TRUE(this->Shows(4, 5, 0));
}

TYPED_TEST_P(EditorBehaviour, ShiftAndLeftPickUpTheCellsCode) {
  this->editor.floors()[7 * 16 + 9] = std::uint8_t(TypeParam::kPickCode);
  this->editor.DrawFloor();
  this->editor.MouseDown(MouseButton::Left, true, CellX(9), CellY(7));
  EXPECT_EQ(this->editor.paletteRow(), TypeParam::kPickRow);
  EXPECT_EQ(this->editor.paletteCol(), TypeParam::kPickCol);
  EXPECT_EQ(this->editor.Cell(9, 7), TypeParam::kPickCode);
  // The palette strip now shows the picked code's row; its column is framed.
  const Surface& sheet = this->shell.sheet;
  const int top = this->editor.layout().pictureTop + 10 * TypeParam::kPickRow;
  EXPECT_TRUE(SameSquare(this->editor.picture(), 0, 0, sheet, 0, top));
  EXPECT_TRUE(SameSquare(this->editor.picture(), 150, 0, sheet, 150, top));
  Surface framed(10, 10);
  Blit(sheet, 10 * TypeParam::kPickCol, top, 10, 10, framed, 0, 0, RasterOp::SRCCOPY);
  const EditorLayout& layout = this->editor.layout();
  Blit(sheet, layout.cursorMask.x, layout.cursorMask.y, 10, 10, framed, 0, 0, RasterOp::SRCAND);
  Blit(sheet, layout.cursorFrame.x, layout.cursorFrame.y, 10, 10, framed, 0, 0, RasterOp::SRCINVERT);
  EXPECT_TRUE(SameSquare(this->editor.picture(), 10 * TypeParam::kPickCol, 0, framed, 0, 0));
}

TYPED_TEST_P(EditorBehaviour, LeftPaintsAndPaintingCodeZeroErases) {
  this->Select(18);
  this->editor.MouseDown(MouseButton::Left, false, CellX(4), CellY(2));
  EXPECT_EQ(this->editor.Cell(4, 2), 18);
  EXPECT_TRUE(this->Shows(4, 2, 18));
  this->Select(0);
  this->editor.MouseDown(MouseButton::Left, false, CellX(4), CellY(2));
  EXPECT_EQ(this->editor.Cell(4, 2), 0);
  EXPECT_TRUE(this->Shows(4, 2, 0));
}

TYPED_TEST_P(EditorBehaviour, APaletteClickAtXZeroDoesNothing) {
  this->Select(16 + 6);
  const int presents = this->host.presents;
  this->editor.MouseDown(MouseButton::Left, false, 0, 8);
  EXPECT_EQ(this->editor.selectedCode(), 16 + 6);
  EXPECT_EQ(this->host.presents, presents);
  this->editor.MouseDown(MouseButton::Left, false, 1, 8);
  EXPECT_EQ(this->editor.selectedCode(), 16);
}

TYPED_TEST_P(EditorBehaviour, NextAndBackStopAtTheEnds) {
  this->editor.PreviousFloor();
  EXPECT_EQ(this->editor.floorIndex(), 0);
  EXPECT_EQ(this->host.caption, "1");
  for (int i = 1; i < TypeParam::kFloors; ++i) this->editor.NextFloor();
  EXPECT_EQ(this->host.caption, std::to_string(TypeParam::kFloors));
  this->editor.NextFloor();
  EXPECT_EQ(this->editor.floorIndex(), TypeParam::kFloors - 1);
  EXPECT_EQ(this->host.caption, std::to_string(TypeParam::kFloors));
  this->editor.PreviousFloor();
  EXPECT_EQ(this->host.caption, std::to_string(TypeParam::kFloors - 1));
}

TYPED_TEST_P(EditorBehaviour, ClearEmptiesOnlyTheShownFloor) {
  const std::vector<std::uint8_t> before = Ramp(TypeParam::kSetBytes, 1);
  this->Fill(before);
  this->editor.NextFloor();
  this->editor.NextFloor();
  this->editor.Clear();
  std::vector<std::uint8_t> expected = before;
  std::fill_n(expected.begin() + 2 * 240, 240, std::uint8_t(0));
  EXPECT_EQ(this->Set(), expected);
  for (int cx = 0; cx < 16; ++cx) EXPECT_TRUE(this->Shows(cx, 14, 0)) << cx;
}

TYPED_TEST_P(EditorBehaviour, CodesPastThePaletteShowAMarkAndSurviveASave) {
  const int firstUnknown = 16 * TypeParam::kPaletteRows;
  std::vector<std::uint8_t> bytes(TypeParam::kSetBytes, 0);
  bytes[0] = std::uint8_t(firstUnknown - 1);
  bytes[1] = std::uint8_t(firstUnknown);
  bytes[2] = 255;
  bytes[TypeParam::kSetBytes - 1] = 128;
  WriteAll(this->dir.File("odd.dat"), bytes);
  ASSERT_TRUE(this->editor.Open(this->dir.File("odd.dat")).ok);
  EXPECT_TRUE(this->Shows(0, 0, firstUnknown - 1));
  for (int cx : {1, 2}) {
    EXPECT_EQ(this->editor.picture().At(10 * cx, 10), 0xB000B0u) << cx;
    EXPECT_EQ(this->editor.picture().At(10 * cx + 9, 19), 0xB000B0u) << cx;
  }
  // Picking one up leaves the palette alone; saving keeps it byte for byte.
  this->editor.MouseDown(MouseButton::Left, true, CellX(1), CellY(0));
  EXPECT_EQ(this->editor.selectedCode(), 0);
  ASSERT_TRUE(this->editor.Save(this->dir.File("again.dat")).ok);
  EXPECT_EQ(ReadAll(this->dir.File("again.dat")), bytes);
}

TYPED_TEST_P(EditorBehaviour, UndoAndRedoReachEveryFloorOfTheSet) {
  const int last = TypeParam::kFloors - 1;
  std::vector<std::uint8_t> file(TypeParam::kSetBytes);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = std::uint8_t((i * 5 + 1) % (16 * TypeParam::kPaletteRows));
  WriteAll(this->dir.File("set.dat"), file);
  ASSERT_TRUE(this->editor.Open(this->dir.File("set.dat")).ok);
  for (int i = 0; i < last; ++i) this->editor.NextFloor();
  this->Select(18);
  this->editor.MouseDown(MouseButton::Left, false, CellX(4), CellY(2));
  this->editor.MouseUp();
  std::vector<std::uint8_t> painted = file;
  painted[std::size_t(last) * 240 + 2 * 16 + 4] = 18;
  ASSERT_EQ(this->Set(), painted);
  ASSERT_TRUE(this->editor.modified());
  for (int i = 0; i < last; ++i) this->editor.PreviousFloor();

  // Undoing the paint brings its floor back on screen.
  this->editor.Undo();
  EXPECT_EQ(this->Set(), file);
  EXPECT_EQ(this->host.caption, std::to_string(TypeParam::kFloors));
  EXPECT_TRUE(this->Shows(4, 2, file[std::size_t(last) * 240 + 2 * 16 + 4]));
  EXPECT_FALSE(this->editor.modified());
  // Undoing the Open gives back the empty set it replaced.
  this->editor.Undo();
  EXPECT_EQ(this->Set(), std::vector<std::uint8_t>(TypeParam::kSetBytes, 0));
  EXPECT_EQ(this->host.caption, std::to_string(TypeParam::kFloors));
  EXPECT_TRUE(this->Shows(4, 2, 0));
  EXPECT_TRUE(this->editor.modified());

  this->editor.Redo();
  this->editor.Redo();
  EXPECT_EQ(this->Set(), painted);
  EXPECT_TRUE(this->Shows(4, 2, 18));
}

// The status line and the tooltips use the legend's names: each line of the
// legend ("o  1   ring", "_  2   lift at rest: rises ...") names its code,
// up to a colon, as the editor does after its first letter.
TYPED_TEST_P(EditorBehaviour, NamesAreTheLegendsNames) {
  std::ifstream legend(TypeParam::kLegend);
  ASSERT_TRUE(legend) << TypeParam::kLegend;
  std::string line;
  int named = 0;
  while (std::getline(legend, line)) {
    if (line.empty() || line[0] == ';') continue;
    SCOPED_TRACE(line);
    std::istringstream words(line.substr(1));
    int code = -1;
    ASSERT_TRUE(words >> code);
    std::string name;
    std::getline(words >> std::ws, name);
    name = name.substr(0, name.find(':'));
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    EXPECT_EQ(this->editor.CodeName(code), name + " (" + std::to_string(code) + ")");
    ++named;
  }
  EXPECT_GT(named, 0) << "the legend names codes";
  const int unknown = 16 * TypeParam::kPaletteRows;
  EXPECT_EQ(this->editor.CodeName(unknown), "Unknown (" + std::to_string(unknown) + ")");
  EXPECT_EQ(this->editor.CodeName(255), "Unknown (255)");
}

// The file "Open Built-in Levels" opens is what the program compiles in:
// the built-in floors, then empty ones.
TYPED_TEST_P(EditorBehaviour, TheBuiltInLevelFileHoldsTheCompiledLevels) {
  const std::vector<std::uint8_t> file = ReadAll(TypeParam::kBuiltInFile);
  ASSERT_EQ(file.size(), TypeParam::kSetBytes) << TypeParam::kBuiltInFile;
  for (int floor = 0; floor < TypeParam::kFloors; ++floor) {
    SCOPED_TRACE(floor + 1);
    const std::uint8_t* compiled = TypeParam::BuiltInFloor(floor);
    const std::vector<std::uint8_t> expected =
        compiled ? std::vector<std::uint8_t>(compiled, compiled + kFloorBytes) : std::vector<std::uint8_t>(kFloorBytes);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + floor * kFloorBytes, file.begin() + (floor + 1) * kFloorBytes),
              expected);
  }
  this->editor.NextFloor();
  ASSERT_TRUE(this->editor.OpenBuiltIn(TypeParam::kBuiltInFile).ok);
  EXPECT_EQ(this->Set(), file);
  EXPECT_EQ(this->host.caption, "1");
  EXPECT_FALSE(this->editor.modified());
  EXPECT_EQ(this->editor.fileName(), "");
}

REGISTER_TYPED_TEST_SUITE_P(EditorBehaviour, AFreshSetSavesAsZeroBytes, SaveAndReopenGiveBackEveryFloor,
                            AFileReplacesOnlyTheBytesItHas, OpenShowsFloorOne, ShiftAndLeftPickUpTheCellsCode,
                            LeftPaintsAndPaintingCodeZeroErases, APaletteClickAtXZeroDoesNothing,
                            NextAndBackStopAtTheEnds, ClearEmptiesOnlyTheShownFloor,
                            CodesPastThePaletteShowAMarkAndSurviveASave, UndoAndRedoReachEveryFloorOfTheSet,
                            NamesAreTheLegendsNames, TheBuiltInLevelFileHoldsTheCompiledLevels);

}  // namespace shell::editor::testing
