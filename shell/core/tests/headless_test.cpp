/*
 * Tests of the program run without a window, through ProgramMain on the real POSIX system or
 * through RunHeadless on an in-memory one. Each test writes a replay into a scratch folder, runs
 * the entry with options, and checks the exit status, the dump on standard output, the message on
 * standard error and the files left behind. A finished run ends with 0, and with 1 when an output
 * cannot be written, though the other outputs still come. Refused options and replays end with 2,
 * before any window.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "dump_json.h"
#include "fake_game.h"
#include "shell/core/headless.h"
#include "shell/core/memory_system.h"
#include "shell/core/replay_file.h"
#include "shell/posix/posix_system.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// Its record is "steps N", the steps it has run.
class SavingGame : public testing::FakeGame {
 public:
  using FakeGame::FakeGame;
  // Seven bytes: "steps " and one digit; steps % 10 keeps it to one digit, so 13 steps write
  // "steps 3".
  std::size_t SaveRecordSize() const override { return 7; }
  void SaveProgress(std::span<std::uint8_t> out) override {
    const std::string text = "steps " + std::to_string(steps % 10);
    std::copy(text.begin(), text.end(), out.begin());
  }
};

const GameProfile kProfile = testing::TestProfile();

// A scratch folder under the temporary folder, named after the process id; it is removed with
// everything in it when the test ends.
struct Files {
  Files() : dir(fs::temp_directory_path() / ("headless-" + std::to_string(::getpid()))) { fs::create_directories(dir); }
  ~Files() { fs::remove_all(dir); }
  std::string Write(const char* name, const char* text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  std::string Path(const char* name) { return (dir / name).string(); }
  fs::path dir;
};

std::string Slurp(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// windowedCalled is static so that the lambda, which captures nothing, can still set it.
int RunProgram(std::vector<const char*> argv) {
  static bool windowedCalled;
  windowedCalled = false;
  posix::PosixSystem system;
  int status = ProgramMain(
      int(argv.size()), const_cast<char**>(argv.data()), kProfile, &MakeGame<SavingGame>,
      [](int, char**, const RunOptions&, const Replay&, System&) {
        windowedCalled = true;
        return 0;
      },
      system);
  // Fails when a window was asked for but the run did not end with 0, that is, when a refusal came
  // after the window.
  EXPECT_FALSE(windowedCalled && status != 0);
  return status;
}

TEST(Headless, EscapeEndsTheRunAfterItsTickAndWritesTheSaveFile) {
  Files files;
  // Ticks 1 and 2 hold nothing, tick 3 presses space so the game leaves the title (state 1), and
  // tick 4 presses Escape; the "5 right" line is never reached.
  std::string replay = files.Write("r.txt", "2 -\n1 space\n1 esc\n5 right\n");
  std::string save = files.Path("game.sav");
  ::testing::internal::CaptureStdout();
  int status = RunProgram({"test", "--headless", "--seed", "7", "--replay", replay.c_str(), "--save-file", save.c_str(),
                           "--dump", "--record", files.Path("out.txt").c_str()});
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  // Escape on tick 4 ends the run after that tick, so the dump reads tick 4.
  EXPECT_EQ(out, "{\"game\":\"test\",\"tick\":4,\"state\":1}\n");
  // Saved when Escape closed, before the rest of that tick ran.
  EXPECT_EQ(Slurp(save), "steps 3");
  // The record holds the lines that ran, up to the Escape, and never the unreached "5 right".
  EXPECT_EQ(Slurp(files.Path("out.txt")), "2 -\n1 space\n1 esc\n");
}

TEST(Headless, TicksOutlastTheReplayAndNoSaveFileIsTouchedWithoutTheOption) {
  Files files;
  std::string replay = files.Write("r.txt", "1 -\n");
  ::testing::internal::CaptureStdout();
  // One replay tick and --ticks 40: the run goes on with no keys held past the replay's end.
  int status = RunProgram({"test", "--headless", "--replay", replay.c_str(), "--ticks", "40", "--dump", "--screenshot",
                           files.Path("s.png").c_str()});
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  // Fire was never pressed: still on the title.
  EXPECT_EQ(testing::ReadDump(out), testing::Json::parse(R"({"game": "test", "tick": 40, "state": 0})")) << out;
  // Bytes 1 to 3 of a PNG signature are "PNG"; byte 0 is not text.
  EXPECT_EQ(Slurp(files.Path("s.png")).substr(1, 3), "PNG");
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(files.dir)) ++entries;
  // No save file appears, since --save-file was not given.
  EXPECT_EQ(entries, 2) << "the replay and the screenshot only";
}

TEST(Headless, ASaveThatCannotBeWrittenFailsTheRunButTheOutputsStillCome) {
  Files files;
  std::string replay = files.Write("r.txt", "3 right\n");
  // The save path is a folder, so the save can be neither read nor written.
  fs::create_directory(files.dir / "folder.sav");
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  int status = RunProgram(
      {"test", "--headless", "--replay", replay.c_str(), "--save-file", files.Path("folder.sav").c_str(), "--dump"});
  std::string out = ::testing::internal::GetCapturedStdout();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("test: left the save file '" + files.Path("folder.sav") +
                     "' as it is: it cannot be read (it is a folder)"),
            std::string::npos)
      << err;
  // The dump still comes after the failed save; the three ticks of right alone never fire, so the
  // state stays 0.
  EXPECT_EQ(out, "{\"game\":\"test\",\"tick\":3,\"state\":0}\n");
  EXPECT_TRUE(fs::is_directory(files.dir / "folder.sav"));
}

TEST(Headless, BadOptionsAndReplaysExitWithStatusTwo) {
  Files files;
  std::string bad = files.Write("bad.txt", "1 -\n3 left hop\n");
  EXPECT_EQ(RunProgram({"test", "--headless", "--replay", bad.c_str()}), 2);
  // Without --headless, the same replay is refused before a window, which the check in RunProgram
  // enforces.
  EXPECT_EQ(RunProgram({"test", "--replay", bad.c_str()}), 2) << "refused before a window opens";
  EXPECT_EQ(RunProgram({"test", "--headless", "--replay", files.Path("missing.txt").c_str()}), 2);
  EXPECT_EQ(RunProgram({"test", "--frobnicate"}), 2);
  EXPECT_EQ(RunProgram({"test", "--seed", "-1"}), 2);
}

TEST(Headless, ReplaysThatCannotBeReadAreRefusedWithStatusTwoAndSaySo) {
  Files files;
  fs::create_directory(files.dir / "folder.txt");
  ASSERT_EQ(::mkfifo(files.Path("pipe.txt").c_str(), 0600), 0);
  // Sparse, so the disk holds none of it.
  std::ofstream(files.Path("huge.txt")) << "1 -\n";
  // kReplayLimit plus one byte, one more than a replay may have.
  fs::resize_file(files.Path("huge.txt"), kReplayLimit + 1);
  // A NUL byte and a terminal escape inside a key; the message prints them as \x00 and \x1b so
  // nothing raw reaches the terminal.
  std::ofstream(files.Path("nul.txt"), std::ios::binary) << "1 -\n3 ri" << '\0' << "ght\x1b[2J\n";
  // 10 << 20 digits, that is 10 MiB of them; the message quotes only the first 40 and then "...".
  std::ofstream(files.Path("long.txt")) << std::string(10 << 20, '7') << " right\n";
  struct Case {
    const char* name;
    std::string path;
    std::string says;
  } cases[] = {
      {"a folder", files.Path("folder.txt"), "cannot read replay '" + files.Path("folder.txt") + "': it is a folder"},
      {"a named pipe, never waited on", files.Path("pipe.txt"),
       "cannot read replay '" + files.Path("pipe.txt") + "': it is a named pipe, not a regular file"},
      {"a device", "/dev/zero", "cannot read replay '/dev/zero': it is a device, not a regular file"},
      {"more than the limit", files.Path("huge.txt"),
       "cannot read replay '" + files.Path("huge.txt") + "': it is larger than the 64 MiB a replay may have"},
      {"NUL and escape bytes in a key", files.Path("nul.txt"),
       files.Path("nul.txt") + ": line 2: unknown key 'ri\\x00ght\\x1b[2J'"},
      {"a 10 MB count", files.Path("long.txt"),
       files.Path("long.txt") + ": line 1: expected a tick count, found '" + std::string(40, '7') + "'..."},
  };
  for (const Case& c : cases) {
    for (bool headless : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (headless ? ", headless" : ", windowed"));
      ::testing::internal::CaptureStderr();
      std::vector<const char*> argv = {"test", "--replay", c.path.c_str()};
      if (headless) argv.push_back("--headless");
      // Every unreadable replay is refused with 2, with and without a window, and standard error
      // holds just that one line.
      EXPECT_EQ(RunProgram(argv), 2);
      const std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(err, "test: " + c.says + "\n");
    }
  }
}

// Ends the run on its third step, as a signal between two ticks would.
class EndedGame : public SavingGame {
 public:
  using SavingGame::SavingGame;
  // Static because the game is made through MakeGame from the shell alone; the test sets it before
  // the run.
  static inline MemorySystem* system = nullptr;
  void Step() override {
    SavingGame::Step();
    // Set during tick 3, between it and tick 4, as a SIGTERM would arrive.
    if (steps == 3) system->endRequested = true;
  }
};

TEST(Headless, AnEndAskedForBetweenTicksClosesAsACloseDoes) {
  MemorySystem system;
  EndedGame::system = &system;
  const std::string replay = "10 right\n";
  system.files["/run/r.txt"].assign(replay.begin(), replay.end());
  RunOptions options;
  options.headless = true;
  options.replayPath = "/run/r.txt";
  options.recordPath = "/run/out.txt";
  options.saveFilePath = "/run/game.sav";
  options.screenshotPath = "/run/s.png";
  options.dump = true;
  ::testing::internal::CaptureStdout();
  // Runs RunHeadless directly on MemorySystem, so every file lives in system.files and no disk is
  // touched.
  const int status = RunHeadless(kProfile, &MakeGame<EndedGame>, options, system);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(testing::ReadDump(out)["tick"], 3) << "no tick ran after the one that asked";
  const auto text = [&](const char* path) {
    const std::vector<std::uint8_t>& bytes = system.files[path];
    return std::string(bytes.begin(), bytes.end());
  };
  // After ten ticks of right the end request stops the run at tick 3. The save, the record of
  // three ticks and the screenshot are each still written, and the status is 0.
  EXPECT_EQ(text("/run/game.sav"), "steps 3");
  EXPECT_EQ(text("/run/out.txt"), "3 right\n");
  EXPECT_EQ(text("/run/s.png").substr(1, 3), "PNG");
}

TEST(Headless, EveryOutputThatCannotBeWrittenIsNamedAndTheRunFails) {
  Files files;
  std::string replay = files.Write("r.txt", "3 right\n");
  fs::create_directory(files.dir / "folder");
  const std::string folder = files.Path("folder");
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // The record and the screenshot both point at the same folder.
  const int status = RunProgram({"test", "--headless", "--replay", replay.c_str(), "--record", folder.c_str(),
                                 "--screenshot", folder.c_str(), "--dump"});
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  // Both failures are named on one line, joined by "; ", rather than stopping at the first.
  EXPECT_EQ(err, "test: cannot write the record file '" + folder + "': it is a folder; cannot write the screenshot '" +
                     folder + "': it is a folder\n");
  EXPECT_EQ(out, "{\"game\":\"test\",\"tick\":3,\"state\":0}\n") << "the dump still comes";
}

}  // namespace
}  // namespace shell
