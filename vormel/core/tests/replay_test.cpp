// Every built-in level has a stored replay that clears it, run through the
// real game exactly as `vormel --headless --level N --seed 1 --replay` runs it,
// and the whole end state of that run is kept beside it: a change of any rule
// shows as a failed replay.
#include <string>

#include "shell/core/tests/end_state.h"
#include "shell/posix/posix_system.h"
#include "vormel_fixture.h"

namespace vormel::testing {
namespace {

std::string StoredRun(int level, const char* extension) {
  char name[32];
  std::snprintf(name, sizeof name, "/level%02d.%s", level, extension);
  return std::string(VORMEL_REPLAY_DIR) + name;
}

// The later levels are meant to take a while: at least this many ticks of play.
constexpr int kLongLevelsFrom = 6;
constexpr int kLongLevelTicks = 300;

class ClearingReplay : public ::testing::TestWithParam<int> {};

TEST_P(ClearingReplay, ClearsItsLevelFromTheTitle) {
  const int level = GetParam();
  shell::Replay replay;
  std::string error;
  shell::posix::PosixSystem system;
  ASSERT_TRUE(shell::LoadReplay(system, StoredRun(level, "txt"), replay, error)) << error;

  Harness h(level);
  shell::ReplayCursor cursor(&replay);
  bool started = false;
  int playTicks = 0;
  while (!cursor.finished()) {
    playTicks += h.game.gameState == StatePlay;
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
  if (level >= kLongLevelsFrom) {
    EXPECT_GE(playTicks, kLongLevelTicks);
  }

  const nlohmann::ordered_json expected = shell::testing::LoadEndState(StoredRun(level, "json"), error);
  ASSERT_TRUE(error.empty()) << error;
  const nlohmann::ordered_json actual = shell::testing::EndState(kProfile, h.program, h.game);
  EXPECT_EQ(shell::testing::FirstDifference(expected, actual), "")
      << "the run no longer ends as stored; tools/make-replays --end-states vormel " << level
      << " stores the new end state once the change is meant";
}

INSTANTIATE_TEST_SUITE_P(BuiltInLevels, ClearingReplay, ::testing::Range(1, kBuiltInLevels + 1),
                         [](const ::testing::TestParamInfo<int>& test) {
                           return "Level" + std::to_string(test.param);
                         });

// The comparison itself names the first field that differs.
TEST(EndState, NamesTheFirstDifference) {
  using nlohmann::ordered_json;
  const ordered_json stored = ordered_json::parse(R"({"tick":5,"cells":[0,1,2],"actors":[{"index":0,"x":40}]})");
  struct Case {
    const char* label;
    const char* actual;
    std::string difference;
  };
  const Case cases[] = {
      {"same", R"({"tick":5,"cells":[0,1,2],"actors":[{"index":0,"x":40}]})", ""},
      {"a number", R"({"tick":6,"cells":[0,1,2],"actors":[{"index":0,"x":40}]})", "tick: 6, not 5"},
      {"a cell", R"({"tick":5,"cells":[0,1,3],"actors":[{"index":0,"x":40}]})", "cells[2]: 3, not 2"},
      {"a pool field", R"({"tick":5,"cells":[0,1,2],"actors":[{"index":0,"x":42}]})", "actors[0].x: 42, not 40"},
      {"a pool slot more", R"({"tick":5,"cells":[0,1,2],"actors":[{"index":0,"x":40},{"index":1,"x":0}]})",
       "actors: 2 entries, not 1"},
      {"a field missing", R"({"tick":5,"cells":[0,1,2]})", "actors: missing"},
      {"a field more", R"({"tick":5,"cells":[0,1,2],"actors":[{"index":0,"x":40}],"score":1})", "score: not expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(shell::testing::FirstDifference(stored, ordered_json::parse(c.actual)), c.difference);
  }
}

}  // namespace
}  // namespace vormel::testing
