// Undo and redo in the shared editor core, on the small made-up game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/core/editor/tests/made_up_game.h"

namespace shell::editor {
namespace {

using testing::CellX;
using testing::CellY;
using testing::kLayout;
using testing::WriteAll;

using Cells = std::vector<std::pair<int, int>>;

// Adds helpers that snapshot the whole set, click, drag and write level files, so the tests can
// compare the set byte for byte around each Undo and Redo.
class EditorUndoTest : public testing::FloorEditorTest {
 protected:
  // Copies all kLayout.setBytes() bytes out of editor.floors(), so a snapshot keeps its value
  // while later edits change the editor's set.
  std::vector<std::uint8_t> Set() const { return {editor.floors(), editor.floors() + kLayout.setBytes()}; }
  // A press and release on floor cell (cx, cy), with CellX and CellY giving the pointer position;
  // the release ends the step, so each click is one undo step.
  void Click(MouseButton button, int cx, int cy) {
    editor.MouseDown(button, false, CellX(cx), CellY(cy));
    editor.MouseUp();
  }
  // Presses on the first cell, moves over the others, then lets go.
  void Drag(MouseButton button, HeldButtons held, const Cells& cells) {
    // The first cell is pressed, then moved over again with the rest; held says which buttons each
    // move sees as held down.
    editor.MouseDown(button, false, CellX(cells[0].first), CellY(cells[0].second));
    for (const auto& [cx, cy] : cells) editor.MouseMove(held, CellX(cx), CellY(cy));
    editor.MouseUp();
  }
  // The picture and the caption show the shown floor as the set holds it.
  void ExpectShownFloorDrawn() {
    // The caption counts floors from 1, so floorIndex 2 must show "3".
    EXPECT_EQ(host.caption, std::to_string(editor.floorIndex() + 1));
    // The ASSERT inside returns from this helper at the first wrong square and names it as cx,cy.
    for (int cy = 0; cy < kFloorRows; ++cy)
      for (int cx = 0; cx < kFloorColumns; ++cx) ASSERT_TRUE(Shows(cx, cy, editor.Cell(cx, cy))) << cx << "," << cy;
  }
  // Byte i of the file is (i * 7 + code) % 32, so every byte is a known code 0 to 31 and different
  // codes give different files; for code 3 the bytes run 3, 10, 17, 24, 31, 6.
  void WriteSet(const std::string& name, std::size_t size, int code) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = std::uint8_t((i * 7 + std::size_t(code)) % 32);
    WriteAll(dir.File(name), bytes);
  }
};

TEST_F(EditorUndoTest, EveryKindOfChangeIsOneStepBackAndForth) {
  // One file is a whole set and one is a single floor, so Open is tried with both sizes.
  WriteSet("whole.dat", kLayout.setBytes(), 3);
  WriteSet("floor1.dat", kFloorBytes, 11);
  struct Action {
    const char* name;
    std::function<void()> run;
    int floorAfterUndo;  // shown once this action is undone
    int floorAfterRedo;  // shown once it is done again
  };
  // Six cells along row 4, columns 4 to 9.
  const Cells row4 = {{4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}};
  // The two floor numbers need not agree: the whole-set Open must show index 0 once undone and
  // index 1 once redone.
  const Action actions[] = {
      {"a click paints",
       [&] {
         Select(5);
         Click(MouseButton::Left, 2, 3);
       },
       0, 0},
      {"a drag paints a trail",
       [&] {
         Select(6);
         Drag(MouseButton::Left, {true, false}, row4);
       },
       0, 0},
      {"a right click erases", [&] { Click(MouseButton::Right, 2, 3); }, 0, 0},
      {"a right drag erases",
       [&] {
         // Erases part of the trail the drag above painted, so bytes do change.
         Drag(MouseButton::Right, {false, true}, {{5, 4}, {6, 4}, {7, 4}});
       },
       0, 0},
      {"a drag on floor 2",
       [&] {
         // From floor index 0 this shows index 1, which is why both floor numbers of this action
         // are 1.
         editor.NextFloor();
         Select(7);
         // The jump from (1,1) to (9,9) is still part of this one step.
         Drag(MouseButton::Left, {true, false}, {{0, 0}, {1, 0}, {1, 1}, {9, 9}});
       },
       1, 1},
      {"Clear on floor 2", [&] { editor.Clear(); }, 1, 1},
      {"Open of a whole set", [&] { ASSERT_TRUE(editor.Open(dir.File("whole.dat")).ok); }, 0, 1},
      {"Open of floor 1 only", [&] { ASSERT_TRUE(editor.Open(dir.File("floor1.dat")).ok); }, 0, 0},
      {"a two-button drag on floor 3",
       [&] {
         // After the floor-1 Open the editor shows index 0, so two moves reach index 2.
         editor.NextFloor();
         editor.NextFloor();
         Select(20);
         // Repeated cells and both buttons held must still make exactly one step.
         Drag(MouseButton::Left, {true, true}, {{3, 3}, {3, 3}, {4, 3}, {4, 3}, {14, 3}});
       },
       2, 2},
      {"Mirror Floor on floor 3", [&] { editor.MirrorFloor(); }, 2, 2},
      {"Paste Floor of floor 3 over floor 1",
       [&] {
         // Floor index 2 is copied, then pasted over index 0, which differs from it after the drag
         // and mirror above.
         editor.CopyFloor();
         editor.PreviousFloor();
         editor.PreviousFloor();
         editor.PasteFloor();
       },
       0, 0},
      {"Open Built-in Levels", [&] { ASSERT_TRUE(editor.OpenBuiltIn(dir.File("whole.dat")).ok); }, 0, 0},
  };
  // states[k] is the set after the first k actions; states[0] is the set the editor started with.
  std::vector<std::vector<std::uint8_t>> states{Set()};
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    action.run();
    // An action that changed no byte would add no step, and the step count checked below would be
    // off by one.
    ASSERT_NE(Set(), states.back()) << "changed nothing";
    states.push_back(Set());
  }
  const int count = int(std::size(actions));
  // Twelve actions, so twelve undo steps, none merged and none lost.
  EXPECT_EQ(editor.history().undoSteps(), count);

