// --levels: reading a level file for a run, refusing what cannot be played,
// and where a set's progress is saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/core/editor/tests/editor_test_support.h"
#include "shell/core/headless.h"
#include "shell/core/levels_option.h"
#include "shell/core/tests/fake_game.h"
#include "shell/posix/posix_system.h"

namespace shell {
namespace {

using editor::testing::Ramp;
using editor::testing::ScratchDir;
using editor::testing::WriteAll;

// LevelSetSavePath keeps the built-in save's folder and name, adds "-" and the set's file name
// without its last extension, and ends with ".sav". For example "/games/vormel.sav" with
// "/home/me/castle.dat" gives "/games/vormel-castle.sav". Without a built-in save there is none
// for the set.
TEST(LevelsOption, ASetIsSavedBesideTheBuiltInSaveUnderItsOwnName) {
  struct Case {
    const char* label;
    const char* builtIn;
    const char* set;
    const char* expected;
  };
  const Case cases[] = {
      {"a set in another folder", "/games/vormel.sav", "/home/me/castle.dat", "/games/vormel-castle.sav"},
      {"a save in the working folder", "dinkett.sav", "floors", "dinkett-floors.sav"},
      {"only the last extension goes", "/g/vormel.sav", "sets/caves.v2.dat", "/g/vormel-caves.v2.sav"},
      {"a save without extension", "/g/save", "a.dat", "/g/save-a.sav"},
      {"no save: none for the set either", "", "a.dat", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(LevelSetSavePath(c.builtIn, c.set), c.expected);
  }
  // RunSavePath takes the built-in save when levelsPath is empty, and the set's own save when it
  // is not.
  RunOptions options;
  EXPECT_EQ(RunSavePath(options, "/g/vormel.sav"), "/g/vormel.sav") << "no --levels: the built-in save";
  options.levelsPath = "/x/castle.dat";
  EXPECT_EQ(RunSavePath(options, "/g/vormel.sav"), "/g/vormel-castle.sav");
}

TEST(LevelsOption, ReadsAWholeSetAndRefusesWhatCannotBePlayed) {
  ScratchDir dir;
  WriteAll(dir.File("short.dat"), Ramp(300, 1));
  WriteAll(dir.File("long.dat"), Ramp(1000, 1));
  WriteAll(dir.File("empty.dat"), {});
  std::filesystem::create_directory(dir.File("folder.dat"));
  GameProfile profile = testing::TestProfile();
  profile.levelFileBytes = 480;
  posix::PosixSystem system;

  // A 300-byte file read as a 480-byte set: the bytes it has, then zeros for the missing floors.
  std::vector<std::uint8_t> expectedShort = Ramp(300, 1);
  expectedShort.resize(480, 0);
  struct Case {
    const char* label;
    std::string path;
    std::size_t bytes;                 // the game's level file size
    std::vector<std::uint8_t> floors;  // when it is read
    std::string error;                 // a part of the message, when refused
  };
  const Case cases[] = {
      {"no --levels: nothing to read", "", 480, {}, ""},
      {"a short file: the missing floors are empty", dir.File("short.dat"), 480, expectedShort, ""},
      {"a long file: the set's bytes only", dir.File("long.dat"), 480, Ramp(480, 1), ""},
      {"a missing file", dir.File("gone.dat"), 480, {}, "cannot read the level file '" + dir.File("gone.dat") + "'"},
      {"a folder", dir.File("folder.dat"), 480, {}, "cannot read the level file"},
      {"an empty file", dir.File("empty.dat"), 480, {}, "is empty"},
      {"a game without level files", dir.File("short.dat"), 0, {}, "Test has no level files"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RunOptions options;
    options.levelsPath = c.path;
    profile.levelFileBytes = c.bytes;
    // floors starts non-empty, so cases that read nothing must show it emptied, not left as it
    // was.
    std::vector<std::uint8_t> floors = {9};
    std::string error;
    // LoadOptionLevels returns true only when no message is expected; with no --levels it is true
    // and floors is empty.
    EXPECT_EQ(LoadOptionLevels(options, profile, system, floors, error), c.error.empty());
    EXPECT_EQ(floors, c.floors);
    if (!c.error.empty()) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

// An empty level file ends the program with status 2 before the window callback runs, both with
// and without --headless.
TEST(LevelsOption, ABadLevelFileEndsTheProgramBeforeAnyWindow) {
  ScratchDir dir;
  WriteAll(dir.File("empty.dat"), {});
  const GameProfile profile = [] {
    GameProfile p = testing::TestProfile();
    p.levelFileBytes = 480;
    return p;
  }();
  posix::PosixSystem system;
  for (bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "headless" : "windowed");
    const std::string path = dir.File("empty.dat");
    std::vector<const char*> argv = {"test", "--levels", path.c_str()};
    if (headless) argv.push_back("--headless");
    const testing::EntryRun run = testing::RunEntry(argv, profile, system);
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(run.windowed);
    EXPECT_NE(run.said.find("is empty"), std::string::npos) << run.said;
  }
}

// ProgramMain reads the set before opening the window and hands the bytes over in
// RunOptions::levelFloors, so the callback gets all 480 bytes of the file.
TEST(LevelsOption, TheWindowGetsTheFloorsReadOnce) {
  ScratchDir dir;
  WriteAll(dir.File("set.dat"), Ramp(480, 3));
  GameProfile profile = testing::TestProfile();
  profile.levelFileBytes = 480;
  posix::PosixSystem system;
  const std::string path = dir.File("set.dat");
  const char* argv[] = {"test", "--levels", path.c_str()};
  std::vector<std::uint8_t> handed;
  const int status = ProgramMain(
      3, const_cast<char**>(argv), profile, &MakeGame<testing::FakeGame>,
      [&handed](int, char**, const RunOptions& options, const Replay&, System&) {
        handed = options.levelFloors;
        return 0;
      },
      system);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(handed, Ramp(480, 3));
}

}  // namespace
}  // namespace shell
