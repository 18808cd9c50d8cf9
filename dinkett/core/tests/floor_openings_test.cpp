// Every built-in floor can still be cleared after the first few seconds of a
// careless start: the floor solver searches on from there over the real game,
// and the run it finds is played through the full game. An opening that
// loses a life starts the floor again, as a player would.
#include <ostream>
#include <string>
#include <vector>

#include "dinkett/core/tests/harness.h"
#include "search.h"
#include "shell/core/tests/careless_openings.h"

namespace dinkett::testing {
namespace {

// The sanitizer build searches floor 1 only: there a search of a later floor
// takes up to minutes. The plain build searches every floor.
#ifdef GAMES_SEARCH_FIRST_LEVEL_ONLY
constexpr bool kFirstFloorOnly = true;
#else
constexpr bool kFirstFloorOnly = false;
#endif

using shell::testing::kCarelessOpenings;
using shell::testing::OpeningCase;

class AfterAnOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(AfterAnOpening, TheFloorCanStillBeCleared) {
  const OpeningCase c = GetParam();
  if (kFirstFloorOnly && c.level > 1)
    GTEST_SKIP() << "a later floor's search is too slow under the sanitizers; the plain build runs it";
  const shell::testing::Opening& opening = kCarelessOpenings[c.opening];
  dinkett_solver::SearchLimits limits;
  limits.opening.assign(std::size_t(opening.ticks), opening.keys);
  limits.maxStates = 3'000'000;  // the largest floor needs under half of it
  const dinkett_solver::SearchResult result = dinkett_solver::Solve(nullptr, 0, c.level, limits);
  ASSERT_TRUE(result.cleared) << "no way found in " << result.statesSeen << " states";

  Harness h(c.level);
  h.Tick(kNone);
  h.Tick(kSpace);
  for (shell::KeySet keys : result.ticks) h.Tick(keys);
  EXPECT_EQ(h.game.gameState, c.level == kFloorCount ? StateAllCleared : StateCleared);
  EXPECT_GE(h.game.power, kStartPower - 1) << "at most the opening cost a life";
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, AfterAnOpening, ::testing::ValuesIn(shell::testing::EveryOpeningOf(kFloorCount)),
                         [](const ::testing::TestParamInfo<OpeningCase>& test) {
                           return "Floor" + std::to_string(test.param.level) +
                                  kCarelessOpenings[test.param.opening].name;
                         });

// The search tells a floor an opening has spoiled: a lift the player walked
// off rises alone, and the pickup it led to is out of reach for good.
TEST(AfterAnOpening, AFloorWithoutAWayBackIsSeen) {
  std::array<std::uint8_t, kFloorSetBytes> floors{};
  const Cells spoiled =
      Map("################\n"
          "I..............I\n"
          "I..........o...I\n"
          "I######.########\n"
          "I..............I\n"
          "I..............I\n"
          "I..............I\n"
          "I..............I\n"
          "I..............I\n"
          "I..............I\n"
          "I..............I\n"
          "I..............I\n"
          "I..............I\n"
          "IS....._.......I\n"
          "################\n");
  std::copy(spoiled.begin(), spoiled.end(), floors.begin());
  dinkett_solver::SearchLimits limits;
  EXPECT_TRUE(dinkett_solver::Solve(floors.data(), 0, 0, limits).cleared) << "riding the lift clears it";
  limits.opening.assign(20, kRight);  // onto the lift and off it again
  EXPECT_FALSE(dinkett_solver::Solve(floors.data(), 0, 0, limits).cleared);
}

}  // namespace
}  // namespace dinkett::testing
