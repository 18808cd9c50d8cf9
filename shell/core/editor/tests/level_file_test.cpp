// Recovered sets: named for the second they were kept in, the newest found
// first, and removed once they are 30 days old.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "shell/core/editor/level_file.h"
#include "shell/core/memory_system.h"

namespace shell::editor {
namespace {

// userDataFolder with the game name and "recovered" after it.
constexpr char kFolder[] = "/home/p/.local/share/vormel/recovered/";

// Every set is kept on one fixed day, and only the hour, minute and second vary.
std::tm At(int hour, int minute, int second) {
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 5;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_sec = second;
  return when;
}

TEST(RecoveredSets, NamedForTheirSecondAndTheNewestIsFound) {
  // The files live in the system's maps, so the test reads what was written back from
  // system.files.
  MemorySystem system;
  system.userDataFolder = "/home/p/.local/share";
  const std::vector<std::uint8_t> set(240, 5);
  std::string reason;
  struct Case {
    const char* name;
    std::tm when;
    const char* written;
  } cases[] = {
      {"the first", At(10, 30, 0), "2026-01-05-103000.dat"},
      {"an earlier one", At(9, 0, 0), "2026-01-05-090000.dat"},
      {"the same second as the first", At(10, 30, 0), "2026-01-05-103000-2.dat"},
      {"that second again", At(10, 30, 0), "2026-01-05-103000-3.dat"},
  };
  // The name is the day and the time in hhmmss. A second already taken gets -2, then -3, and
  // reason is printed if a write fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WriteRecoveredSet(system, "vormel", c.when, set.data(), set.size(), reason),
              std::string(kFolder) + c.written)
        << reason;
  }
  // The folder was created, and only once.
  EXPECT_EQ(system.folders.count(kFolder), 1u);
  EXPECT_EQ(system.files.at(std::string(kFolder) + "2026-01-05-103000-3.dat"), set);
  // Other names in the folder are not sets: a writer's temporary file, a file put there by hand.
  system.files[std::string(kFolder) + "2026-01-05-235959.dat.1234-ab"] = set;
  system.files[std::string(kFolder) + "zzz.dat"] = set;
  // The newest is the last set written in the latest second, so the -3 suffix wins over the plain
  // name.
  EXPECT_EQ(NewestRecoveredSet(system, "vormel"), std::string(kFolder) + "2026-01-05-103000-3.dat");
  // Another game looks in its own folder, which holds nothing.
  EXPECT_EQ(NewestRecoveredSet(system, "dinkett"), "") << "each game has its own";
}

TEST(RecoveredSets, WithoutAUserDataFolderNothingIsKeptAndTheReasonSaysSo) {
  MemorySystem system;
  const std::vector<std::uint8_t> set(240, 5);
  std::string reason;
  // Without a user data folder the path is empty, and reason says why.
  EXPECT_EQ(WriteRecoveredSet(system, "vormel", At(1, 2, 3), set.data(), set.size(), reason), "");
  EXPECT_EQ(reason, "there is no user data folder ($XDG_DATA_HOME or $HOME)");
  EXPECT_TRUE(system.files.empty());
  EXPECT_EQ(NewestRecoveredSet(system, "vormel"), "");
}

TEST(RecoveredSets, ThoseOlderThanThirtyDaysAreRemoved) {
  MemorySystem system;
  system.userDataFolder = "/home/p/.local/share";
  // now and the ages are in seconds; the cases sit one second to either side of 30 days.
  const std::int64_t now = 2'000'000'000;
  const std::int64_t day = 24 * 60 * 60;
  struct Case {
    const char* name;
    std::int64_t age;
    bool kept;
  } cases[] = {
      {"2026-01-05-103000.dat", 31 * day, false},
      {"2026-01-05-103000-2.dat", 30 * day + 1, false},
      {"2026-01-05-103000.dat.77-ff", 40 * day, false},  // a temporary file a write left behind
      {"2026-02-01-000000.dat", 30 * day - 1, true},
      {"2026-02-02-000000.dat", 0, true},
      {"notes.txt", 400 * day, true},  // not the editor's
  };
  for (const Case& c : cases) {
    // Each file's modified time is set to its age before now.
    system.files[std::string(kFolder) + c.name] = {1};
    system.modifiedSeconds[std::string(kFolder) + c.name] = now - c.age;
  }
  // Only files named like sets, or like a set writer's temporary files, are removed once they pass
  // the age limit.
  RemoveOldRecoveredSets(system, "vormel", now);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(system.files.count(std::string(kFolder) + c.name), c.kept ? 1u : 0u);
  }
}

}  // namespace
}  // namespace shell::editor
