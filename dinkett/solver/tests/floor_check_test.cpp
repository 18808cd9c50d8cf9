// Dinkett's floor check: what a floor needs before a search, --check's lines
// and exit statuses on a small level file made here, its recorded runs
// played back with --levels, and a search stopped by its cancel flag.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "dinkett/core/built_in_floors.h"
#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "floor_checker.h"
#include "shell/core/editor/tests/editor_test_support.h"
#include "shell/core/tests/check_run.h"

namespace dinkett {
namespace {

using shell::editor::testing::ScratchDir;
using shell::editor::testing::WriteAll;
using shell::testing::LevelFile;
using shell::testing::RunProgram;
using shell::testing::TestFloor;

constexpr int kWall = 17;

// A wall floor on row 12 with the start at its left.
TestFloor Ground() { return TestFloor().Row(12, kWall).Put(1, 11, TileStart); }

// The pickup lies on the start's row, three cells to its right; the check finds this floor
// clearable.
TestFloor Clearable() { return Ground().Put(4, 11, TilePickup); }
// The pickup is walled in on every side.
TestFloor WalledIn() {
  // The walls stand at x±1 and y±1 around the pickup, so the search runs out of new states without
  // a clear.
  return Ground().Put(10, 5, TilePickup).Put(9, 5, kWall).Put(11, 5, kWall).Put(10, 4, kWall).Put(10, 6, kWall);
}

// Floors 1 to 5: clearable, no pickup, empty, two starts, a pickup nobody reaches.
std::vector<std::uint8_t> TheFile() {
  // Floors 6 to kFloorCount stay empty, which the check reports as "empty, not checked".
  return LevelFile(kFloorCount, {Clearable(), Ground(), TestFloor(), Clearable().Put(14, 11, TileStart), WalledIn()});
}

// Runs the program with Dinkett's profile, its game and kFloorChecker, and returns the exit status
// and the text it wrote.
shell::testing::ProgramRun Check(const std::vector<std::string>& args) {
  return RunProgram(kProfile, &shell::MakeGame<DinkettGame>, &dinkett_solver::kFloorChecker, args);
}

TEST(DinkettFloorCheck, SaysWhatAFloorMisses) {
  struct Case {
    const char* label;
    TestFloor floor;
    const char* problem;
  };
  // An empty problem means the floor lacks nothing; two problems are joined by ", ", as the last
  // case shows.
  const Case cases[] = {
      {"a start and a pickup", Clearable(), ""},
      {"no start cell", TestFloor().Row(12, kWall).Put(4, 11, TilePickup), "no start cell"},
      {"two start cells", Clearable().Put(14, 11, TileStart), "2 start cells"},
      {"no pickup", Ground(), "no pickup"},
      {"nothing but walls", TestFloor().Row(12, kWall), "no start cell, no pickup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(dinkett_solver::PlainProblem(c.floor.cells.data()), c.problem);
  }
}

TEST(DinkettFloorCheck, ChecksEveryFloorOfAFileAndRecordsEachRunFound) {
  ScratchDir dir;
  WriteAll(dir.File("floors.dat"), TheFile());
  // A time limit no search here reaches, however slow the machine.
  const shell::testing::ProgramRun run =
      Check({"--check", dir.File("floors.dat"), "--seconds", "600", "--record", dir.File("run.txt")});
  // Status 1 because not every floor came out clearable; the single clearable floor below gives 0,
  // and a bad argument gives 2.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  std::vector<std::string> lines;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  // There is one line per floor, empty floors included.
  ASSERT_EQ(lines.size(), std::size_t(kFloorCount));
  EXPECT_TRUE(std::regex_match(lines[0], std::regex("floor 1: clearable in [0-9]+ ticks"))) << lines[0];
  EXPECT_EQ(lines[1], "floor 2: no pickup");
  EXPECT_EQ(lines[2], "floor 3: empty, not checked");
  EXPECT_EQ(lines[3], "floor 4: 2 start cells");
  EXPECT_EQ(lines[4], "floor 5: no clearing run found in 600 s (not a proof that there is none)")
      << "every state seen: the search ends long before its time is up";
  EXPECT_EQ(lines[15], "floor 16: empty, not checked");
  // --record writes one file per floor cleared, with "-floor" and a two-digit number before the
  // extension; the named path itself is never written.
  EXPECT_TRUE(std::filesystem::exists(dir.File("run-floor01.txt")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("run.txt")));

  const shell::testing::ProgramRun one = Check({"--check", dir.File("floors.dat"), "--floor", "1"});
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.out, lines[0] + "\n") << "one floor: the same line, and all clear";
  // 17 is one past the set's last floor.
  const shell::testing::ProgramRun past = Check({"--check", dir.File("floors.dat"), "--floor", "17"});
  EXPECT_EQ(past.status, 2);
  EXPECT_NE(past.err.find("--floor takes a whole number from 1 to 16"), std::string::npos) << past.err;
}

TEST(DinkettFloorCheck, TheRecordedRunClearsTheFloorPlayedFromTheSet) {
  ScratchDir dir;
  WriteAll(dir.File("floors.dat"), TheFile());
  const shell::testing::ProgramRun check =
      Check({"--check", dir.File("floors.dat"), "--floor", "1", "--record", dir.File("run.txt")});
  ASSERT_EQ(check.status, 0) << check.out << check.err;
  std::smatch ticks;
  ASSERT_TRUE(std::regex_search(check.out, ticks, std::regex("in ([0-9]+) ticks")));

  const shell::testing::ProgramRun play = RunProgram(
      kProfile, &shell::MakeGame<DinkettGame>, nullptr,
      {"--headless", "--levels", dir.File("floors.dat"), "--level", "1", "--replay", dir.File("run.txt"), "--dump"});
  ASSERT_EQ(play.status, 0) << play.err;
  const nlohmann::json dump = nlohmann::json::parse(play.out);
  EXPECT_EQ(dump["gameState"], StateCleared);
  EXPECT_EQ(dump["pickupsLeft"], 0);
  // Replay from the title adds its two ticks ahead of the recorded run, so the dump's tick is the
  // reported count plus 2.
  EXPECT_EQ(dump["tick"], std::stoi(ticks[1]) + 2) << "the title's two ticks, then the run";
}

TEST(DinkettFloorCheck, TheCancelFlagStopsASearch) {
  // The built-in floors are long searches.
  const std::vector<std::uint8_t> file(builtInFloors.begin(), builtInFloors.end());
  std::atomic<bool> cancel{false}, ended{false};
  std::atomic<long long> ticks{0};
  shell::SearchControl control;
  // The deadline is an hour off, so only the cancel flag can end this search.
  control.deadline = std::chrono::steady_clock::now() + std::chrono::hours(1);
  control.cancel = &cancel;
  control.ticksSearched = &ticks;
  // Waits until the search has counted 1000 ticks, then cancels; ended keeps the thread from
  // spinning forever if the check finishes first.
  std::thread canceller([&] {
    while (ticks.load() < 1000 && !ended.load()) std::this_thread::yield();
    cancel.store(true);
  });
  // The last built-in floor is a long search, so it is still running when the cancel arrives.
  const shell::FloorCheck check = shell::CheckFloor(dinkett_solver::kFloorChecker, file.data(), kLastFloor, control);
  ended.store(true);
  canceller.join();
  EXPECT_EQ(check.verdict, shell::FloorVerdict::Cancelled);
  // At least 1000 ticks shows the count was kept up while the search ran, before the stop.
  EXPECT_GE(ticks.load(), 1000);
}

}  // namespace
}  // namespace dinkett
