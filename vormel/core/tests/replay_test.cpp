// Every built-in level has a stored replay that clears it, run through the
// real game exactly as `vormel --headless --level N --seed 1 --replay` runs it.
#include <string>

#include "shell/posix/posix_system.h"
#include "vormel_fixture.h"

namespace vormel::testing {
namespace {

class ClearingReplay : public ::testing::TestWithParam<int> {};

TEST_P(ClearingReplay, ClearsItsLevelFromTheTitle) {
  const int level = GetParam();
  char name[32];
  std::snprintf(name, sizeof name, "/level%02d.txt", level);
  shell::Replay replay;
  std::string error;
  shell::posix::PosixSystem system;
  ASSERT_TRUE(shell::LoadReplay(system, std::string(VORMEL_REPLAY_DIR) + name, replay, error)) << error;

  Harness h(level);
  shell::ReplayCursor cursor(&replay);
  bool started = false;
  while (!cursor.finished()) {
    h.Tick(cursor.Next());
    started = started || h.game.gameState == StatePlay;
    ASSERT_EQ(h.game.lives, 5) << "no life lost on the way";
  }
  ASSERT_TRUE(started);
  EXPECT_EQ(h.game.levelCleared, 1);
  EXPECT_EQ(h.game.itemsLeft, 0);
  EXPECT_EQ(h.game.gameState, level == kBuiltInLevels ? StateEndingWait : StateCleared);
  EXPECT_EQ(h.game.levelIndex, level == kBuiltInLevels ? level - 1 : level) << "moved on to the next level";
  EXPECT_FALSE(h.shell.testPlay);
}

INSTANTIATE_TEST_SUITE_P(BuiltInLevels, ClearingReplay, ::testing::Range(1, kBuiltInLevels + 1),
                         [](const ::testing::TestParamInfo<int>& test) {
                           return "Level" + std::to_string(test.param);
                         });

}  // namespace
}  // namespace vormel::testing
