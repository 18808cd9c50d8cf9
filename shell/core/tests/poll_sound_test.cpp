/*
 * Drives a rig of the fake game and fake platform one tick at a time, and checks how held keys, a
 * joystick and a replay turn into the shell's input flags. It also checks how sound cues spend a
 * quota that each tick refills, and how the save path is chosen. Each Rig builds its profile from
 * a PollRules triple before the GameRig base is built, and Tick hands in one key set. The tests
 * then read the shell, game and platform fields. The joystick cases set joystickPresent and then
 * call program.Start again before ticking.
 */
#include <gtest/gtest.h>

#include "fake_game.h"
#include "shell/core/game_rig.h"
#include "shell/core/replay.h"

namespace shell {
namespace {

using testing::FakeGame;
using testing::FakePlatform;

// The profile outlives the rig that refers to it.
struct ProfileFirst {
  // Builds the profile from the rules before any other base class exists, so GameRig can be given
  // a reference to it.
  explicit ProfileFirst(PollRules rules) : profile(testing::TestProfile(rules)) {}
  GameProfile profile;
};

// Base classes are built in the order they are listed, so ProfileFirst's profile is complete
// before GameRig receives it; listing GameRig first would hand it a profile not yet built.
struct Rig : ProfileFirst, GameRig<FakeGame, FakePlatform> {
  // The default rules are the first row of the table below; the third flag is the one the joystick
  // test turns on to let button 2 alone fire.
  explicit Rig(PollRules rules = {true, true, false})
      : ProfileFirst(rules), GameRig(profile, shell::RigStart().WithProgramPath("/games/test")) {}
};

// The fire latch set on the title screen ignores a held fire key until a tick arrives with nothing
// held.
TEST(Poll, FireHeldAcrossTheTitleActsOnlyAfterARelease) {
  Rig rig;
  EXPECT_TRUE(rig.shell.fireLatch) << "the first title latches fire";
  // Space is still held from the title, so the latch swallows it and the game stays at state 0.
  rig.Tick(KeyBit(KeySpace));
  EXPECT_EQ(rig.game.state, 0);
  // F1 with Space held brings the title back, latched again.
  rig.game.state = 1;
  // F1 returns to the title from state 1 even with Space down, and it latches fire again without
  // entering test play.
  rig.Tick(KeyBit(KeySpace) | KeyBit(KeyF1));
  EXPECT_EQ(rig.game.state, 0);
  EXPECT_TRUE(rig.shell.fireLatch);
  EXPECT_FALSE(rig.shell.testPlay);
  // Holding Space through one more tick still does nothing, because only a tick with no keys at
  // all releases the latch.
  rig.Tick(KeyBit(KeySpace));
  EXPECT_EQ(rig.game.state, 0);
  rig.Tick(0);
  EXPECT_FALSE(rig.shell.fireLatch);
  // Z also sets fire (see the next test), so with the latch released it starts the game.
  rig.Tick(KeyBit(KeyZ));
  EXPECT_EQ(rig.game.state, 1);
}

// Each case holds some keys for one tick under one set of rules and lists the flags it expects;
// the last field is how many times the platform was told to show the editor.
TEST(Poll, KeysGiveTheirFlagsPerGame) {
  struct Case {
    PollRules rules;
    KeySet keys;
    InputState expected;
    int editorShows;
  } cases[] = {
      {{true, true, false}, KeyBit(KeySpace), {.fire = true}, 0},
      {{true, true, false}, KeyBit(KeyZ), {.fire = true, .buttonA = true}, 0},
      {{true, true, false}, KeyBit(KeyX), {.fire = true, .buttonB = true}, 0},
      {{true, true, false}, KeyBit(KeyLeft) | KeyBit(KeyRight), {.left = true, .right = true}, 0},
      {{true, true, false}, KeyBit(KeyUp) | KeyBit(KeyDown), {.up = true, .down = true}, 0},
      {{false, false, false}, KeyBit(KeyUp) | KeyBit(KeyDown), {.down = true}, 0},  // Lurigo: no up
      {{true, true, false}, KeyBit(KeyE), {}, 1},
      {{false, false, false}, KeyBit(KeyE), {}, 0},  // Lurigo does not read E
  };
  // A fresh rig per case, so the latch and flags from one case never reach the next.
  for (const Case& c : cases) {
    Rig rig(c.rules);
    rig.Tick(c.keys);
    const InputState& got = rig.shell.input;
    EXPECT_EQ(got.up, c.expected.up);
    EXPECT_EQ(got.down, c.expected.down);
    EXPECT_EQ(got.left, c.expected.left);
    EXPECT_EQ(got.right, c.expected.right);
    EXPECT_EQ(got.fire, c.expected.fire);
    EXPECT_EQ(got.buttonA, c.expected.buttonA);
    EXPECT_EQ(got.buttonB, c.expected.buttonB);
    // E opens the editor only under rules whose first two flags are set; under all-false rules it
    // is not read.
    EXPECT_EQ(rig.platform.editorShows, c.editorShows);
  }
}

// Escape asks the platform to close, but the same tick still steps the game once and presents one
// frame.
TEST(Poll, EscapeClosesAndTheTickStillRuns) {
  Rig rig;
  rig.Tick(KeyBit(KeyEscape));
  EXPECT_EQ(rig.platform.closes, 1);
  EXPECT_EQ(rig.game.steps, 1);
  EXPECT_EQ(rig.platform.presents, 1);
}

// CalibrateJoystick splits each axis into thirds: a 0 to 100 range gives limits 33 and 67, and 0
// to 300 gives 100 and 200.
TEST(Joystick, ThirdsOfTheAxesInUnsignedArithmetic) {
  JoystickLimits hundred = CalibrateJoystick({0, 100, 0, 100});
  EXPECT_EQ(hundred.left, 33u);
  EXPECT_EQ(hundred.right, 67u);
  JoystickLimits threeHundred = CalibrateJoystick({0, 300, 0, 300});
  EXPECT_EQ(threeHundred.up, 100u);
  EXPECT_EQ(threeHundred.down, 200u);

  // The limits themselves lie in the dead zone: with limits 33 and 67, x = 32 reads left, 33 and
  // 67 read nothing, and 68 reads right.
  struct Case {
    std::uint32_t x;
    bool left, right;
  } cases[] = {{32, true, false}, {33, false, false}, {67, false, false}, {68, false, true}};
  for (const Case& c : cases) {
    InputState input;
    // y = 50 sits between the vertical limits, and the buttons word is 0, so only left and right
    // can change.
    ReadJoystick(hundred, {c.x, 50, 0}, {true, true, false}, input);
    EXPECT_EQ(input.left, c.left) << c.x;
    EXPECT_EQ(input.right, c.right) << c.x;
  }
}

// Buttons form a bit mask, where 1 is button 1, 2 is button 2 and 3 is both. Button 1 alone always
// gives fire and buttonA. Button 2 alone gives fire and buttonB only when the third rule is set.
// Both held never fire.
TEST(Joystick, OnlyAButtonAloneFires) {
  struct Case {
    bool button2Alone;  // Dinkett
    std::uint32_t buttons;
    bool fire, buttonA, buttonB;
  } cases[] = {
      {false, 1, true, true, false}, {false, 2, false, false, false}, {false, 3, false, false, false},
      {true, 1, true, true, false},  {true, 2, true, false, true},    {true, 3, false, false, false},
  };
  for (const Case& c : cases) {
    Rig rig({true, true, c.button2Alone});
    rig.platform.joystickPresent = true;
    rig.program.Start(1, "/games/test", "");
    // The stick is centred at 50, 50 so only the buttons decide the flags.
    rig.platform.position = {50, 50, c.buttons};
    rig.Tick(0);
    EXPECT_EQ(rig.shell.input.fire, c.fire) << c.buttons;
    EXPECT_EQ(rig.shell.input.buttonA, c.buttonA) << c.buttons;
    EXPECT_EQ(rig.shell.input.buttonB, c.buttonB) << c.buttons;
  }
}

// A failed position read gives no directions for that tick only; the next good read of {0, 100}
// gives left and down at once.
TEST(Joystick, AFailedReadGivesNothingThatTickOnly) {
  Rig rig;
  rig.platform.joystickPresent = true;
  rig.program.Start(1, "/games/test", "");
  rig.platform.position = {0, 100, 0};
  rig.platform.positionFails = true;
  rig.Tick(0);
  EXPECT_FALSE(rig.shell.input.left);
  rig.platform.positionFails = false;
  rig.Tick(0);
  EXPECT_TRUE(rig.shell.input.left);
  EXPECT_TRUE(rig.shell.input.down);
}

// The replay "2 -" holds nothing for ticks 0 and 1, so the joystick held left with button 1 is
// ignored until the replay runs out at tick 2.
TEST(Joystick, IsNotReadWhileAReplayDrivesTheGame) {
  Replay replay;
  std::string error;
  ASSERT_TRUE(ParseReplay("2 -\n", replay, error)) << error;
  Rig rig;
  rig.platform.joystickPresent = true;
  rig.program.Start(1, "/games/test", "");
  rig.program.SetReplay(&replay);
  rig.platform.position = {0, 50, 1};  // pushed left, button 1 held
  for (int tick = 0; tick < 3; ++tick) {
    SCOPED_TRACE(tick);
    rig.program.Tick();
    EXPECT_EQ(rig.shell.input.left, tick >= 2);
    EXPECT_EQ(rig.shell.input.fire, tick >= 2);
  }
}

// The quota starts at 0, so a cue played before any tick is dropped. During a tick the game asks
// for five cues; four play and the fifth finds the quota at 0.
TEST(SoundCues, QuotaOfFourPerTickAndNothingBeforeTheFirstTick) {
  Rig rig;
  rig.shell.PlayCue(0);
  EXPECT_TRUE(rig.platform.played.empty()) << "the quota is 0 before the first tick";
  rig.game.cuesToPlay = {0, 1, 2, 0, 1};
  rig.Tick(0);
  ASSERT_EQ(rig.platform.played.size(), 4u);
  // Cue 0 names A.WAV in the folder of the program path "/games/test", that is "/games/"; the
  // fourth request asks for cue 0 again.
  EXPECT_EQ(rig.platform.played[0], "/games/A.WAV");
  EXPECT_EQ(rig.platform.played[3], "/games/A.WAV");
  EXPECT_EQ(rig.shell.sound.quota(), 0);
}

// A table of three cues, so index 7 lies outside it.
TEST(SoundCues, SoundOffKeepsTheQuotaAndAnOutOfTableCueSpendsIt) {
  SoundCues cues(testing::kTestCues, 3);
  cues.SetProgramDir("/d/");
  cues.RestoreQuota();
  // With sound off, a request gives nothing and leaves the quota at the 4 that RestoreQuota set.
  cues.Toggle();
  EXPECT_EQ(cues.Request(0), nullptr);
  EXPECT_EQ(cues.quota(), 4);
  cues.Toggle();
  // With sound back on, an index outside the table still gives nothing but spends one of the
  // quota, leaving 3.
  EXPECT_EQ(cues.Request(7), nullptr);
  EXPECT_EQ(cues.quota(), 3);
  ASSERT_NE(cues.Request(2), nullptr);
  // A cue's path is the program folder followed by the file name from the table.
  EXPECT_EQ(*cues.Request(2), "/d/C.WAV");
}

// With the default naming, ".sav" is appended to the program path. ProgramExtension replaces a
// final ".exe" and leaves a dot in a folder name alone. ProgramDirOf keeps the trailing slash.
TEST(SavePath, PerGameNaming) {
  GameProfile vormel = testing::TestProfile();
  vormel.id = "vormel";
  GameProfile dinkett = vormel;
  dinkett.id = "dinkett";
  dinkett.saveNaming = SaveNaming::ProgramExtension;
  EXPECT_EQ(SavePathFor(vormel, "/opt/games/vormel"), "/opt/games/vormel.sav");
  EXPECT_EQ(SavePathFor(dinkett, "/opt/games/dinkett"), "/opt/games/dinkett.sav");
  EXPECT_EQ(SavePathFor(dinkett, "/opt/games/dinkett.exe"), "/opt/games/dinkett.sav");
  EXPECT_EQ(SavePathFor(dinkett, "/opt/my.games/dinkett"), "/opt/my.games/dinkett.sav");
  EXPECT_EQ(ProgramDirOf("/opt/games/vormel"), "/opt/games/");

  // An installed copy keeps its save in the user's data folder.
  EXPECT_EQ(UserDataSavePath(vormel, "/usr/lib/vormel/vormel", "/x/data"), "/x/data/vormel/vormel.sav");
  EXPECT_EQ(UserDataSavePath(dinkett, "/usr/lib/dinkett/dinkett.exe", "/home/p/.local/share"),
            "/home/p/.local/share/dinkett/dinkett.sav");
  EXPECT_EQ(UserDataSavePath(vormel, "/usr/lib/vormel/vormel", ""), "");
}

// Each case states whether /opt/games/ is writable, which user data folder exists, the path
// expected, the one folder expected to be made, and the message expected.
TEST(SavePath, BesideTheProgramUnlessItsFolderIsReadOnly) {
  GameProfile vormel = testing::TestProfile();
  vormel.id = "vormel";
  struct Case {
    const char* name;
    bool folderWritable;
    const char* userDataFolder;
    const char* expected;
    const char* madeFolder;  // "": none made
    const char* problem;     // said once at the start; "": none
  } cases[] = {
      {"a writable folder", true, "/home/p/.local/share", "/opt/games/vormel.sav", "", ""},
      {"a read-only folder", false, "/home/p/.local/share", "/home/p/.local/share/vormel/vormel.sav",
       "/home/p/.local/share/vormel/", ""},
      {"read-only, and no user data folder", false, "", "", "",
       "no progress will be saved: /opt/games/ cannot be written, and there is no user data folder ($XDG_DATA_HOME "
       "or $HOME)"},
      {"read-only, and a data folder that cannot be written", false, "/ro", "", "/ro/vormel/",
       "no progress will be saved: /opt/games/ cannot be written, nor can /ro/vormel/ be made or written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySystem system;
    system.userDataFolder = c.userDataFolder;
    if (!c.folderWritable) system.readOnlyFolders.insert("/opt/games/");
    // "/ro/vormel/" is always read-only, but only the last case, whose data folder is "/ro", ever
    // reaches it.
    system.readOnlyFolders.insert("/ro/vormel/");
    std::string problem;
    // The problem is reported through the pointer, and stays "" when the save path beside the
    // program works.
    EXPECT_EQ(ChooseSavePath(vormel, system, "/opt/games/vormel", &problem), c.expected);
    // system.folders lists the folders made. In the last case it holds "/ro/vormel/" even though
    // no save path comes of it.
    EXPECT_EQ(system.folders, *c.madeFolder ? std::set<std::string>{c.madeFolder} : std::set<std::string>{});
    EXPECT_EQ(problem, c.problem);
  }
}

}  // namespace
}  // namespace shell
