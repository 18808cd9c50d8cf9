// The editor core's help for designers, on the small made-up game: floor
// moves, the built-in levels' file, Play Set and the status line's words.
#include <gtest/gtest.h>

#include <vector>

#include "shell/core/editor/tests/made_up_game.h"

namespace shell::editor {
namespace {

using testing::CellX;
using testing::CellY;
using testing::FloorEditorTest;
using testing::kLayout;
using testing::Ramp;
using testing::WriteAll;

// Copies the kFloorBytes of 0-based floor index floor, which start floor * kFloorBytes into the
// set; index 1 starts at kFloorBytes.
std::vector<std::uint8_t> FloorOf(const FloorEditor& editor, int floor) {
  const std::uint8_t* start = editor.floors() + floor * kFloorBytes;
  return {start, start + kFloorBytes};
}

TEST_F(FloorEditorTest, MirrorTurnsTheShownFloorLeftToRightWithItsPairedCodes) {
  // The mirror works on floor index 1, so floors 0 and 2 must come through untouched.
  editor.NextFloor();
  Paint(0, 0, 4);    // a left piece in the left column
  Paint(1, 0, 7);    // a code without a counterpart
  Paint(15, 14, 5);  // a right piece in the bottom right corner
  // 200 % 32 is a code with no partner; column 6 mirrors to column 15 - 6 = 9, as checked below.
  Paint(6, 9, 200 % 32);
  // Written straight into the set, not painted, to show that Mirror leaves floor index 2 alone.
  editor.floors()[2 * kFloorBytes] = 9;  // floor 3 stays as it is
  const std::vector<std::uint8_t> before = FloorOf(editor, 1);

  editor.MirrorFloor();
  EXPECT_EQ(editor.Cell(15, 0), 5) << "4 and 5 swap, as a game's left and right pieces";
  // Column 1 mirrors to column 15 - 1 = 14, and code 7 keeps its value.
  EXPECT_EQ(editor.Cell(14, 0), 7);
  EXPECT_EQ(editor.Cell(0, 14), 4);
  EXPECT_EQ(editor.Cell(9, 9), 200 % 32);
  EXPECT_EQ(editor.Cell(0, 0), 0);
  EXPECT_EQ(editor.floors()[2 * kFloorBytes], 9);
  EXPECT_TRUE(Shows(15, 0, 5)) << "the picture shows the mirrored floor";
  EXPECT_TRUE(Shows(0, 0, 0));
  EXPECT_TRUE(editor.modified());

  // Reflecting twice and swapping 4 and 5 twice each give back the start, so the floor must match
  // its saved copy byte for byte.
  editor.MirrorFloor();
  EXPECT_EQ(FloorOf(editor, 1), before) << "twice mirrored is the floor as it was";
}

TEST_F(FloorEditorTest, CopyAndPasteCarryAWholeFloorToAnother) {
  // Nothing has been copied yet, so Paste must record no step.
  editor.PasteFloor();
  EXPECT_EQ(editor.history().undoSteps(), 0) << "nothing copied: nothing to paste";
  EXPECT_FALSE(editor.hasCopiedFloor());

  Paint(3, 4, 17);
  Paint(15, 14, 2);
  const std::vector<std::uint8_t> first = FloorOf(editor, 0);
  // Copies floor index 0 with its two painted codes before cell (0,0) is changed.
  editor.CopyFloor();
  EXPECT_TRUE(editor.hasCopiedFloor());
  // What was copied is what is pasted, whatever happens to floor 1 after.
  Paint(0, 0, 9);
  editor.NextFloor();
  editor.NextFloor();
  // The paint is overwritten by the paste that follows, which brings (7,7) back to 0.
  Paint(7, 7, 1);
  editor.PasteFloor();
  EXPECT_EQ(FloorOf(editor, 2), first);
  EXPECT_EQ(host.caption, "3") << "the pasted floor is the one shown";
  EXPECT_TRUE(Shows(3, 4, 17));
  EXPECT_TRUE(Shows(7, 7, 0));
  EXPECT_EQ(FloorOf(editor, 1), std::vector<std::uint8_t>(kFloorBytes, 0)) << "the floor between is untouched";
  EXPECT_EQ(editor.Cell(7, 7), 0);
  // Pasting the same floor again leaves it as it was.
  editor.PasteFloor();
  EXPECT_EQ(FloorOf(editor, 2), first) << "again on the same floor";
}

TEST_F(FloorEditorTest, TheBuiltInLevelsOpenUnchangedAndWithoutAFileName) {
  // The Open gives the editor a file name that the built-in Open must not keep.
  WriteAll(dir.File("mine.dat"), Ramp(kLayout.setBytes(), 1));
  ASSERT_TRUE(editor.Open(dir.File("mine.dat")).ok);
  editor.NextFloor();
  // The set is changed, so the built-in Open replaces an unsaved set.
  Paint(1, 1, 3);
  WriteAll(dir.File("built-in.dat"), Ramp(kLayout.setBytes(), 40));

  ASSERT_TRUE(editor.OpenBuiltIn(dir.File("built-in.dat")).ok);
  EXPECT_EQ(std::vector<std::uint8_t>(editor.floors(), editor.floors() + kLayout.setBytes()),
            Ramp(kLayout.setBytes(), 40));
  EXPECT_FALSE(editor.modified()) << "nothing to save yet";
  EXPECT_EQ(editor.fileName(), "") << "Save asks where, never over the user's last file";
  EXPECT_EQ(editor.floorIndex(), 0);
  // Undo restores the painted set, which matches no saved file, so the flag comes back.
  editor.Undo();
  EXPECT_TRUE(editor.modified()) << "back to the painted floor, which no file holds";

  // A missing file fails, and its message names the path.
  const FileResult missing = editor.OpenBuiltIn(dir.File("gone.dat"));
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find(dir.File("gone.dat")), std::string::npos) << missing.message;
}

TEST_F(FloorEditorTest, PlaySetHandsTheGameACopyOfTheWholeSet) {
  Paint(2, 2, 1);
  editor.NextFloor();
  editor.NextFloor();
  Paint(5, 5, 12);
  editor.PlaySet();
  // Exactly one set play was handed to the game.
  ASSERT_EQ(editor.setPlays.size(), 1u);
  const std::vector<std::uint8_t> set(editor.floors(), editor.floors() + kLayout.setBytes());
  EXPECT_EQ(editor.setPlays[0], set);
  // The game gets a pointer other than floors(), so it sees a separate buffer.
  EXPECT_NE(editor.lastSetPlayed, editor.floors()) << "a copy: edits wait for the next Play Set";
  EXPECT_TRUE(editor.plays.empty()) << "no test play of one floor";

  Paint(6, 6, 13);
  // Index 2 * kFloorBytes + 6 * 16 + 6 is cell (6,6) of floor index 2; the paint reaches the
  // played copy only after the next PlaySet.
  EXPECT_EQ(editor.lastSetPlayed[2 * kFloorBytes + 6 * 16 + 6], 0);
  editor.PlaySet();
  EXPECT_EQ(editor.lastSetPlayed[2 * kFloorBytes + 6 * 16 + 6], 13);
}

TEST_F(FloorEditorTest, StatusLineNamesWhatIsUnderThePointerAndTheChosenPicture) {
  // Cell (3,4) gets known code 1, and cell (15,14) gets 200, which is past the known codes.
  editor.floors()[4 * 16 + 3] = 1;
  editor.floors()[14 * 16 + 15] = 200;
  // The first code past the known ones; the table shows it as 32, reported as Unknown.
  editor.floors()[0] = std::uint8_t(kLayout.knownCodes());
  // Code 21 is chosen for ChosenText below.
  Select(21);
  struct Case {
    const char* label;
    int x, y;
    const char* text;
  };
  // At y 3 the status line reads palette row 1, so column 2 is code 16 + 2 = 18. Positions off
  // either side of the view give empty text.
  const Case cases[] = {
      {"a known code", CellX(3), CellY(4), "Code 1 (1) at 3, 4"},
      {"an empty cell", CellX(4), CellY(4), "Code 0 (0) at 4, 4"},
      {"a code the game does not know", CellX(15), CellY(14), "Unknown (200) at 15, 14"},
      {"the first code past the palette", CellX(0), CellY(0), "Unknown (32) at 0, 0"},
      {"the palette row, shown at row 1", CellX(2), 3, "Palette: Code 18 (18)"},
      {"off the view", 256, 100, ""},
      {"left of the view", -1, 100, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(editor.PointerText(c.x, c.y), c.text);
  }
  EXPECT_EQ(editor.ChosenText(), "Code 21 (21)");
}

}  // namespace
}  // namespace shell::editor
