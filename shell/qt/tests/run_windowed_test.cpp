// RunWindowed as a program's main runs it, each run with its own
// application: an error the program cannot go on after is shown in a box,
// and the program ends with a failure status.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "shell/core/memory_system.h"
#include "shell/core/tests/fake_game.h"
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

}  // namespace
}  // namespace shell::qt