  // Undoing action i-1 must give back states[i-1], the set from just before it ran.
  for (int i = count; i > 0; --i) {
    SCOPED_TRACE(std::string("undo ") + actions[i - 1].name);
    editor.Undo();
    ASSERT_EQ(Set(), states[std::size_t(i - 1)]);
    EXPECT_EQ(editor.floorIndex(), actions[i - 1].floorAfterUndo);
    ExpectShownFloorDrawn();
  }
  // The editor starts from an all-zero set, and an Undo with no steps left must leave it that way.
  const std::vector<std::uint8_t> fresh(kLayout.setBytes(), 0);
  editor.Undo();  // nothing left to undo
  EXPECT_EQ(Set(), fresh);

  // Redoing action i-1 must give states[i], the set right after it first ran.
  for (int i = 1; i <= count; ++i) {
    SCOPED_TRACE(std::string("redo ") + actions[i - 1].name);
    editor.Redo();
    ASSERT_EQ(Set(), states[std::size_t(i)]);
    EXPECT_EQ(editor.floorIndex(), actions[i - 1].floorAfterRedo);
    ExpectShownFloorDrawn();
  }
  editor.Redo();  // nothing left to redo
  // A Redo with nothing left must leave the final set as it is.
  EXPECT_EQ(Set(), states.back());
}

