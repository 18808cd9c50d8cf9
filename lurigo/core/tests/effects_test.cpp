// Fragments, popups, crumbles, and the masks they and the sprites are drawn
// through.
#include <string>

#include "lurigo/core/tests/lurigo_fixture.h"

namespace lurigo::testing {
namespace {

// Each test starts from a bare round 0 in play.
class EffectTest : public LurigoTest {
 protected:
  void SetUp() override {
    LurigoTest::SetUp();
    StartGame();
    BareRound(0);
  }
};

// Life 5 marks 29 of the 32 slots as taken. The burst fills only the free slots 29 to 31, each at
// x 54, which is 50 plus 4.
TEST_F(EffectTest, BurstTakesOnlyTheFreeFragmentSlots) {
  for (int i = 0; i < 29; ++i) game.fragments[i] = Fragment{5, 0, 0, 0, 0, 0, 0};
  game.SpawnFragments(50, 60, 80, 20);
  int taken = 0;
  for (const Fragment& f : game.fragments) taken += Taken(f);
  EXPECT_EQ(taken, 32);
  for (int i = 29; i < 32; ++i) EXPECT_EQ(game.fragments[i].x, 54);
}

// The random numbers of each fragment come in the order life, vx, vy, srcX,
// srcY, and none is drawn for a fragment that finds no slot.
TEST_F(EffectTest, BurstDrawsItsRandomNumbersInOrder) {
  // Two slots are left free. The generator is copied first, so the copy can replay the burst's
  // draws.
  for (int i = 0; i < 30; ++i) game.fragments[i] = Fragment{5, 0, 0, 0, 0, 0, 0};
  shell::RandomGenerator copy = shell.random;
  game.SpawnFragments(50, 60, 10, 0);
  for (int i = 30; i < 32; ++i) {
    const Fragment& f = game.fragments[i];
    // The copy must draw in the burst's own order, so these expectations cannot be reordered. That
    // order gives a life of 12 to 15, a vx of -3 to 3, a vy of -6 to -4 and source offsets of 0 to
    // 4.
    EXPECT_EQ(f.life, copy.Random(4) + 12);
    EXPECT_EQ(f.x, 54);
    EXPECT_EQ(f.y, 64);
    EXPECT_EQ(f.vx, copy.Random(7) - 3);
    EXPECT_EQ(f.vy, copy.Random(3) - 6);
    EXPECT_EQ(f.srcX, 10 + copy.Random(5));
    EXPECT_EQ(f.srcY, 0 + copy.Random(5));
  }
  EXPECT_EQ(shell.random.state(), copy.state()) << "the six skipped pieces drew nothing";
}

TEST_F(EffectTest, FragmentRisesFallsAndBouncesBackUp) {
  // The fields are life, x, y, vx, vy, srcX and srcY. Each step adds vx and vy to the position,
  // then adds one to vy and takes one from life.
  game.fragments[0] = Fragment{15, 60, 100, 2, 4, 20, 20};
  game.StepFragments();
  EXPECT_EQ(game.fragments[0].x, 62);
  EXPECT_EQ(game.fragments[0].y, 104);
  EXPECT_EQ(game.fragments[0].vy, 5);
  EXPECT_EQ(game.fragments[0].life, 14);
  game.StepFragments();
  EXPECT_EQ(game.fragments[0].y, 109);
  EXPECT_EQ(game.fragments[0].vy, 6);
  game.StepFragments();
  EXPECT_EQ(game.fragments[0].y, 115);
  EXPECT_EQ(game.fragments[0].vy, -4) << "a fall of 6 jumps up again at 4";
}

// A start position and velocity, and whether the fragment still holds its slot after one step.
struct FragmentEdge {
  const char* what;
  int x, y, vx, vy;
  bool lives;
};

void PrintTo(const FragmentEdge& c, std::ostream* os) { *os << c.what; }

class FragmentLeaves : public EffectTest, public ::testing::WithParamInterface<FragmentEdge> {};

INSTANTIATE_TEST_SUITE_P(Edges, FragmentLeaves,
                         ::testing::Values(FragmentEdge{"x below 0 is gone", 2, 50, -3, 0, false},
                                           FragmentEdge{"x 156 is still in", 154, 50, 2, 0, true},
                                           FragmentEdge{"x 157 is gone", 155, 50, 2, 0, false},
                                           FragmentEdge{"y 156 is still in", 60, 151, 0, 5, true},
                                           FragmentEdge{"y 157 is gone", 60, 151, 0, 6, false},
                                           FragmentEdge{"under the bar it lives on", 60, 12, 0, -6, true}),
                         [](const auto& test) { return std::to_string(test.index); });

// A fragment is freed once x is below 0 or above 156, or y is above 156. At 154 + 2 = 156 it stays
// and at 155 + 2 = 157 it is gone. A rise to y 6, over the status bar, keeps it alive.
TEST_P(FragmentLeaves, FragmentIsFreedOnlyOffTheSidesOrTheBottom) {
  const FragmentEdge& c = GetParam();
  SCOPED_TRACE(c.what);
  game.fragments[0] = Fragment{10, c.x, c.y, c.vx, c.vy, 20, 20};
  game.StepFragments();
  EXPECT_EQ(Taken(game.fragments[0]), c.lives);
}

// Over a white background, every fragment shows its picture where the
// picture has colour and the background where it is black.
struct MaskedPiece {
  const char* what;
  int srcX, srcY;
};
void PrintTo(const MaskedPiece& c, std::ostream* os) { *os << c.what; }

class FragmentMask : public EffectTest, public ::testing::WithParamInterface<MaskedPiece> {};

INSTANTIATE_TEST_SUITE_P(Pictures, FragmentMask,
                         ::testing::Values(MaskedPiece{"cat", 2, 2}, MaskedPiece{"cat with orange", 13, 1},
                                           MaskedPiece{"mine", 82, 21}, MaskedPiece{"lion", 22, 22},
                                           MaskedPiece{"candy", 132, 23},
                                           // These reach past their picture: a column past the last frame, a row
                                           // below the last mask row, and into the tiles under the cat.
                                           MaskedPiece{"candy, far corner", 144, 24},
                                           MaskedPiece{"seaweed, low corner", 94, 24},
                                           MaskedPiece{"cat, low corner", 34, 4}),
                         [](const auto& test) { return std::to_string(test.index); });

// The display is all white, so black parts of the piece let the white show through.
TEST_P(FragmentMask, FragmentTakesTheMaskOfItsPicture) {
  const MaskedPiece& c = GetParam();
  SCOPED_TRACE(c.what);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) shell.display.Set(x, y, 0xFFFFFF);
  game.fragments[0] = Fragment{15, 40, 50, 0, 0, c.srcX, c.srcY};
  game.StepFragments();
  int coloured = 0;
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) {
      const std::uint32_t picture = shell.sheet.At(c.srcX + x, c.srcY + y);
      coloured += picture != 0;
      ASSERT_EQ(shell.display.At(40 + x, 50 + y), picture == 0 ? 0xFFFFFFu : picture) << x << "," << y;
    }
  // This catches a case whose patch is all black, which would pass the pixel check with nothing
  // drawn.
  EXPECT_GT(coloured, 0) << "the piece should show some of its picture";
  EXPECT_EQ(shell.display.At(47, 50), 0xFFFFFFu) << "side 7 at life 15";
}

