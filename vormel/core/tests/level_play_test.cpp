// The built-in levels played as a player might: none gives way to holding
// one input, or one and then another, and every one can still be cleared
// after the first few seconds of a careless start. Both are searched with
// the level solver over the real game.
#include <ostream>
#include <string>
#include <vector>

#include "held_inputs.h"
#include "search_game.h"
#include "shell/core/tests/careless_openings.h"
#include "solver.h"
#include "vormel_fixture.h"

namespace vormel::testing {
namespace {

// The sanitizer build searches level 1 only: there a search of a later level
// takes minutes, past its timeout. The plain build searches every level.
#ifdef GAMES_SEARCH_FIRST_LEVEL_ONLY
constexpr bool kFirstLevelOnly = true;
#else
constexpr bool kFirstLevelOnly = false;
#endif
constexpr const char* kTooSlowHere = "a later level's search is too slow under the sanitizers; the plain build runs it";

// Long enough for any held input to have run its course.
constexpr int kHeldHorizon = 1500;

const char* const kActionNames[] = {"nothing", "right", "left", "jump", "right jump", "left jump"};
const char* const kActionTestNames[] = {"Nothing", "Right", "Left", "Jump", "RightJump", "LeftJump"};

struct HeldCase {
  int level;
  int first;  // the input held first, index into kActions
};

void PrintTo(const HeldCase& c, std::ostream* out) {
  *out << "level " << c.level << ", first " << kActionNames[c.first];
}

class HeldInputs : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldInputs, NeverClearTheLevel) {
  if (kFirstLevelOnly && GetParam().level > 1) GTEST_SKIP() << kTooSlowHere;
  vormel_solver::SolverOptions level;
  level.level = GetParam().level;
  const vormel_solver::HeldClear held = vormel_solver::FindHeldClear(level, GetParam().first, kHeldHorizon);
  EXPECT_FALSE(held.found) << "holding " << kActionNames[held.first] << " for " << held.switchTick << " ticks, then "
                           << kActionNames[held.second] << ", clears it after " << held.playTicks << " ticks";
}

std::vector<HeldCase> AllHeldInputs() {
  std::vector<HeldCase> cases;
  for (int level = 1; level <= kBuiltInLevels; ++level)
    for (int first = 0; first < vormel_solver::kActionCount; ++first) cases.push_back({level, first});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BuiltInLevels, HeldInputs, ::testing::ValuesIn(AllHeldInputs()),
                         [](const ::testing::TestParamInfo<HeldCase>& test) {
                           return "Level" + std::to_string(test.param.level) + "First" +
                                  kActionTestNames[test.param.first];
                         });

// The search does find a level that holding right clears.
TEST(HeldInputs, FindAWalkToTheDoor) {
  vormel_solver::SolverOptions corridor;
  const std::array<std::uint8_t, kLevelBytes> map =
      Map("................\n"
          "................\n"
          "................\n"
          "................\n"
          "................\n"
          "................\n"
          "................\n"
          "................\n"
          "................\n"
          "................\n"
          "................\n"
          "................\n"
          ".P...o....o...E.\n"
          "################\n"
          "................\n");
  corridor.map.assign(map.begin(), map.end());
  const vormel_solver::HeldClear held = vormel_solver::FindHeldClear(corridor, 1, 200);
  ASSERT_TRUE(held.found);
  EXPECT_EQ(held.second, 1) << "right all the way";
}

using shell::testing::kCarelessOpenings;
using shell::testing::OpeningCase;

class AfterAnOpening : public ::testing::TestWithParam<OpeningCase> {};

// A budget the search meets on every level in a few seconds; the run it
// finds is then played through the full game.
TEST_P(AfterAnOpening, TheLevelCanStillBeCleared) {
  const OpeningCase c = GetParam();
  if (kFirstLevelOnly && c.level > 1) GTEST_SKIP() << kTooSlowHere;
  const shell::testing::Opening& opening = kCarelessOpenings[c.opening];
  vormel_solver::SolverOptions options;
  options.level = c.level;
  options.opening.assign(std::size_t(opening.ticks), opening.keys);
  options.beamWidth = 1000;
  options.explore = true;
  options.maxTicks = 1000;
  options.maxStates = 8'000'000;
  const vormel_solver::SolverResult result = vormel_solver::Solve(options);
  ASSERT_TRUE(result.solved) << "no way found in " << result.statesTried << " states";

  Harness h(c.level);
  for (shell::KeySet keys : result.ticks) h.Tick(keys);
  EXPECT_EQ(h.game.levelCleared, 1);
  EXPECT_EQ(h.game.gameState, c.level == kBuiltInLevels ? StateEndingWait : StateCleared);
  EXPECT_GE(h.game.lives, 4) << "at most the opening cost a life";
}

INSTANTIATE_TEST_SUITE_P(BuiltInLevels, AfterAnOpening,
                         ::testing::ValuesIn(shell::testing::EveryOpeningOf(kBuiltInLevels)),
                         [](const ::testing::TestParamInfo<OpeningCase>& test) {
                           return "Level" + std::to_string(test.param.level) +
                                  kCarelessOpenings[test.param.opening].name;
                         });

}  // namespace
}  // namespace vormel::testing
