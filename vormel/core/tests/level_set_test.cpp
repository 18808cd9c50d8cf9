// A level file played in place of the built-in levels, headless, as
// `vormel --headless --levels FILE --replay R --save-file S --dump` plays it:
// floor after floor, the ending after the last floor with a start cell, and
// the set's progress in a save of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/core/editor/tests/editor_test_support.h"
#include "shell/core/headless.h"
#include "shell/posix/posix_system.h"
#include "vormel/core/level_table.h"
#include "vormel/core/profile.h"
#include "vormel/core/vormel_game.h"

namespace vormel {
namespace {

using shell::editor::testing::ReadAll;
using shell::editor::testing::ScratchDir;
using shell::editor::testing::WriteAll;

// Built-in levels laid as the floors of a set (indexes from 0; -1 leaves a floor empty).
std::vector<std::uint8_t> SetOf(std::initializer_list<int> levels) {
  // The set holds kEditorFloors floors of kLevelBytes each, all zero to begin with, so any floor
  // that no level is copied onto stays empty.
  std::vector<std::uint8_t> set(kEditorFloors * kLevelBytes, 0);
  int floor = 0;
  for (int level : levels) {
    // A -1 copies nothing but still moves on to the next floor, so later levels keep their places.
    // For example, SetOf({2, -1, 4}) puts built-in index 2 on floor 0, leaves floor 1 as zeros and
    // puts index 4 on floor 2.
    if (level >= 0) std::copy_n(BuiltInLevel(level), kLevelBytes, set.begin() + floor * kLevelBytes);
    ++floor;
  }
  return set;
}

// Each case plays the stored run for built-in level 3 against a different set. It then checks the
// state from the JSON dump and the progress decoded from the set's own save.
TEST(LevelSet, AStoredRunClearsTheSetsFirstFloorAndItsProgressIsSavedApart) {
  struct Case {
    const char* label;
    std::vector<std::uint8_t> set;
    // stateAfter is the game state once the replay ends, and levelReached is the progress the
    // set's save should hold.
    int stateAfter;
    int levelReached;
  };
  // Floor 1 is level 3, whose stored run clears it from the title.
  const Case cases[] = {
      {"a floor with a start follows: on to it", SetOf({2, 0}), StateCleared, 1},
      {"the only floor with a start: the ending", SetOf({2}), StateEndingWait, 0},
      {"empty floors between do not count", SetOf({2, -1, -1}), StateEndingWait, 0},
      {"a start after empty floors does", SetOf({2, -1, 4}), StateCleared, 1},
  };
  // Each case gets a fresh ScratchDir, so a save written by one case cannot be read by the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchDir dir;
    WriteAll(dir.File("castle.dat"), c.set);
    shell::RunOptions options;
    options.headless = true;
    // A fixed seed makes the stored replay play out the same way on every run.
    options.seed = 1;
    options.replayPath = std::string(VORMEL_REPLAY_DIR) + "/level03.txt";
    options.levelsPath = dir.File("castle.dat");
    // The built-in save path is given, yet the run is expected to leave it untouched and to write
    // vormel-castle.sav beside the set instead.
    options.saveFilePath = dir.File("vormel.sav");
    options.dump = true;
    shell::posix::PosixSystem system;
    ::testing::internal::CaptureStdout();
    const int status = shell::RunHeadless(kProfile, &shell::MakeGame<VormelGame>, options, system);
    // The dump goes to stdout, so it is captured and parsed as JSON here.
    const nlohmann::json dump = nlohmann::json::parse(::testing::internal::GetCapturedStdout());
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dump["gameState"], c.stateAfter);
    EXPECT_EQ(dump["levelCleared"], 1);
    EXPECT_EQ(dump["lives"], 5);

    EXPECT_FALSE(std::filesystem::exists(dir.File("vormel.sav"))) << "the built-in save is never touched";
    const std::vector<std::uint8_t> saved = ReadAll(dir.File("vormel-castle.sav"));
    VormelRecord record{};
    // The size is asserted before the copy because std::copy into the fixed-size record would run
    // past its end if the file were longer.
    ASSERT_EQ(saved.size(), record.size());
    std::copy(saved.begin(), saved.end(), record.begin());
    VormelProgress progress;
    ASSERT_TRUE(DecodeSaveRecord(record, progress));
    // 1 when another floor with a start follows the cleared one, 0 when the run reached the
    // ending.
    EXPECT_EQ(progress.levelReached, c.levelReached);
    EXPECT_GT(progress.highScore, 0);
  }
}

TEST(LevelSet, TheSetsSaveIsReadBackAndContinueBeginsWhereItLeft) {
  ScratchDir dir;
  WriteAll(dir.File("castle.dat"), SetOf({2, 0, 1}));
  VormelProgress progress;
  // levelReached counts floors from 0, so 2 is the set's third floor. That floor is built-in index
  // 1 in SetOf({2, 0, 1}).
  progress.levelReached = 2;
  const VormelRecord record = EncodeSaveRecord(progress);
  WriteAll(dir.File("vormel-castle.sav"), {record.begin(), record.end()});
  WriteAll(dir.File("run.txt"), {'2', ' ', '-', '\n', '1', ' ', 's', 'p', 'a', 'c', 'e', '\n'});
  shell::RunOptions options;
  options.headless = true;
  options.seed = 1;
  options.replayPath = dir.File("run.txt");
  options.levelsPath = dir.File("castle.dat");
  options.saveFilePath = dir.File("vormel.sav");
  options.dump = true;
  shell::posix::PosixSystem system;
  ::testing::internal::CaptureStdout();
  ASSERT_EQ(shell::RunHeadless(kProfile, &shell::MakeGame<VormelGame>, options, system), 0);
  const nlohmann::json dump = nlohmann::json::parse(::testing::internal::GetCapturedStdout());
  EXPECT_EQ(dump["gameState"], StatePlay);
  EXPECT_EQ(dump["levelIndex"], 2) << "Continue: the set's floor 3";
  std::vector<std::uint8_t> cells = dump["cells"];
  // Decoding takes the start cell and every actor code (>= CellFirstActor) out of the live grid,
  // so those are expected empty. Every other cell must equal the built-in level.
  EXPECT_TRUE(std::equal(BuiltInLevel(1), BuiltInLevel(1) + kLevelBytes, cells.begin(), [](int level, int cell) {
    return level == CellStart || level >= CellFirstActor ? cell == CellEmpty : cell == level;
  })) << "floor 3 holds level 2";
}

}  // namespace
}  // namespace vormel
