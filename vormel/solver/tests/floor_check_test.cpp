// Vormel's floor check: what a floor needs before a search, --check's lines
// and exit statuses on a small level file made here, its recorded runs
// played back with --levels, and a search stopped by its cancel flag.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "floor_checker.h"
#include "shell/core/editor/tests/editor_test_support.h"
#include "shell/core/tests/check_run.h"
#include "vormel/core/profile.h"
#include "vormel/core/vormel_game.h"

namespace vormel {
namespace {

using shell::editor::testing::ScratchDir;
using shell::editor::testing::WriteAll;
using shell::testing::LevelFile;
using shell::testing::RunProgram;
using shell::testing::TestFloor;

constexpr int kStone = 16;

// A stone floor on row 12 with the start at its left.
TestFloor Ground() { return TestFloor().Row(12, kStone).Put(1, 11, CellStart); }

// Walk right over a ring to the door.
TestFloor Clearable() { return Ground().Put(5, 11, CellItem).Put(9, 11, CellExit); }
// The ring hangs far above anything the player can stand on: the search
// goes on until its time is up.
TestFloor Unreachable() { return Ground().Put(12, 1, CellItem).Put(9, 11, CellExit); }
// No ground: every way falls out of the floor, and the search ends by itself.
TestFloor Pit() { return TestFloor().Put(1, 2, CellStart).Put(14, 0, CellItem).Put(15, 0, CellExit); }

// Floors 1 to 5: clearable, no start cell, empty, a pit, not clearable in a
// short search.
std::vector<std::uint8_t> TheFile(bool withUnreachable = true) {
  std::vector<TestFloor> floors = {Clearable(), TestFloor().Put(5, 11, CellItem).Put(9, 11, CellExit), TestFloor(),
                                   Pit()};
  if (withUnreachable) floors.push_back(Unreachable());
  return LevelFile(kEditorFloors, floors);
}

shell::testing::ProgramRun Check(const std::vector<std::string>& args) {
  return RunProgram(kProfile, &shell::MakeGame<VormelGame>, &vormel_solver::kFloorChecker, args);
}

TEST(VormelFloorCheck, SaysWhatAFloorMisses) {
  struct Case {
    const char* label;
    TestFloor floor;
    const char* problem;
  };
  const Case cases[] = {
      {"start, ring and door", Clearable(), ""},
      {"no start cell", TestFloor().Put(2, 2, CellItem).Put(3, 3, CellExit), "no start cell"},
      {"two start cells", Clearable().Put(14, 11, CellStart), "2 start cells"},
      {"no exit door", Ground().Put(5, 11, CellItem), "no exit door"},
      {"no ring", Ground().Put(9, 11, CellExit), "no ring"},
      {"a burst makes rings", Ground().Put(5, 11, CellBurst).Put(9, 11, CellExit), ""},
      {"a moving ring is a ring", Ground().Put(5, 8, int(CellStart) + int(ActorRingV)).Put(9, 11, CellExit), ""},
      {"everything missing, all said", TestFloor().Row(12, kStone), "no start cell, no exit door, no ring"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(vormel_solver::PlainProblem(c.floor.cells.data()), c.problem);
  }
}

TEST(VormelFloorCheck, ChecksEveryFloorOfAFileAndRecordsEachRunFound) {
  ScratchDir dir;
  // A time limit no search here reaches, however slow the machine.
  WriteAll(dir.File("castle.dat"), TheFile(false));
  const shell::testing::ProgramRun run =
      Check({"--check", dir.File("castle.dat"), "--seconds", "600", "--record", dir.File("run.txt")});
  EXPECT_EQ(run.status, 1) << "floors 2 and 4 were not shown clearable";
  EXPECT_EQ(run.err, "");

  std::vector<std::string> lines;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), std::size_t(kEditorFloors));
  EXPECT_TRUE(std::regex_match(lines[0], std::regex("floor 1: clearable in [0-9]+ ticks"))) << lines[0];
  EXPECT_EQ(lines[1], "floor 2: no start cell");
  EXPECT_EQ(lines[2], "floor 3: empty, not checked");
  EXPECT_EQ(lines[3], "floor 4: no clearing run found in 600 s (not a proof that there is none)");
  EXPECT_EQ(lines[4], "floor 5: empty, not checked");
  EXPECT_EQ(lines[29], "floor 30: empty, not checked");

