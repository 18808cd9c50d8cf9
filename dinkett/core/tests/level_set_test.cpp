// A level file played in place of the built-in floors, headless, as
// `dinkett --headless --levels FILE --replay R --save-file S --dump` plays
// it, with the set's progress in a save of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dinkett/core/built_in_floors.h"
#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "shell/core/editor/tests/editor_test_support.h"
#include "shell/core/headless.h"
#include "shell/posix/posix_system.h"

namespace dinkett {
namespace {

using shell::editor::testing::ReadAll;
using shell::editor::testing::ScratchDir;
using shell::editor::testing::WriteAll;

TEST(LevelSet, AStoredRunClearsTheSetsFirstFloorAndItsProgressIsSavedApart) {
  // Floor 1 of the set is built-in floor 6, whose stored run clears it; the
  // rest are empty.
  std::vector<std::uint8_t> set(kFloorSetBytes, 0);
  std::copy_n(builtInFloors.begin() + 5 * kFloorBytes, kFloorBytes, set.begin());
  ScratchDir dir;
  WriteAll(dir.File("mine.dat"), set);
  // The program's save already holds progress that the set must not change.
  const std::vector<std::uint8_t> builtInSave = {0x10, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0};
  WriteAll(dir.File("dinkett.sav"), builtInSave);

  shell::RunOptions options;
  options.headless = true;
  options.seed = 1;
  options.replayPath = std::string(DINKETT_REPLAY_DIR) + "/floor06.txt";
  options.levelsPath = dir.File("mine.dat");
  options.saveFilePath = dir.File("dinkett.sav");
  options.dump = true;
  shell::posix::PosixSystem system;
  ::testing::internal::CaptureStdout();
  const int status = shell::RunHeadless(kProfile, &shell::MakeGame<DinkettGame>, options, system);
  const nlohmann::json dump = nlohmann::json::parse(::testing::internal::GetCapturedStdout());
  EXPECT_EQ(status, 0);
  EXPECT_EQ(dump["gameState"], StateCleared);
  EXPECT_EQ(dump["pickupsLeft"], 0);
  EXPECT_EQ(dump["level"], 1) << "on to the set's floor 2";

  EXPECT_EQ(ReadAll(dir.File("dinkett.sav")), builtInSave) << "the built-in save is left as it was";
  const std::vector<std::uint8_t> saved = ReadAll(dir.File("dinkett-mine.sav"));
  ASSERT_EQ(saved.size(), 12u);
  EXPECT_EQ(saved[8], 1) << "the set's floor 2 reached";
}

}  // namespace
}  // namespace dinkett
