#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <thread>
#include <vector>

#include "shell/qt/tick_timer.h"

namespace shell::qt {
namespace {

using Clock = TickTimer::Clock;
using std::chrono::milliseconds;

struct Tick {
  Clock::time_point at, due;
};

// Runs the event loop until count ticks came (or two seconds passed); each
// tick's handler is given its index.
template <typename Handler>
std::vector<Tick> Collect(TickTimer& timer, std::size_t count, Handler handler) {
  std::vector<Tick> ticks;
  auto connection = QObject::connect(&timer, &TickTimer::timeout, [&] {
    ticks.push_back({Clock::now(), timer.dueTime()});
    handler(ticks.size() - 1);
  });
  QElapsedTimer guard;
  guard.start();
  while (ticks.size() < count && guard.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  QObject::disconnect(connection);
  return ticks;
}

std::vector<Tick> Collect(TickTimer& timer, std::size_t count) {
  return Collect(timer, count, [](std::size_t) {});
}

// The next deadline is the last one plus the interval, unless the last tick
// came more than an interval late (a loaded machine), which re-bases it later.
void ExpectNextDue(const Tick& last, const Tick& next, Clock::duration interval) {
  if (last.at - last.due <= interval)
    EXPECT_EQ(next.due - last.due, interval);
  else
    EXPECT_GT(next.due - last.due, interval);
}

TEST(TickTimer, TicksFollowTheDeadlineScheduleNeverEarly) {
  TickTimer timer;
  timer.setInterval(3);
  const auto start = Clock::now();
  timer.start();
  timer.start();  // enabling a running timer does not restart its schedule
  // Enough ticks for the timer to learn its lead and arm early.
  auto ticks = Collect(timer, 40);
  ASSERT_GE(ticks.size(), 40u);
  for (std::size_t k = 0; k < ticks.size(); ++k) {
    EXPECT_GE(ticks[k].at, ticks[k].due) << "tick " << k;
    EXPECT_GE(ticks[k].due - start, milliseconds(3 * (k + 1))) << "tick " << k;
    if (k > 0) {
      SCOPED_TRACE(k);
      ExpectNextDue(ticks[k - 1], ticks[k], milliseconds(3));
    }
  }
  EXPECT_GT(timer.lead(), Clock::duration::zero());
  EXPECT_LE(timer.lead(), TickTimer::kMaxLead);
  timer.stop();
  EXPECT_FALSE(timer.isActive());
}

TEST(TickTimer, AStallIsNotMadeUpWithABurst) {
  TickTimer timer;
  timer.setInterval(5);
  timer.start();
  Clock::time_point stallEnd;
  auto ticks = Collect(timer, 4, [&](std::size_t k) {
    if (k != 0) return;
    std::this_thread::sleep_for(milliseconds(30));
    stallEnd = Clock::now();
  });
  ASSERT_GE(ticks.size(), 4u);
  // The tick the stall delayed comes at once; the schedule starts again from it.
  ExpectNextDue(ticks[0], ticks[1], milliseconds(5));
  EXPECT_GE(ticks[2].due, stallEnd + milliseconds(5));
  ExpectNextDue(ticks[2], ticks[3], milliseconds(5));
}

TEST(TickTimer, TicksThatOverrunLeaveOtherEventsTheirTurn) {
  TickTimer timer;
  timer.setInterval(2);
  timer.start();
  bool delivered = false;
  std::size_t deliveredBy = 0;
  auto ticks = Collect(timer, 8, [&](std::size_t k) {
    std::this_thread::sleep_for(milliseconds(4));  // every tick overruns
    if (k == 0)
      QMetaObject::invokeMethod(
          &timer, [&] { delivered = true; }, Qt::QueuedConnection);
    if (delivered && deliveredBy == 0) deliveredBy = k;
  });
  ASSERT_GE(ticks.size(), 8u);  // one pass of the loop may deliver several
  EXPECT_TRUE(delivered);
  EXPECT_LE(deliveredBy, 2u);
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