  EXPECT_TRUE(std::filesystem::exists(dir.File("run-floor01.txt")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("run.txt"))) << "several floors: each run has its floor's name";
  EXPECT_FALSE(std::filesystem::exists(dir.File("run-floor04.txt")));
}

TEST(VormelFloorCheck, OneFloorItsStatusAndBadUsage) {
  ScratchDir dir;
  WriteAll(dir.File("castle.dat"), TheFile());
  const std::string file = dir.File("castle.dat");
  struct Case {
    const char* label;
    std::vector<std::string> args;
    int status;
    const char* out;  // a regular expression for the whole of stdout
    const char* err;  // a part of stderr ("" for none at all)
  };
  const Case cases[] = {
      {"a clearable floor", {"--check", file, "--floor", "1"}, 0, "floor 1: clearable in [0-9]+ ticks\n", ""},
      {"an empty floor does not count", {"--check", file, "--floor", "3"}, 0, "floor 3: empty, not checked\n", ""},
      {"a plain fault", {"--check", file, "--floor", "2"}, 1, "floor 2: no start cell\n", ""},
      {"out of time",
       {"--check", file, "--floor", "5", "--seconds", "1"},
       1,
       "floor 5: no clearing run found in 1 s \\(not a proof that there is none\\)\n",
       ""},
      {"a floor past the set", {"--check", file, "--floor", "31"}, 2, "", "--floor takes a whole number from 1 to 30"},
      {"no such file", {"--check", dir.File("gone.dat")}, 1, "", "cannot read the level file"},
      {"no time to search", {"--check", file, "--seconds", "0"}, 2, "", "--seconds takes a whole number from 1"},
      {"--floor alone", {"--floor", "1"}, 2, "", "--floor needs --check"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const shell::testing::ProgramRun run = Check(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(std::regex_match(run.out, std::regex(c.out))) << run.out;
    if (*c.err == '\0')
      EXPECT_EQ(run.err, "");
    else
      EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

TEST(VormelFloorCheck, TheRecordedRunClearsTheFloorPlayedFromTheSet) {
  ScratchDir dir;
  WriteAll(dir.File("castle.dat"), TheFile());
  const shell::testing::ProgramRun check =
      Check({"--check", dir.File("castle.dat"), "--floor", "1", "--record", dir.File("run.txt")});
  ASSERT_EQ(check.status, 0) << check.out << check.err;
  std::smatch ticks;
  ASSERT_TRUE(std::regex_search(check.out, ticks, std::regex("in ([0-9]+) ticks")));

  // As `vormel --headless --levels castle.dat --level 1 --replay run.txt --dump` plays it.
  const shell::testing::ProgramRun play = RunProgram(
      kProfile, &shell::MakeGame<VormelGame>, nullptr,
      {"--headless", "--levels", dir.File("castle.dat"), "--level", "1", "--replay", dir.File("run.txt"), "--dump"});
  ASSERT_EQ(play.status, 0) << play.err;
  const nlohmann::json dump = nlohmann::json::parse(play.out);
  EXPECT_EQ(dump["gameState"], StateCleared) << "floor 4 has a start: the set goes on";
  EXPECT_EQ(dump["levelIndex"], 1);
  EXPECT_EQ(dump["lives"], 5) << "cleared without a life lost";
  EXPECT_EQ(dump["tick"], std::stoi(ticks[1]) + 2) << "the title's two ticks, then the run";
}

TEST(VormelFloorCheck, TheCancelFlagStopsASearch) {
  const std::vector<std::uint8_t> file = TheFile();
  std::atomic<bool> cancel{false};
  std::atomic<long long> ticks{0};
  shell::SearchControl control;
  control.deadline = std::chrono::steady_clock::now() + std::chrono::hours(1);
  control.cancel = &cancel;
  control.ticksSearched = &ticks;
  std::atomic<bool> ended{false};
  std::thread canceller([&] {
    // Cancelled once the search is under way.
    while (ticks.load() < 1000 && !ended.load()) std::this_thread::yield();
    cancel.store(true);
  });
  const shell::FloorCheck check = shell::CheckFloor(vormel_solver::kFloorChecker, file.data(), 4, control);
  ended.store(true);
  canceller.join();
  EXPECT_EQ(check.verdict, shell::FloorVerdict::Cancelled);
  EXPECT_GE(ticks.load(), 1000);
  EXPECT_TRUE(check.play.empty());
}

}  // namespace
}  // namespace vormel
