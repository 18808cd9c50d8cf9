// Dinkett's level editor on the real game and sprite sheet: the cases both
// editors share, then test plays of edited floors in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "dinkett/core/built_in_floors.h"
#include "dinkett/core/profile.h"
#include "dinkett/editor/dinkett_editor.h"
#include "shell/core/editor/tests/editor_behaviour_cases.h"

namespace dinkett {
namespace {

using shell::editor::EditorKey;
using shell::editor::MouseButton;
using shell::editor::testing::CellX;
using shell::editor::testing::CellY;

// DinkettTraits gives the shared EditorBehaviour suite, instantiated at the end, Dinkett's
// numbers: sixteen floors of 240 bytes make the 3840-byte set, and the pick code 34 lies at row 34
// / 16 = 2, column 34 % 16 = 2 of the four-row palette.
struct DinkettTraits {
  using Editor = DinkettEditor;
  static const shell::GameProfile& Profile() { return kProfile; }
  static constexpr int kFloors = 16;
  static constexpr std::size_t kSetBytes = 3840;
  static constexpr int kPaletteRows = 4;
  static constexpr int kPickCode = 34;
  static constexpr int kPickRow = 2;
  static constexpr int kPickCol = 2;
  static constexpr const char* kLegend = DINKETT_LEGEND;
  static constexpr const char* kBuiltInFile = DINKETT_LEVEL_FILE;
  // Floors lie end to end in builtInFloors, so floor 2 starts at byte 2 * 240 = 480.
  static const std::uint8_t* BuiltInFloor(int index) { return builtInFloors.data() + index * kFloorBytes; }
};

// The editor beside a running program, as the window has them.
class DinkettTestPlay
    : public ::testing::Test,
      public shell::editor::EditorRig<DinkettEditor, shell::testing::FakePlatform, shell::editor::testing::FakeHost> {
 protected:
  DinkettTestPlay() : EditorRig(kProfile) {}
  // Selects the code with the palette keys, then left-clicks the cell. R and F move the row up and
  // down, D and G move the column left and right, until the row is code / 16 and the column is
  // code % 16. For example, code 21 means row 1, column 5.
  void Paint(int cx, int cy, int code) {
    while (editor.paletteRow() > code / 16) editor.KeyDown(EditorKey::R);
    while (editor.paletteRow() < code / 16) editor.KeyDown(EditorKey::F);
    while (editor.paletteCol() > code % 16) editor.KeyDown(EditorKey::D);
    while (editor.paletteCol() < code % 16) editor.KeyDown(EditorKey::G);
    editor.MouseDown(MouseButton::Left, false, CellX(cx), CellY(cy));
  }
  // A start on a row of wall, with pickups where asked.
  void PaintLedge(int startX, std::initializer_list<int> pickupXs) {
    // Row 13 becomes a floor of code 21, and the start and pickups stand on row 12 just above it.
    for (int cx = 0; cx < 16; ++cx) Paint(cx, 13, 21);
    Paint(startX, 12, TileStart);
    for (int cx : pickupXs) Paint(cx, 12, TilePickup);
  }
};

// Four NextFloor calls reach floor index 4. Play sets power back to 5 from the 2 set here. The
// player stands at cell (3, 12), which is pixel (30, 120). With no pickups the floor clears on the
// first tick, and the built-in level and level reached stay at 0.
TEST_F(DinkettTestPlay, AFloorWithoutPickupsClearsOnItsFirstTick) {
  for (int i = 0; i < 4; ++i) editor.NextFloor();
  PaintLedge(3, {});
  game.power = 2;
  editor.Play();
  EXPECT_TRUE(shell.testPlay);
  EXPECT_EQ(game.editFloor, 4);
  EXPECT_EQ(game.power, 5);
  EXPECT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.playerX, 30);
  EXPECT_EQ(game.playerY, 120);
  Tick(0, 1);
  EXPECT_EQ(game.gameState, StateCleared);
  EXPECT_EQ(game.level, 0);
  EXPECT_EQ(game.levelReached(), 0);
}

// Losing a life during a test play leaves power at 4. The restart keeps that power but reads the
// floor as it is now: the start at column 6 puts the player at x 60, and pickups at 9, 11 and 12
// make three.
TEST_F(DinkettTestPlay, ARestartAfterFailedReadsTheFloorAsEditedSince) {
  editor.NextFloor();
  PaintLedge(2, {9});
  editor.Play();
  ASSERT_EQ(game.pickupsLeft, 1);
  ASSERT_EQ(editor.floorIndex(), 1);

  game.Suicide();
  Tick(0, 1);
  ASSERT_EQ(game.gameState, StateFailed);
  EXPECT_EQ(game.power, 4);

  // Meanwhile: the start moves and two more pickups appear.
  editor.MouseDown(MouseButton::Right, false, CellX(2), CellY(12));
  PaintLedge(6, {9, 11, 12});
  Tick(0, 2);
  Tick(shell::KeyBit(shell::KeySpace), 1);
  ASSERT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.editFloor, 1);
  EXPECT_EQ(game.power, 4);
  EXPECT_EQ(game.playerX, 60);
  EXPECT_EQ(game.pickupsLeft, 3);
  // Row 12, column 2 of the 16-column grid is the old start, which the right click emptied.
  EXPECT_EQ(game.cells[12 * 16 + 2], TileEmpty);
  EXPECT_EQ(game.levelReached(), 0);
}

