// Vormel's level editor on the real game and sprite sheet: the cases both
// editors share, then test plays of edited floors in the game.
#include <gtest/gtest.h>

#include "shell/core/editor/tests/editor_behaviour_cases.h"
#include "vormel/core/level_table.h"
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
  static constexpr const char* kLegend = VORMEL_LEGEND;
  static constexpr const char* kBuiltInFile = VORMEL_LEVEL_FILE;
  static const std::uint8_t* BuiltInFloor(int index) { return index < kBuiltInLevels ? BuiltInLevel(index) : nullptr; }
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

// The level code that starts an actor of kind.
constexpr int ActorCode(ActorKind kind) { return CellStart + int(kind); }

TEST_F(VormelTestPlay, MirrorKeepsWhatEachCodeMeans) {
  struct Case {
    const char* label;
    int code;
    int mirrored;
  };
  // A decoded level starts every actor the same way, wherever it stands:
  // no code says left or right, so none changes.
  const Case cases[] = {
      {"a walker stays a walker", ActorCode(ActorWalker), ActorCode(ActorWalker)},
      {"a spike ball across stays", ActorCode(ActorSpikeH), ActorCode(ActorSpikeH)},
      {"a ring across stays", ActorCode(ActorRingH), ActorCode(ActorRingH)},
      {"a sparkle across stays", ActorCode(ActorFlashH), ActorCode(ActorFlashH)},
      {"the player's start stays", CellStart, CellStart},
      {"a warp across its row stays", CellWarpH, CellWarpH},
      {"the bird's left half becomes its right half", 28, 29},
      {"the bird's right half becomes its left half", 29, 28},
      {"the cup's halves swap too", 30, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    editor.Clear();
    Paint(3, 7, c.code);
    editor.MirrorFloor();
    EXPECT_EQ(editor.Cell(12, 7), c.mirrored);
    EXPECT_EQ(editor.Cell(3, 7), CellEmpty);
  }
  // In play, the mirrored walker starts where the mirror put it, moving as before.
  editor.Clear();
  Paint(1, 9, CellStart);
  Paint(4, 5, ActorCode(ActorWalker));
  editor.MirrorFloor();
  editor.Play();
  EXPECT_EQ(game.playerX, 140);
  EXPECT_EQ(game.actors[0].kind, ActorWalker);
  EXPECT_EQ(game.actors[0].x, 110);
  EXPECT_EQ(game.actors[0].dx, 1);
}

// A floor of the set: the start, a ring and the exit on a ledge.
class VormelPlaySet : public VormelTestPlay {
 protected:
  void PaintLedge(int startX) {
    Paint(startX, 9, CellStart);
    Paint(startX + 1, 9, CellItem);
    Paint(startX + 3, 9, CellExit);
    for (int cx = startX - 1; cx <= startX + 4; ++cx) Paint(cx, 10, CellSolid);
  }
  // Fire let go, then pressed: on from a title or a "Clear".
  void Fire() {
    Tick(0, 1);
    Tick(shell::KeyBit(shell::KeySpace), 1);
  }
};

TEST_F(VormelPlaySet, FloorAfterFloorFromTheTitleWithProgressOfItsOwn) {
  game.progress.highScore = 70;
  game.progress.levelReached = 6;
  PaintLedge(3);
  editor.NextFloor();
  PaintLedge(8);
  editor.PlaySet();
  EXPECT_EQ(game.gameState, StateTitle);
  EXPECT_FALSE(shell.testPlay);
  EXPECT_EQ(game.progress.levelReached, 0) << "a set of its own starts at its first floor";
  EXPECT_EQ(game.lastLevel(), 1) << "floor 2 is the last that holds a start";

  Fire();
  ASSERT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.levelIndex, 0);
  EXPECT_EQ(game.playerX, 30) << "the set's floor 1, not level 1";
  ASSERT_TRUE(TickUntil(StateCleared, shell::KeyBit(shell::KeyRight)));
  EXPECT_EQ(game.levelIndex, 1) << "on to floor 2";
  EXPECT_EQ(game.progress.levelReached, 1);
  VormelRecord saved{};
  game.SaveProgress(saved);
  EXPECT_EQ(saved, EncodeSaveRecord({70, 6, 5})) << "the run's save keeps the run's progress";

  // The title's cursor is on "Continue": floor 2, then the ending.
  editor.Clear();
  Fire();
  Fire();
  ASSERT_EQ(game.gameState, StatePlay);
  EXPECT_EQ(game.playerX, 80) << "floor 2 as it was when Play Set was chosen";
  ASSERT_TRUE(TickUntil(StateEndingWait, shell::KeyBit(shell::KeyRight)));

  Tick(shell::KeyBit(shell::KeyF1), 1);
  EXPECT_EQ(game.progress.highScore, 70);
  EXPECT_EQ(game.progress.levelReached, 6);
  EXPECT_EQ(game.lastLevel(), kLastLevel);
}

TEST_F(VormelPlaySet, ATestPlayEndsTheSet) {
  PaintLedge(3);
  game.progress.levelReached = 4;
  editor.PlaySet();
  editor.Play();
  EXPECT_EQ(game.progress.levelReached, 4);
  EXPECT_EQ(game.lastLevel(), kLastLevel);
  EXPECT_TRUE(shell.testPlay);
}

}  // namespace
}  // namespace vormel

namespace shell::editor::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Vormel, EditorBehaviour, vormel::VormelTraits);
}  // namespace shell::editor::testing
