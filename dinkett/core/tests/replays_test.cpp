// Every built-in floor is clearable: its stored run, played from the title
// with `--level N --seed 1`, clears it without losing a life, and ends in the
// whole end state kept beside it, so that a change of any rule shows.
#include <string>

#include "dinkett/core/tests/harness.h"
#include "shell/core/replay.h"
#include "shell/core/tests/end_state.h"
#include "shell/posix/posix_system.h"

namespace dinkett::testing {
namespace {

std::string ReplayPath(int floorNumber, const char* extension = "txt") {
  char name[32];
  std::snprintf(name, sizeof name, "/floor%02d.%s", floorNumber, extension);
  return std::string(DINKETT_REPLAY_DIR) + name;
}

// Plays a replay through the real poll as the headless runner does.
void RunReplay(Harness& h, const shell::Replay& replay) {
  for (const shell::ReplayRun& run : replay.runs) h.Tick(run.keys, int(run.ticks));
}

class FloorReplay : public ::testing::TestWithParam<int> {};

TEST_P(FloorReplay, ClearsTheFloorFromItsStart) {
  const int floorNumber = GetParam();
  shell::Replay replay;
  std::string error;
  shell::posix::PosixSystem system;
  ASSERT_TRUE(shell::LoadReplay(system, ReplayPath(floorNumber), replay, error)) << error;

  Harness h(floorNumber);
  RunReplay(h, replay);

  EXPECT_EQ(h.game.gameState, floorNumber == kFloorCount ? StateAllCleared : StateCleared);
  EXPECT_EQ(h.game.pickupsLeft, 0);
  EXPECT_EQ(h.game.power, kStartPower);
  EXPECT_EQ(h.CuesPlayed("CLIA.WAV"), 1);

  const nlohmann::ordered_json expected = shell::testing::LoadEndState(ReplayPath(floorNumber, "json"), error);
  ASSERT_TRUE(error.empty()) << error;
  const nlohmann::ordered_json actual = shell::testing::EndState(kProfile, h.program, h.game);
  EXPECT_EQ(shell::testing::FirstDifference(expected, actual), "")
      << "the run no longer ends as stored; tools/make-replays --end-states dinkett " << floorNumber
      << " stores the new end state once the change is meant";
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, FloorReplay, ::testing::Range(1, kFloorCount + 1),
                         [](const ::testing::TestParamInfo<int>& test) {
                           return "Floor" + std::to_string(test.param);
                         });

TEST(FloorReplay, TheSixteenthClearLeadsToTheEnding) {
  shell::Replay replay;
  std::string error;
  shell::posix::PosixSystem system;
  ASSERT_TRUE(shell::LoadReplay(system, ReplayPath(kFloorCount), replay, error)) << error;
  Harness h(kFloorCount);
  RunReplay(h, replay);
  ASSERT_EQ(h.game.gameState, StateAllCleared);
  h.Tick(kNone);
  h.Tick(kSpace);
  h.Tick(kNone, 5);
  EXPECT_EQ(h.game.gameState, StateEnding);
  int smileys = 0;
  for (const Actor& smiley : h.game.actors) smileys += smiley.kind == ActorMine;
  EXPECT_EQ(smileys, 16);
  // Something is drawn where each smiley stands.
  for (const Actor& smiley : h.game.actors) EXPECT_TRUE(Harness::Lit(h.shell.display, smiley.x, smiley.y));
}

}  // namespace
}  // namespace dinkett::testing
