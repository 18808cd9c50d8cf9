// RunWindowed as a program's main runs it, each run with its own
// application: an error the program cannot go on after is shown in a box,
// and the program ends with a failure status; so does a file the options
// asked for that cannot be written; an end signal closes it as a close does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "shell/core/memory_system.h"
#include "shell/core/tests/fake_game.h"
#include "shell/posix/end_signals.h"
#include "shell/posix/posix_system.h"
#include "shell/qt/main_window.h"

namespace shell::qt {
namespace {

using shell::testing::FakeGame;

struct Seen {
  std::string box;  // the text of the box shown, answered with Ok
  bool gaveUp = false;
};
Seen seen;

// Answers the first message box; if none comes, closes the program after a
// while so a run that went on cannot hang the test.
void WatchForABox() {
  auto* timer = new QTimer(QCoreApplication::instance());  // ends with the application
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [polls = 0]() mutable {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen.box = box->text().toStdString();
      box->accept();
    } else if (++polls == 300) {
      seen.gaveUp = true;
      QApplication::closeAllWindows();
    }
  });
  timer->start();
}

struct FailingStart : FakeGame {
  using FakeGame::FakeGame;
  void LoadProgress(const SaveFile&) override { throw std::runtime_error("the save fell apart"); }
};

TEST(RunWindowed, AFatalErrorIsShownAndEndsWithAFailureStatus) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  struct Case {
    const char* name;
    GameFactory makeGame;
    const char* says;
  } cases[] = {
      {"the game cannot be made",
       [](Shell&) -> std::unique_ptr<Game> {
         WatchForABox();
         throw std::runtime_error("no game today");
       },
       "no game today"},
      {"the game cannot start",
       [](Shell& shell) -> std::unique_ptr<Game> {
         WatchForABox();
         return std::make_unique<FailingStart>(shell);
       },
       "the save fell apart"},
      {"an error escapes the message loop",
       [](Shell& shell) -> std::unique_ptr<Game> {
         WatchForABox();
         QTimer::singleShot(50, [] { throw std::runtime_error("lost in the loop"); });
         return std::make_unique<FakeGame>(shell);
       },
       "lost in the loop"},
  };
  const GameProfile profile = shell::testing::TestProfile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen = {};
    MemorySystem system;
    static char name[] = "run_windowed_test";
    static char* argv[] = {name, nullptr};
    const int status = RunWindowed(1, argv, RunOptions{}, profile, system, c.makeGame, nullptr);
    EXPECT_EQ(seen.box, c.says);
    EXPECT_FALSE(seen.gaveUp);
    EXPECT_EQ(status, 1);
  }
}

namespace fs = std::filesystem;

// Its save record's first byte is its step count, so the save shows when it
// was written; at its fifth step the program is sent endSignal.
struct SignalledGame : FakeGame {
  using FakeGame::FakeGame;
  static inline int endSignal = 0;
  void Step() override {
    FakeGame::Step();
    record[0] = std::uint8_t(steps);
    if (steps == 5) ::kill(::getpid(), endSignal);
  }
};

// A scratch folder that the test's own child process finds too: the child
// runs the test again from its start.
fs::path SharedScratch(const char* variable) {
  if (const char* given = std::getenv(variable)) return given;
  const fs::path made = fs::temp_directory_path() / ("run-windowed-" + std::to_string(::getpid()));
  fs::create_directories(made);
  setenv(variable, made.c_str(), 1);
  return made;
}

// The program as its main runs it, with the signals taken first.
int RunUntilSignalled(int endSignal, const RunOptions& options) {
  posix::CatchEndSignals();
  SignalledGame::endSignal = endSignal;
  posix::PosixSystem system;
  static char name[] = "run_windowed_test";
  static char* argv[] = {name, nullptr};
  return RunWindowed(1, argv, options, shell::testing::TestProfile(), system, &MakeGame<SignalledGame>, nullptr);
}

TEST(RunWindowed, AnEndSignalWritesTheSaveAndTheRecordingAndEndsWithStatusZero) {
  // Each run in a fresh process of its own, where the signal is the first.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const fs::path dir = SharedScratch("RUN_WINDOWED_SIGNAL_DIR");
  for (int endSignal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(::strsignal(endSignal));
    RunOptions options;
    options.saveFilePath = (dir / ("game" + std::to_string(endSignal) + ".sav")).string();
    options.recordPath = (dir / ("run" + std::to_string(endSignal) + ".txt")).string();
    EXPECT_EXIT(std::_Exit(RunUntilSignalled(endSignal, options)), ::testing::ExitedWithCode(0), "");
    std::ifstream saveFile(options.saveFilePath, std::ios::binary);
    const std::vector<std::uint8_t> save{std::istreambuf_iterator<char>(saveFile), {}};
    ASSERT_EQ(save.size(), 4u);
    EXPECT_GE(save[0], 5) << "saved after the signal";
    std::ifstream recordFile(options.recordPath);
    const std::string recorded{std::istreambuf_iterator<char>(recordFile), {}};
    Replay replay;
    std::string error;
    ASSERT_TRUE(ParseReplay(recorded, replay, error)) << error;
    std::uint32_t ticks = 0;
    for (const ReplayRun& run : replay.runs) ticks += run.ticks;
    EXPECT_EQ(ticks, save[0]) << "the recording holds every tick up to the same close";
  }
  fs::remove_all(dir);
}

TEST(RunWindowed, AnOutputThatCannotBeWrittenIsNamedAndEndsWithStatusOne) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const fs::path dir = fs::temp_directory_path() / ("run-windowed-out-" + std::to_string(::getpid()));
  fs::create_directories(dir / "folder");
  const std::string folder = (dir / "folder").string();
  struct Case {
    const char* name;
    void (*aim)(RunOptions& options, const std::string& at);
    std::string says;
  } cases[] = {
      {"--record", [](RunOptions& o, const std::string& at) { o.recordPath = at; },
       "test: cannot write the record file '" + folder + "': it is a folder\n"},
      {"--screenshot", [](RunOptions& o, const std::string& at) { o.screenshotPath = at; },
       "test: cannot write the screenshot '" + folder + "': it is a folder\n"},
      {"--tick-log", [](RunOptions& o, const std::string& at) { o.tickLogPath = at; },
       "test: cannot write the tick log '" + folder + "': it is a folder\n"},
  };
  const GameProfile profile = shell::testing::TestProfile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    c.aim(options, folder);
    posix::PosixSystem disk;
    static char name[] = "run_windowed_test";
    static char* argv[] = {name, nullptr};
    const GameFactory closeSoon = [](Shell& shell) -> std::unique_ptr<Game> {
      QTimer::singleShot(200, [] { QApplication::closeAllWindows(); });
      return std::make_unique<FakeGame>(shell);
    };
    ::testing::internal::CaptureStderr();
    const int status = RunWindowed(1, argv, options, profile, disk, closeSoon, nullptr);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(folder));
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace shell::qt