TEST_F(EditorUndoTest, WhatChangesNoByteIsNoStep) {
  Select(5);
  Click(MouseButton::Left, 2, 3);
  // Saving makes the painted set the saved one, and same.dat holds it byte for byte, so opening it
  // later changes nothing.
  ASSERT_TRUE(editor.Save(dir.File("same.dat")).ok);
  struct Action {
    const char* name;
    std::function<void()> run;
  };
  const Action actions[] = {
      {"a palette click",
       [&] {
         // A press at y 5, where the label puts the palette, chooses a code and writes no cell.
         editor.MouseDown(MouseButton::Left, false, 40, 5);
         editor.MouseUp();
       }},
      {"a Shift pick", [&] { editor.MouseDown(MouseButton::Left, true, CellX(2), CellY(3)); }},
      {"painting the code a cell has", [&] { Click(MouseButton::Left, 2, 3); }},
      {"erasing an empty cell", [&] { Click(MouseButton::Right, 6, 6); }},
      {"a right drag over empty cells",
       [&] {
         Drag(MouseButton::Right, {false, true}, {{6, 6}, {7, 6}});
       }},
      {"a drag that puts a cell back",
       [&] {
         // A one-cell drag with both buttons held ends with the cell as it began.
         Drag(MouseButton::Left, {true, true}, {{8, 8}});
       }},
      {"Clear on an empty floor",
       [&] {
         // Floor index 1 is still empty, so Clear writes no byte.
         editor.NextFloor();
         editor.Clear();
       }},
      {"Open of the set as it is", [&] { ASSERT_TRUE(editor.Open(dir.File("same.dat")).ok); }},
      {"a failed Open", [&] { EXPECT_FALSE(editor.Open(dir.File("missing.dat")).ok); }},
      {"Save", [&] { ASSERT_TRUE(editor.Save(dir.File("other.dat")).ok); }},
      {"keys and floors",
       [&] {
         editor.KeyDown(EditorKey::Down);
         editor.NextFloor();
       }},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    action.run();
    // After each action the painted click must still be the only step, with no redo and the set
    // unchanged since Save.
    EXPECT_EQ(editor.history().undoSteps(), 1);
    EXPECT_EQ(editor.history().redoSteps(), 0);
    EXPECT_FALSE(editor.modified());
  }
  // The one step is still the first click, so undoing it empties cell (2,3).
  editor.Undo();
  EXPECT_EQ(editor.Cell(2, 3), 0);
}

TEST_F(EditorUndoTest, ADragIsOneStepFromPressToRelease) {
  Select(4);
  // A press and a drag whose release never came: the next press starts anew.
  editor.MouseDown(MouseButton::Left, false, CellX(0), CellY(0));
  // No MouseUp follows, so this move belongs to the first step, and the next press closes that
  // step.
  editor.MouseMove({true, false}, CellX(1), CellY(0));
  // A drag that goes on across a floor change and a palette key.
  editor.MouseDown(MouseButton::Left, false, CellX(5), CellY(5));
  // Painted on floor index 0; after NextFloor the move at (7,5) paints on index 1, yet the step
  // stays open through the floor change and the G key.
  editor.MouseMove({true, false}, CellX(6), CellY(5));
  editor.NextFloor();
  editor.KeyDown(EditorKey::G);
  editor.MouseMove({true, false}, CellX(7), CellY(5));
  editor.MouseUp();
  // One step for the drag that was never released and one for the drag released just above.
  EXPECT_EQ(editor.history().undoSteps(), 2);

  editor.Undo();
  EXPECT_EQ(editor.floorIndex(), 1);  // the step changed the shown floor too
  EXPECT_EQ(editor.Cell(7, 5), 0);
  // With 16 bytes to a floor row, index 5 * 16 + 5 is cell (5,5) of floor index 0, undone with the
  // rest of the second step.
  EXPECT_EQ(editor.floors()[5 * 16 + 5], 0);
  EXPECT_EQ(editor.floors()[5 * 16 + 6], 0);
  // Cells (0,0) and (1,0) of the first step keep code 4 until the next Undo.
  EXPECT_EQ(editor.floors()[0], 4);
  EXPECT_EQ(editor.floors()[1], 4);
  editor.Undo();
  EXPECT_EQ(editor.floorIndex(), 0);
  EXPECT_EQ(editor.Cell(0, 0), 0);
  EXPECT_EQ(editor.Cell(1, 0), 0);
}

