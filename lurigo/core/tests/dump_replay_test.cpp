// The save file, and a seeded replay run through the headless runner from
// start-up to the end of its last tick, read back from its dump (the dump's
// fields are in tests/dump_test.cpp).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "lurigo/core/tests/lurigo_fixture.h"
#include "shell/core/headless.h"
#include "shell/core/tests/dump_json.h"
#include "shell/posix/posix_system.h"

namespace lurigo::testing {
namespace {

using shell::testing::Json;
using shell::testing::ReadDump;

TEST(LurigoSave, HighScoreIsKeptAndTheReservedBytesWrittenBack) {
  const std::string path = "/lurigo-test/lurigo.sav";
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
    int highScore;
    std::vector<std::uint8_t> saved;  // after a high score of 70000
  } cases[] = {
      {"a whole record",
       {0xD2, 0x04, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD},
       1234,
       {0x70, 0x11, 0x01, 0, 0xAA, 0xBB, 0xCC, 0xDD}},
      {"a longer file: its first 8 bytes, and its higher score stays",
       {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4, 99},
       0x7FFFFFFF,
       {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4}},
      {"a short file replaces only its own bytes", {7, 0}, 7, {0x70, 0x11, 0x01, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(kProfile, shell::RigStart().WithProgramPath("/lurigo-test/lurigo").WithSave(path, c.file));
    EXPECT_EQ(rig.game.highScore, c.highScore);
    rig.game.highScore = 70000;
    ASSERT_TRUE(rig.program.Close());
    EXPECT_EQ(rig.system.files.at(path), c.saved);
  }
}

Json RunHeadless(shell::RunOptions options) {
  options.headless = true;
  options.dump = true;
  // The replay is a real file; no save file is named, so none is touched.
  shell::posix::PosixSystem system;
  ::testing::internal::CaptureStdout();
  const int status = shell::RunHeadless(kProfile, &shell::MakeGame<LurigoGame>, options, system);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  return ReadDump(out);
}

// The replay clears the first round, enters the second, collects all but one
// of its fruit and kills its crab with a thrown orange, losing no PW.
TEST(LurigoReplay, SeededReplayClearsARoundAndPlaysTheNext) {
  shell::RunOptions options;
  options.seed = 7;
  options.replayPath = LURIGO_REPLAY_DIR "/first_round.txt";
  const Json dump = RunHeadless(options);

  EXPECT_EQ(dump["game"], "lurigo");
  EXPECT_EQ(dump["tick"], 400);
  EXPECT_EQ(dump["gameState"], StatePlay);
  EXPECT_EQ(dump["roundIndex"], 1);
  EXPECT_EQ(dump["power"], 3);
  EXPECT_EQ(dump["fruitLeft"], 1);
  EXPECT_EQ(dump["score"], 20) << "8 in the first round, 8 in fruit and 4 for the crab in the second";
  EXPECT_EQ(dump["playerDown"], 0);
  EXPECT_EQ(dump["creatures"], Json::array());

  // The same seed and keys give the same run, the whole dump alike.
  const Json again = RunHeadless(options);
  EXPECT_EQ(again, dump) << shell::testing::Difference(dump, again);
}

TEST(LurigoReplay, StartLevelFarBeyondTheFullestRoundStartsAtOnce) {
  shell::RunOptions options;
  options.seed = 3;
  options.level = 201;
  options.replayPath = LURIGO_REPLAY_DIR "/start_and_wait.txt";
  const Json dump = RunHeadless(options);
  EXPECT_EQ(dump["gameState"], StatePlay);
  EXPECT_EQ(dump["roundIndex"], 200);
  EXPECT_EQ(dump["message"], "Round 201");
  EXPECT_EQ(dump["messageTimer"], 14) << "ten play ticks ran in the round";
  EXPECT_LE(dump["fruitLeft"], 76);
  EXPECT_GE(dump["fruitLeft"], 66);
}

}  // namespace
}  // namespace lurigo::testing
