// Vormel's level editor on the real game and sprite sheet: the cases both
// editors share, then test plays of edited floors in the game.
#include <gtest/gtest.h>

#include "shell/core/editor/tests/editor_behaviour_cases.h"
#include "vormel/core/profile.h"
#include "vormel/editor/vormel_editor.h"

namespace vormel {
namespace {

using shell::editor::EditorKey;
using shell::editor::MouseButton;
using shell::editor::testing::CellX;
using shell::editor::testing::CellY;

struct VormelTraits {
  using Editor = VormelEditor;
  static const shell::GameProfile& Profile() { return kProfile; }
  static constexpr int kFloors = 30;
  static constexpr std::size_t kSetBytes = 7200;
  static constexpr int kPaletteRows = 3;
  static constexpr int kPickCode = 40;
  static constexpr int kPickRow = 2;
  static constexpr int kPickCol = 8;
};

// The editor beside a running program, as the window has them.
class VormelTestPlay
    : public ::testing::Test,
      public shell::editor::EditorRig<VormelEditor, shell::testing::FakePlatform, shell::editor::testing::FakeHost> {
 protected:
  VormelTestPlay() : EditorRig(kProfile) {}
  void Paint(int cx, int cy, int code) {
    while (editor.paletteRow() > code / 16) editor.KeyDown(EditorKey::Up);
    while (editor.paletteRow() < code / 16) editor.KeyDown(EditorKey::Down);
    while (editor.paletteCol() > code % 16) editor.KeyDown(EditorKey::Left);
    while (editor.paletteCol() < code % 16) editor.KeyDown(EditorKey::Right);
    editor.MouseDown(MouseButton::Left, false, CellX(cx), CellY(cy));
  }
  void Erase(int cx, int cy) { editor.MouseDown(MouseButton::Right, false, CellX(cx), CellY(cy)); }
  // Ticks with keys held until the game reaches state, at most limit ticks.
  bool TickUntil(int state, shell::KeySet keys, int limit = 300) {
    platform.keys = keys;
    for (int i = 0; i < limit && game.gameState != state; ++i) program.Tick();
    return game.gameState == state;
  }
};

TEST_F(VormelTestPlay, PlayStartsTheEditedFloorAndADeathRestartsItAsEditedSince) {
  editor.NextFloor();
  editor.NextFloor();
  // Floor 3: a start in the top row over a ring and nothing else, and two
  // rings aside.
  Paint(2, 0, CellStart);
  Paint(2, 3, CellItem);
  Paint(9, 5, CellItem);
  Paint(10, 5, CellItem);
  game.score = 12;
  game.lives = 1;

  editor.Play();
  EXPECT_TRUE(shell.testPlay);
  EXPECT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.testFloor, 2);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(game.lives, 5);
  EXPECT_EQ(game.playerX, 20);
  EXPECT_EQ(game.playerY, 0);
  EXPECT_EQ(game.itemsLeft, 3);
  EXPECT_EQ(game.CellAt(9, 5), CellItem);
  EXPECT_EQ(game.CellAt(2, 0), CellEmpty);
  EXPECT_EQ(editor.Cell(2, 0), CellStart);  // the game decodes a copy

  // The player falls through the ring and off the bottom; meanwhile the
  // floor is edited.
  ASSERT_TRUE(TickUntil(StateFailed, 0));
  EXPECT_EQ(game.lives, 4);
  EXPECT_GT(game.score, 0);
  Erase(2, 0);
  Paint(7, 3, CellStart);
  Paint(7, 4, CellSolid);
  Erase(10, 5);
  Paint(1, 1, CellItem);
  Paint(2, 1, CellItem);

  // Fire once released and pressed again: the floor restarts as it is now.
  Tick(0, 2);
  Tick(shell::KeyBit(shell::KeySpace), 1);
  ASSERT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.testFloor, 2);
  EXPECT_EQ(game.lives, 4);
  EXPECT_EQ(game.playerX, 70);
  EXPECT_EQ(game.itemsLeft, 4);
  EXPECT_EQ(game.CellAt(1, 1), CellItem);
  EXPECT_EQ(game.CellAt(10, 5), CellEmpty);
  EXPECT_EQ(game.CellAt(7, 4), CellSolid);
  EXPECT_EQ(game.progress.highScore, 0);
}

TEST_F(VormelTestPlay, ClearingATestFloorMovesToTheNextAndRecordsNothing) {
  for (int i = 0; i < 6; ++i) editor.NextFloor();
  // Floor 7: on a ledge, the start, a ring, then the exit.
  Paint(3, 9, CellStart);
  Paint(4, 9, CellItem);
  Paint(6, 9, CellExit);
  for (int cx = 2; cx <= 7; ++cx) Paint(cx, 10, CellSolid);
  editor.Play();
  ASSERT_EQ(game.testFloor, 6);
  ASSERT_TRUE(TickUntil(StateCleared, shell::KeyBit(shell::KeyRight)));
  EXPECT_EQ(game.testFloor, 7);
  EXPECT_GT(game.score, 0);
  EXPECT_EQ(game.progress.levelReached, 0);
  EXPECT_EQ(game.progress.highScore, 0);
}

}  // namespace
}  // namespace vormel

namespace shell::editor::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Vormel, EditorBehaviour, vormel::VormelTraits);
}  // namespace shell::editor::testing
