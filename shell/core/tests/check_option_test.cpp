// --check's parts that no game decides: where each floor's run is written,
// and a game without level files.
#include <gtest/gtest.h>

#include "shell/core/check_option.h"
#include "shell/core/headless.h"
#include "shell/core/tests/fake_game.h"
#include "shell/posix/posix_system.h"

namespace shell {
namespace {

// FloorRecordPath puts "-floor" and the floor number, padded to two digits, before the last
// extension of the file name; without one it goes at the end. For example "runs/castle.txt" with
// floor 3 gives "runs/castle-floor03.txt". Dots in a folder name or at the start of a name do not
// count.
TEST(CheckOption, EachFloorsRunGoesBesideTheNamedFile) {
  struct Case {
    const char* label;
    const char* path;
    int floor;
    const char* expected;
  };
  const Case cases[] = {
      {"before the extension", "runs/castle.txt", 3, "runs/castle-floor03.txt"},
      {"two digits at least", "a.txt", 12, "a-floor12.txt"},
      {"only the last extension", "a.run.txt", 1, "a.run-floor01.txt"},
      {"no extension: at the end", "runs/castle", 7, "runs/castle-floor07"},
      {"a dot in a folder is no extension", "my.runs/castle", 2, "my.runs/castle-floor02"},
      {"a name starting with a dot", "dir/.run", 5, "dir/.run-floor05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(FloorRecordPath(c.path, c.floor), c.expected);
  }
}

// The test profile gives a game with no level files, so --check is refused with status 2 before
// any window, and the message names the two games that take it.
TEST(CheckOption, AGameWithoutLevelFilesRefusesIt) {
  posix::PosixSystem system;
  const testing::EntryRun run = testing::RunEntry({"test", "--check", "set.dat"}, testing::TestProfile(), system);
  EXPECT_EQ(run.status, 2);
  EXPECT_FALSE(run.windowed);
  EXPECT_NE(run.said.find("--check is for Vormel and Dinkett"), std::string::npos) << run.said;
}

}  // namespace
}  // namespace shell