// The popup rises one row a tick from y 11 and is clipped below row 10. At tick 3 it sits at y 8,
// so rows 10 to 15 show picture rows 2 to 7. At tick 10 no row is shown, yet it is still alive.
TEST_F(EffectTest, PopupRisesAndSlidesUnderTheStatusBar) {
  game.SpawnPopup(50, 10, 7);  // starts at y 11, the highest a popup can
  const int sx = PopupPictureX(7);
  for (int tick = 1; tick <= 10; ++tick) {
    SCOPED_TRACE(tick);
    shell::FillBlack(shell.display, 0, 0, 160, 160);
    const bool alive = game.StepPopups();
    EXPECT_TRUE(alive);
    const int y = 11 - tick;
    for (int row = 0; row < 160; ++row)
      for (int dx = 0; dx < 8; ++dx) {
        // Rows from y 10 down show the picture's matching row; nothing above.
        const bool shown = tick < 10 && row >= 10 && row >= y && row < y + 8;
        const std::uint32_t expected = shown ? shell.sheet.At(sx + dx, kPopupY + row - y) : 0;
        ASSERT_EQ(shell.display.At(51 + dx, row), expected) << "row " << row;
      }
  }
  // After ten steps the slot is free, and StepPopups returns false when no popup is left.
  EXPECT_FALSE(Taken(game.popups[0]));
  EXPECT_FALSE(game.StepPopups()) << "none left";
}

TEST_F(EffectTest, WithTenPopupsAliveFruitStillScoresAndChains) {
  // Value 1 marks every slot, so an overwritten popup would show.
  for (Popup& p : game.popups) p = Popup{10, 5, 100, 1};
  game.fruitCombo = 3;
  game.fruitLeft = 2;
  Put(7, 7, CellFruit);
  Tick();
  // The fruit adds 3, the combo before it, and the combo rises to 4.
  EXPECT_EQ(game.score, 3);
  EXPECT_EQ(game.fruitCombo, 4);
  for (const Popup& p : game.popups) EXPECT_EQ(p.value, 1) << "no room for the fruit's popup";
}

// Step n draws column 150 - 10n of the sheet's top row: 140, 130 and then 120. The crumble's slot
// is free after the third step.
TEST_F(EffectTest, CrumbleShowsItsThreeFramesThenEnds) {
  ASSERT_TRUE(game.StartCrumble(90, 140));
  for (int frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE(frame);
    game.StepCrumbles();
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x)
        ASSERT_EQ(shell.display.At(90 + x, 140 + y), shell.sheet.At(150 - 10 * frame + x, y));
  }
  EXPECT_FALSE(Taken(game.crumbles[0]));
}

// The pool holds four crumbles, so a fifth is refused. The cat at y 135 still lands on cell (7,
// 14), empties it and bounces up, but no FOOD.WAV plays.
TEST_F(EffectTest, FullCrumblePoolDropsTheCrumbleAndItsCue) {
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(game.StartCrumble(10 * i, 140));
  EXPECT_FALSE(game.StartCrumble(90, 140));
  game.playerY = 135;
  Tick();
  EXPECT_EQ(game.Cell(7, 14), CellEmpty) << "the cat still bounces";
  EXPECT_EQ(game.playerDirY, -1);
  EXPECT_EQ(Played("FOOD.WAV"), 0);
}

}  // namespace
}  // namespace lurigo::testing