TEST_F(EditorUndoTest, KeepsMoreThanTwoHundredSteps) {
  // 260 clicks, each a different code or cell than the one before.
  std::vector<std::vector<std::uint8_t>> states{Set()};
  for (int i = 0; i < 260; ++i) {
    // The code cycles from 1 to 31 while the cell walks across 16 columns and 15 rows; for
    // example, i = 17 paints code 18 at (1,1).
    Select(1 + i % 31);
    Click(MouseButton::Left, i % 16, (i / 16) % 15);
    states.push_back(Set());
  }
  int undone = 0;
  // Each Undo must restore the set from one click earlier, until the history reports no steps
  // left.
  while (editor.history().undoSteps() > 0) {
    editor.Undo();
    ++undone;
    ASSERT_EQ(Set(), states[std::size_t(260 - undone)]) << undone;
  }
  EXPECT_GE(undone, 200);
  // Only the newest UndoHistory::kSteps clicks can be undone; the older ones stay in the set.
  EXPECT_EQ(undone, UndoHistory::kSteps);
  // An Undo past the oldest kept step leaves the set as it is.
  editor.Undo();
  EXPECT_EQ(Set(), states[std::size_t(260 - undone)]);
  // Redoing every undone step walks back up to the set after all 260 clicks.
  for (int i = 0; i < undone; ++i) editor.Redo();
  EXPECT_EQ(Set(), states.back());
}

TEST_F(EditorUndoTest, ANewChangeDropsTheRedo) {
  Select(1);
  Click(MouseButton::Left, 1, 1);
  Select(2);
  Click(MouseButton::Left, 2, 2);
  // Code 2 at (2,2) is undone and waits as a redo step.
  editor.Undo();
  Select(3);
  // This new change drops that redo step, so the Redo below does nothing.
  Click(MouseButton::Left, 3, 3);
  editor.Redo();
  EXPECT_EQ(editor.Cell(1, 1), 1);
  EXPECT_EQ(editor.Cell(2, 2), 0);
  EXPECT_EQ(editor.Cell(3, 3), 3);
  // The two remaining steps undo (3,3) and then (1,1), leaving the all-zero set.
  editor.Undo();
  editor.Undo();
  EXPECT_EQ(Set(), std::vector<std::uint8_t>(kLayout.setBytes(), 0));
}

TEST_F(EditorUndoTest, UnsavedFollowsUndoAndRedo) {
  WriteSet("whole.dat", kLayout.setBytes(), 1);
  WriteSet("floor1.dat", kFloorBytes, 2);
  struct Action {
    const char* name;
    std::function<void()> run;
    bool modified;
  };
  // The flag tracks the last saved or opened set. An Open of floor 1 over an unchanged set leaves
  // the flag clear, but over a changed set it stays set. Undoing the clear goes back to the opened
  // state, which clears the flag again.
  const Action actions[] = {
      {"paint",
       [&] {
         Select(3);
         Click(MouseButton::Left, 0, 0);
       },
       true},
      {"undo to the fresh set", [&] { editor.Undo(); }, false},
      {"redo", [&] { editor.Redo(); }, true},
      {"save", [&] { ASSERT_TRUE(editor.Save(dir.File("saved.dat")).ok); }, false},
      {"erase", [&] { Click(MouseButton::Right, 0, 0); }, true},
      {"undo to the saved set", [&] { editor.Undo(); }, false},
      {"undo past it", [&] { editor.Undo(); }, true},
      {"redo to it", [&] { editor.Redo(); }, false},
      {"open a whole set", [&] { ASSERT_TRUE(editor.Open(dir.File("whole.dat")).ok); }, false},
      {"undo the open", [&] { editor.Undo(); }, true},
      {"redo the open", [&] { editor.Redo(); }, false},
      {"open floor 1 over an unchanged set", [&] { ASSERT_TRUE(editor.Open(dir.File("floor1.dat")).ok); }, false},
      {"clear floor 1", [&] { editor.Clear(); }, true},
      {"open floor 1 over a changed set", [&] { ASSERT_TRUE(editor.Open(dir.File("floor1.dat")).ok); }, true},
      {"undo that open", [&] { editor.Undo(); }, true},
      {"undo the clear", [&] { editor.Undo(); }, false},
      {"a drag",
       [&] {
         Drag(MouseButton::Left, {true, false}, {{1, 1}, {2, 1}});
       },
       true},
      {"undo the drag", [&] { editor.Undo(); }, false},
  };
  for (const Action& action : actions) {
    action.run();
    // The action's name marks which row gave the wrong flag.
    EXPECT_EQ(editor.modified(), action.modified) << action.name;
  }
}

}  // namespace
}  // namespace shell::editor
