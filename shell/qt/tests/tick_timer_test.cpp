#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <vector>

#include "shell/qt/tick_timer.h"

namespace shell::qt {
namespace {

using Clock = std::chrono::steady_clock;

// Runs the event loop until count ticks came (or two seconds passed).
std::vector<Clock::time_point> Collect(TickTimer& timer, std::size_t count) {
  std::vector<Clock::time_point> ticks;
  auto connection = QObject::connect(&timer, &TickTimer::timeout, [&] { ticks.push_back(Clock::now()); });
  QElapsedTimer guard;
  guard.start();
  while (ticks.size() < count && guard.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  QObject::disconnect(connection);
  return ticks;
}

TEST(TickTimer, TicksFollowTheDeadlineScheduleNeverEarly) {
  TickTimer timer;
  timer.setInterval(4);
  const auto start = Clock::now();
  timer.start();
  timer.start();  // enabling a running timer does not restart its schedule
  auto ticks = Collect(timer, 10);
  ASSERT_EQ(ticks.size(), 10u);
  for (std::size_t k = 0; k < ticks.size(); ++k)
    EXPECT_GE(ticks[k] - start, std::chrono::milliseconds(4 * (k + 1))) << "tick " << k;
  timer.stop();
  EXPECT_FALSE(timer.isActive());
}

TEST(TickTimer, StopsAndRestarts) {
  TickTimer timer;
  timer.setInterval(2);
  timer.start();
  ASSERT_EQ(Collect(timer, 2).size(), 2u);
  timer.stop();
  int after = 0;
  QObject::connect(&timer, &TickTimer::timeout, [&] { ++after; });
  QElapsedTimer wait;
  wait.start();
  while (wait.elapsed() < 20) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_EQ(after, 0);
  timer.setInterval(3);
  EXPECT_EQ(timer.interval(), 3);
  timer.start();
  EXPECT_EQ(Collect(timer, 1).size(), 1u);
}

}  // namespace
}  // namespace shell::qt