// A floor 16 cells wide mirrors column 3 onto column 15 - 3 = 12. Only the left and right arms
// change code on the way.
TEST_F(DinkettTestPlay, MirrorTurnsTurnstileArmsWithTheFloor) {
  struct Case {
    const char* label;
    int code;
    int mirrored;
  };
  const Case cases[] = {
      {"an arm right of its hub stands left of it", TileArmRight, TileArmLeft},
      {"an arm left of its hub stands right of it", TileArmLeft, TileArmRight},
      {"an arm above its hub stays above", TileArmUp, TileArmUp},
      {"an arm below its hub stays below", TileArmDown, TileArmDown},
      {"a ladder stays a ladder", TileLadder, TileLadder},
      {"the player's start stays", TileStart, TileStart},
      {"a mine stays", TileMine, TileMine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    editor.Clear();
    Paint(3, 7, c.code);
    editor.MirrorFloor();
    EXPECT_EQ(editor.Cell(12, 7), c.mirrored);
    EXPECT_EQ(editor.Cell(3, 7), TileEmpty);
  }
}

// PlaySet begins on the title with the set's own record, whose level reached is 0. The run's
// record (high score 70, level 5) is set aside, and F1 restores it.
TEST_F(DinkettTestPlay, PlaySetPlaysTheEditorsFloorsWithARecordOfTheirOwn) {
  // The run's own progress, which the set must leave alone.
  game.record.setHighScore(70);
  game.record.setLevelReached(5);
  PaintLedge(2, {4});
  editor.NextFloor();
  PaintLedge(9, {12, 13});
  editor.PlaySet();
  EXPECT_EQ(game.gameState, StateTitle);
  EXPECT_FALSE(shell.testPlay);
  EXPECT_EQ(game.levelReached(), 0) << "a set of its own starts at its first floor";

  Tick(0, 2);
  Tick(shell::KeyBit(shell::KeySpace), 1);
  ASSERT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.level, 0);
  // The set's floor 1 has its start at column 2, so the player is at x 20.
  EXPECT_EQ(game.playerX, 20) << "the set's floor 1, not the built-in one";
  EXPECT_EQ(game.pickupsLeft, 1);
  // Holding Right walks onto the pickup at column 4, which clears the floor. The loop stops early
  // at the state change, with 40 ticks as its bound.
  for (int i = 0; i < 40 && game.gameState == StatePlay; ++i) Tick(shell::KeyBit(shell::KeyRight), 1);
  ASSERT_EQ(game.gameState, StateCleared);
  EXPECT_EQ(game.levelReached(), 1) << "the set's progress";
  std::array<std::uint8_t, 12> saved{};
  game.SaveProgress(saved);
  // Byte 8 of the 12-byte save is the level reached, and it still holds the run's 5.
  EXPECT_EQ(saved[8], 5) << "the run's save keeps the run's progress";

  // Edits after Play Set wait for the next one; F1 brings the built-in floors back.
  editor.Clear();
  // Idle, Space, idle, Right, idle, Space: on the title the second floor is chosen and started.
  // Its start at column 9 gives x 90, although Clear ran after Play Set.
  Tick(0, 1);
  Tick(shell::KeyBit(shell::KeySpace), 1);
  Tick(0, 1);
  Tick(shell::KeyBit(shell::KeyRight), 1);
  Tick(0, 1);
  Tick(shell::KeyBit(shell::KeySpace), 1);
  ASSERT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.level, 1);
  EXPECT_EQ(game.playerX, 90) << "floor 2 as it was when Play Set was chosen";
  Tick(shell::KeyBit(shell::KeyF1), 1);
  EXPECT_EQ(game.levelReached(), 5);
  EXPECT_EQ(game.highScore(), 70);
  Tick(0, 2);
  Tick(shell::KeyBit(shell::KeySpace), 1);
  ASSERT_EQ(game.gameState, StatePlay);
  // Built-in floor 1 is expected with its start cell empty, since the start only places the
  // player.
  EXPECT_EQ(game.cells, [] {
    Cells cells{};
    std::copy_n(builtInFloors.begin(), kFloorBytes, cells.begin());
    for (std::uint8_t& code : cells)
      if (code == TileStart) code = TileEmpty;
    return cells;
  }()) << "built-in floor 1 again";
}

}  // namespace
}  // namespace dinkett

namespace shell::editor::testing {
// The suite lives in shell::editor::testing, where EditorBehaviour is declared.
INSTANTIATE_TYPED_TEST_SUITE_P(Dinkett, EditorBehaviour, dinkett::DinkettTraits);
}  // namespace shell::editor::testing
