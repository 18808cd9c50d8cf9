// The program's save file and replays: what GameProgram reads at start and
// writes at close through the system, the replay it takes keys from, and
// what it records.
#include <gtest/gtest.h>

#include "fake_game.h"
#include "shell/core/game_rig.h"
#include "shell/core/memory_system.h"
#include "shell/core/replay.h"

namespace shell {
namespace {

using testing::FakeGame;
using testing::FakePlatform;

// One test profile shared by every test here; the rigs below hold a reference to it.
const GameProfile kProfile = testing::TestProfile();

// The save record is four bytes. A missing file gives saveFound false and zeros. An existing file,
// even an empty one, gives saveFound true, with short files padded with zeros and longer ones cut
// to four bytes.
TEST(ProgramSave, StartHandsTheGameTheFilesLeadingBytes) {
  struct Case {
    const char* name;
    std::optional<std::vector<std::uint8_t>> file;
    bool found;
    std::vector<std::uint8_t> record;
  } cases[] = {
      {"no file", std::nullopt, false, {0, 0, 0, 0}},
      {"an empty file", std::vector<std::uint8_t>{}, true, {0, 0, 0, 0}},
      {"a short file", std::vector<std::uint8_t>{7, 8}, true, {7, 8, 0, 0}},
      {"a whole record", std::vector<std::uint8_t>{1, 2, 3, 4}, true, {1, 2, 3, 4}},
      {"a longer file: only the record's bytes", std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}, true, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // WithSave gives the save path and the file's contents; nullopt means no file at that path.
    GameRig<FakeGame, FakePlatform> rig(kProfile, shell::RigStart().WithSave("/games/test.sav", c.file));
    EXPECT_EQ(rig.game.saveFound, c.found);
    EXPECT_EQ(rig.game.record, c.record);
  }
}

// The record starts as {5, 6, 0, 0} from the short file; setting byte 3 to 9 gives the {5, 6, 0,
// 9} that Close writes.
TEST(ProgramSave, CloseWritesTheGamesRecordOnce) {
  GameRig<FakeGame, FakePlatform> rig(kProfile,
                                      shell::RigStart().WithSave("/games/test.sav", std::vector<std::uint8_t>{5, 6}));
  rig.game.record[3] = 9;
  EXPECT_TRUE(rig.program.Close());
  EXPECT_EQ(rig.system.files.at("/games/test.sav"), (std::vector<std::uint8_t>{5, 6, 0, 9}));
  rig.game.record[0] = 1;
  // A second Close still reports success but writes nothing, so the change to byte 0 never reaches
  // the file.
  EXPECT_TRUE(rig.program.Close());
  EXPECT_EQ(rig.system.files.at("/games/test.sav")[0], 5) << "written once";
}

// With an empty save path, even an existing file is not read. Close succeeds, and the cleared file
// map shows that it wrote nothing.
TEST(ProgramSave, WithoutASavePathNothingIsReadOrWritten) {
  GameRig<FakeGame, FakePlatform> rig(kProfile, shell::RigStart().WithSave("", std::vector<std::uint8_t>{5, 6}));
  EXPECT_FALSE(rig.game.saveFound);
  rig.system.files.clear();
  EXPECT_TRUE(rig.program.Close());
  EXPECT_TRUE(rig.system.files.empty());
}

// A write into a read-only folder makes Close return false, and saveError carries the path and the
// reason.
TEST(ProgramSave, AFailedWriteIsReportedNotSwallowed) {
  GameRig<FakeGame, FakePlatform> rig(kProfile, shell::RigStart().WithSave("/locked/test.sav"));
  rig.system.readOnlyFolders.insert("/locked/");
  EXPECT_FALSE(rig.program.Close());
  EXPECT_EQ(rig.program.saveError(), "cannot write the save file '/locked/test.sav': Permission denied");
  // The failure is kept, so a later Close still returns false.
  EXPECT_FALSE(rig.program.Close()) << "asked again, still failed";
}

TEST(ProgramSave, ASaveThatIsThereButCannotBeReadIsLeftAlone) {
  // Read as missing at the start, it must not be replaced by a fresh record at the close.
  MemorySystem system;
  system.files["/games/test.sav"] = {5, 6, 7, 8};
  system.unreadable.insert("/games/test.sav");
  FakePlatform platform;
  Shell shell(kProfile, platform);
  FakeGame game(shell);
  // The parts are built one by one so the file is marked unreadable before Start reads it.
  GameProgram program(shell, game, system);
  program.Start(1, "/games/test", "/games/test.sav");
  EXPECT_FALSE(game.saveFound);
  game.record = {1, 1, 1, 1};
  // Close refuses to replace a file it could not read: it returns false and the four bytes stay as
  // they were.
  EXPECT_FALSE(program.Close());
  EXPECT_EQ(program.saveError(),
            "left the save file '/games/test.sav' as it is: it cannot be read (Permission denied)");
  EXPECT_EQ(system.files.at("/games/test.sav"), (std::vector<std::uint8_t>{5, 6, 7, 8}));
}

// The replay "1 -" then "2 space" covers ticks 0 to 2. Tick 0 has nothing held, which releases the
// title's fire latch, so the Space at tick 1 starts the game. From tick 3 the platform's held Left
// takes over.
TEST(ProgramReplay, TheReplayHoldsTheKeysWhileItLastsThenThePlatform) {
  Replay replay;
  std::string error;
  ASSERT_TRUE(ParseReplay("1 -\n2 space\n", replay, error)) << error;
  GameRig<FakeGame, FakePlatform> rig(kProfile);
  rig.program.SetReplay(&replay);
  rig.program.StartRecording();
  rig.platform.keys = KeyBit(KeyLeft);
  const bool fireSeen[] = {false, true, true, false, false};
  for (int tick = 0; tick < 5; ++tick) {
    SCOPED_TRACE(tick);
    EXPECT_EQ(rig.program.replayFinished(), tick >= 3);
    rig.program.Tick();
    EXPECT_EQ(rig.shell.input.fire, fireSeen[tick]);
    EXPECT_EQ(rig.shell.input.left, tick >= 3);
  }
  EXPECT_EQ(rig.game.state, 1) << "the replay's fire started the game";
  // The recording holds the keys each tick used, whether they came from the replay or the
  // platform: one tick of nothing, two of space, two of left.
  EXPECT_EQ(rig.program.recording().Text(), "1 -\n2 space\n2 left\n");
}

TEST(ProgramReplay, NothingIsRecordedUnlessAsked) {
  GameRig<FakeGame, FakePlatform> rig(kProfile);
  // Tick with a count runs that many ticks holding the same keys; none are recorded before
  // StartRecording.
  rig.Tick(KeyBit(KeyRight), 3);
  EXPECT_EQ(rig.program.recording().Text(), "");
  rig.program.StartRecording();
  rig.Tick(KeyBit(KeyRight), 2);
  EXPECT_EQ(rig.program.recording().Text(), "2 right\n");
}

TEST(Replay, ParsesRunsCommentsAndBlankLines) {
  Replay replay;
  std::string error;
  // '#' starts a comment, including after the keys, and blank lines are skipped, leaving four runs
  // that total 1 + 1 + 8 + 3 = 13 ticks.
  ASSERT_TRUE(ParseReplay("# start\n1 -\n\n1 space\n8 right   # walk\n3 right z\n", replay, error)) << error;
  ASSERT_EQ(replay.runs.size(), 4u);
  EXPECT_EQ(replay.runs[2].ticks, 8u);
  EXPECT_EQ(replay.runs[3].keys, KeySet(KeyBit(KeyRight) | KeyBit(KeyZ)));
  ReplayCursor cursor(&replay);
  KeySet seen[13];
  // Thirteen Next calls use up every run: index 0 holds nothing, 1 Space, 2 to 9 right, and 10 to
  // 12 right with z.
  for (KeySet& k : seen) k = cursor.Next();
  EXPECT_TRUE(cursor.finished());
  EXPECT_EQ(seen[0], 0);
  EXPECT_EQ(seen[1], KeyBit(KeySpace));
  EXPECT_EQ(seen[9], KeyBit(KeyRight));
  EXPECT_EQ(seen[12], KeySet(KeyBit(KeyRight) | KeyBit(KeyZ)));
}

TEST(Replay, BadLinesNameTheProblemAndTheLine) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"1 -\nx right\n", "line 2: expected a tick count, found 'x'"},
      {"0 right\n", "line 1: a tick count must be at least 1"},
      {"5\n", "line 1: expected key names or '-' after the count"},
      {"1 -\n# fine\n2 right jump\n", "line 3: unknown key 'jump'"},
      {"-3 up\n", "line 1: expected a tick count, found '-3'"},
      {"2 - up\n", "line 1: unknown key '-'"},
  };
  for (const Case& c : cases) {
    Replay replay;
    std::string error;
    EXPECT_FALSE(ParseReplay(c.text, replay, error)) << c.text;
    EXPECT_EQ(error, c.expected);
  }
}

TEST(Replay, RecorderWritesWhatTheParserReads) {
  ReplayRecorder recorder;
  for (KeySet keys : {KeySet(0), KeySet(0), KeyBit(KeyLeft), KeySet(KeyBit(KeyUp) | KeyBit(KeyEscape))})
    recorder.Add(keys);
  // Equal key sets on neighbouring ticks merge into one run. Several keys are written as names
  // separated by spaces, as "1 up esc" shows.
  EXPECT_EQ(recorder.Text(), "2 -\n1 left\n1 up esc\n");
  Replay replay;
  std::string error;
  // Parsing the recorder's text gives back its three runs.
  ASSERT_TRUE(ParseReplay(recorder.Text(), replay, error));
  EXPECT_EQ(replay.runs.size(), 3u);
}

}  // namespace
}  // namespace shell
