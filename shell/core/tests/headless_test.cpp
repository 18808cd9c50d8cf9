#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dump_json.h"
#include "fake_game.h"
#include "shell/core/headless.h"
#include "shell/posix/posix_system.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// Its record is "steps N", the steps it has run.
class SavingGame : public testing::FakeGame {
 public:
  using FakeGame::FakeGame;
  std::size_t SaveRecordSize() const override { return 7; }
  void SaveProgress(std::span<std::uint8_t> out) override {
    const std::string text = "steps " + std::to_string(steps % 10);
    std::copy(text.begin(), text.end(), out.begin());
  }
};

const GameProfile kProfile = testing::TestProfile();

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

int RunProgram(std::vector<const char*> argv) {
  static bool windowedCalled;
  windowedCalled = false;
  posix::PosixSystem system;
  int status = ProgramMain(
      int(argv.size()), const_cast<char**>(argv.data()), kProfile, &MakeGame<SavingGame>,
      [](int, char**, const RunOptions&, System&) {
        windowedCalled = true;
        return 0;
      },
      system);
  EXPECT_FALSE(windowedCalled && status != 0);
  return status;
}

TEST(Headless, EscapeEndsTheRunAfterItsTickAndWritesTheSaveFile) {
  Files files;
  std::string replay = files.Write("r.txt", "2 -\n1 space\n1 esc\n5 right\n");
  std::string save = files.Path("game.sav");
  ::testing::internal::CaptureStdout();
  int status = RunProgram({"test", "--headless", "--seed", "7", "--replay", replay.c_str(), "--save-file", save.c_str(),
                           "--dump", "--record", files.Path("out.txt").c_str()});
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "{\"game\":\"test\",\"tick\":4,\"state\":1}\n");
  // Saved when Escape closed, before the rest of that tick ran.
  EXPECT_EQ(Slurp(save), "steps 3");
  EXPECT_EQ(Slurp(files.Path("out.txt")), "2 -\n1 space\n1 esc\n");
}

TEST(Headless, TicksOutlastTheReplayAndNoSaveFileIsTouchedWithoutTheOption) {
  Files files;
  std::string replay = files.Write("r.txt", "1 -\n");
  ::testing::internal::CaptureStdout();
  int status = RunProgram({"test", "--headless", "--replay", replay.c_str(), "--ticks", "40", "--dump", "--screenshot",
                           files.Path("s.png").c_str()});
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  // Fire was never pressed: still on the title.
  EXPECT_EQ(testing::ReadDump(out), testing::Json::parse(R"({"game": "test", "tick": 40, "state": 0})")) << out;
  EXPECT_EQ(Slurp(files.Path("s.png")).substr(1, 3), "PNG");
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(files.dir)) ++entries;
  EXPECT_EQ(entries, 2) << "the replay and the screenshot only";
}

TEST(Headless, ASaveThatCannotBeWrittenFailsTheRunButTheOutputsStillCome) {
  Files files;
  std::string replay = files.Write("r.txt", "3 right\n");
  fs::create_directory(files.dir / "folder.sav");
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  int status = RunProgram(
      {"test", "--headless", "--replay", replay.c_str(), "--save-file", files.Path("folder.sav").c_str(), "--dump"});
  std::string out = ::testing::internal::GetCapturedStdout();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("test: cannot write the save file '" + files.Path("folder.sav") + "': cannot replace a folder"),
            std::string::npos)
      << err;
  EXPECT_EQ(out, "{\"game\":\"test\",\"tick\":3,\"state\":0}\n");
  EXPECT_TRUE(fs::is_directory(files.dir / "folder.sav"));
}

TEST(Headless, BadOptionsAndReplaysExitWithStatusTwo) {
  Files files;
  std::string bad = files.Write("bad.txt", "1 -\n3 left hop\n");
  EXPECT_EQ(RunProgram({"test", "--headless", "--replay", bad.c_str()}), 2);
  EXPECT_EQ(RunProgram({"test", "--replay", bad.c_str()}), 2) << "refused before a window opens";
  EXPECT_EQ(RunProgram({"test", "--headless", "--replay", files.Path("missing.txt").c_str()}), 2);
  EXPECT_EQ(RunProgram({"test", "--frobnicate"}), 2);
  EXPECT_EQ(RunProgram({"test", "--seed", "-1"}), 2);
}

}  // namespace
}  // namespace shell
