// The dump, the save file, and a seeded replay run through the headless
// runner from start-up to the end of its last tick.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "lurigo/core/tests/lurigo_fixture.h"
#include "shell/core/headless.h"

namespace lurigo::testing {
namespace {

// The number after "key": in a dump; fails the test when it is missing.
long long Number(const std::string& json, const std::string& key) {
  const std::string quoted = "\"" + key + "\":";
  const std::size_t at = json.find(quoted);
  if (at == std::string::npos) {
    ADD_FAILURE() << key << " is not in the dump";
    return -1;
  }
  return std::stoll(json.substr(at + quoted.size()));
}

// The text of the array "key":[...] (no nested arrays in the pools).
std::string Array(const std::string& json, const std::string& key) {
  const std::string quoted = "\"" + key + "\":[";
  const std::size_t at = json.find(quoted);
  if (at == std::string::npos) return "<missing>";
  const std::size_t end = json.find(']', at);
  return json.substr(at + quoted.size(), end - at - quoted.size());
}

std::string DumpText(const LurigoGame& game) {
  shell::JsonWriter json;
  json.BeginObject();
  game.Dump(json);
  json.EndObject();
  return json.text();
}

TEST_F(LurigoTest, DumpNamesEveryValueAndTheTakenSlots) {
  StartGame();
  BareRound(3);
  AddCreature(4, Lion, 33, 44, -1, 7).frame = 3;
  game.oranges[2] = Orange{1, 12, 34, -1};
  game.SpawnPopup(20, 30, 5);
  game.StartCrumble(50, 140);
  game.SpawnFragments(60, 70, 80, 20);
  const std::string json = DumpText(game);

  for (const char* key :
       {"gameState",  "roundIndex", "score",      "power",       "nextExtraAt",   "highScore",   "playerX",
        "playerY",    "playerDirY", "facing",     "frameOffset", "holdingOrange", "hurtTimer",   "playerDown",
        "throwLatch", "fruitLeft",  "fruitCombo", "hitChain",    "clearDelay",    "messageTimer"})
    Number(json, key);
  EXPECT_EQ(Number(json, "roundIndex"), 3);
  EXPECT_NE(json.find("\"message\":\"Round 4\""), std::string::npos);
  EXPECT_NE(json.find("\"anyCreatureAlive\":false"), std::string::npos);

  const std::string cells = Array(json, "cells");
  EXPECT_EQ(std::count(cells.begin(), cells.end(), ','), 255);
  EXPECT_EQ(cells.substr(0, 6), "16,16,");

  EXPECT_EQ(Array(json, "creatures"), "{\"index\":4,\"kind\":2,\"x\":33,\"y\":44,\"dirA\":-1,\"dirB\":7,\"frame\":3}");
  EXPECT_EQ(Array(json, "oranges"), "{\"index\":2,\"active\":1,\"x\":12,\"y\":34,\"dir\":-1}");
  EXPECT_EQ(Array(json, "popups"), "{\"index\":0,\"life\":10,\"x\":21,\"y\":31,\"value\":5}");
  EXPECT_EQ(Array(json, "crumbles"), "{\"index\":0,\"frame\":1,\"x\":50,\"y\":140}");
  const std::string fragments = Array(json, "fragments");
  EXPECT_NE(fragments.find("{\"index\":7,\"life\":"), std::string::npos);
  EXPECT_EQ(fragments.find("\"index\":8"), std::string::npos);
}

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
      {"a longer file: its first 8 bytes",
       {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4, 99},
       0x7FFFFFFF,
       {0x70, 0x11, 0x01, 0, 1, 2, 3, 4}},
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

std::string RunHeadless(shell::RunOptions options) {
  options.headless = true;
  options.dump = true;
  shell::MemorySystem system;
  ::testing::internal::CaptureStdout();
  const int status = shell::RunHeadless(kProfile, &shell::MakeGame<LurigoGame>, options, system);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  return out;
}

// The replay clears the first round, enters the second, collects all but one
// of its fruit and kills its crab with a thrown orange, losing no PW.
TEST(LurigoReplay, SeededReplayClearsARoundAndPlaysTheNext) {
  shell::RunOptions options;
  options.seed = 7;
  options.replayPath = LURIGO_REPLAY_DIR "/first_round.txt";
  const std::string json = RunHeadless(options);

  EXPECT_EQ(Number(json, "tick"), 400);
  EXPECT_EQ(Number(json, "gameState"), StatePlay);
  EXPECT_EQ(Number(json, "roundIndex"), 1);
  EXPECT_EQ(Number(json, "power"), 3);
  EXPECT_EQ(Number(json, "fruitLeft"), 1);
  EXPECT_EQ(Number(json, "score"), 20) << "8 in the first round, 8 in fruit and 4 for the crab in the second";
  EXPECT_EQ(Number(json, "playerDown"), 0);
  EXPECT_EQ(Array(json, "creatures"), "");

  // The same seed and keys give the same run.
  EXPECT_EQ(RunHeadless(options), json);
}

TEST(LurigoReplay, StartLevelFarBeyondTheFullestRoundStartsAtOnce) {
  shell::RunOptions options;
  options.seed = 3;
  options.level = 201;
  options.replayPath = LURIGO_REPLAY_DIR "/start_and_wait.txt";
  const std::string json = RunHeadless(options);
  EXPECT_EQ(Number(json, "gameState"), StatePlay);
  EXPECT_EQ(Number(json, "roundIndex"), 200);
  EXPECT_NE(json.find("\"message\":\"Round 201\""), std::string::npos);
  EXPECT_EQ(Number(json, "messageTimer"), 14) << "ten play ticks ran in the round";
  EXPECT_LE(Number(json, "fruitLeft"), 76);
  EXPECT_GE(Number(json, "fruitLeft"), 66);
}

}  // namespace
}  // namespace lurigo::testing
