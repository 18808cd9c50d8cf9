// Vormel's save record: 6 scrambled bytes read at start and written at the
// close, through the program.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "vormel_fixture.h"

namespace vormel::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Rig = shell::GameRig<VormelGame>;
// A key into the rig's file map, system.files, where Close writes and where the tests read the
// bytes back.
const std::string kSave = "/nowhere/vormel.sav";

// Copies the fixed-size record into a vector so it compares directly with the file map's contents.
Bytes Encoded(const VormelProgress& progress) {
  const VormelRecord record = EncodeSaveRecord(progress);
  return {record.begin(), record.end()};
}

// With no save file, progress takes the defaults: high score 0, level 0 and 5 continues. Close
// then writes those defaults as the first record.
TEST(VormelSave, FirstRunWritesTheDefaultsAndReadsThemBack) {
  Rig first(kProfile, shell::RigStart().WithSave(kSave));
  EXPECT_EQ(first.game.progress.highScore, 0);
  EXPECT_EQ(first.game.progress.levelReached, 0);
  EXPECT_EQ(first.game.progress.continuesLeft, 5);
  ASSERT_TRUE(first.program.Close());
  // (0 ^ 0x5A) + 23, (0 ^ 0x33) + 9, (0 ^ 0x6C) + 9, (0 ^ 0x41) + 23, 0, 5
  EXPECT_EQ(first.system.files.at(kSave), (Bytes{0x71, 0x3C, 0x75, 0x58, 0, 5}));

  // The second rig starts from the bytes the first one wrote, proving they decode back.
  Rig again(kProfile, shell::RigStart().WithSave(kSave, first.system.files.at(kSave)));
  EXPECT_EQ(again.game.progress.continuesLeft, 5);
  // AfterLoadProgress picks Continue only when levelReached is nonzero.
  EXPECT_EQ(again.game.titleChoice, 0) << "no level reached: the cursor stays on Start";
}

TEST(VormelSave, RecordRoundTripsAndKeepsOnlySixteenBits) {
  struct Case {
    std::int32_t written, read;
  } cases[] = {{0, 0}, {1, 1}, {255, 255}, {256, 256}, {65535, 65535}, {65536 + 300, 300}, {70000, 4464}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    // Fields in the order highScore, levelReached, continuesLeft. The negative continues count
    // must pass through unchanged.
    VormelProgress in{c.written, 7, -2}, out;
    ASSERT_TRUE(DecodeSaveRecord(EncodeSaveRecord(in), out));
    EXPECT_EQ(out.highScore, c.read);
    EXPECT_EQ(out.levelReached, 7);
    EXPECT_EQ(out.continuesLeft, -2);
  }
}

TEST(VormelSave, WhatTheProgramReadsFromEachKindOfFile) {
  Bytes mismatched = Encoded({500, 4, 3});
  mismatched[1] += 1;  // byte 1 no longer agrees with byte 2
  Bytes longer = Encoded({300, 2, 4});
  // Three extra bytes after a good record, which must be ignored.
  longer.insert(longer.end(), {9, 9, 9});
  struct Case {
    const char* name;
    std::optional<Bytes> file;
    VormelProgress expected;
    int titleChoice;
  } cases[] = {
      {"no file: the defaults", std::nullopt, {0, 0, 5}, 0},
      {"a good record", Encoded({1234, 3, 2}), {1234, 3, 2}, 1},
      {"two copies that disagree: the defaults", mismatched, {0, 0, 5}, 0},
      {"a longer file: its first six bytes", longer, {300, 2, 4}, 1},
      // Missing bytes count as 0: a 4-byte record of score 0 still passes.
      {"a short file", Bytes{0x71, 0x3C, 0x75, 0x58}, {0, 0, 0}, 0},
      {"an empty file fails the test", Bytes{}, {0, 0, 5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty optional means no file exists at all; an empty vector means a file exists but holds
    // nothing.
    Rig rig(kProfile, shell::RigStart().WithSave(kSave, c.file));
    EXPECT_EQ(rig.game.progress.highScore, c.expected.highScore);
    EXPECT_EQ(rig.game.progress.levelReached, c.expected.levelReached);
    EXPECT_EQ(rig.game.progress.continuesLeft, c.expected.continuesLeft);
    // Continue is chosen exactly when the decoded levelReached is nonzero.
    EXPECT_EQ(rig.game.titleChoice, c.titleChoice);
  }
}

TEST(VormelSave, TheCloseWritesWhatThePlayReached) {
  Rig rig(kProfile, shell::RigStart().WithSave(kSave, Encoded({20, 1, 5})));
  // Progress changed after loading replaces the file's old record on Close.
  rig.game.progress = {4321, 6, 3};
  ASSERT_TRUE(rig.program.Close());
  EXPECT_EQ(rig.system.files.at(kSave), Encoded({4321, 6, 3}));
}

}  // namespace
}  // namespace vormel::testing
