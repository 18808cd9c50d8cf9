#include "shell/qt/tick_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace shell::qt {

TickTimer::TickTimer(QObject* parent) : QObject(parent) {
  fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ < 0) throw std::runtime_error("cannot create the tick timer");
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TickTimer::Fire);
}

TickTimer::~TickTimer() {
  delete notifier_;
  ::close(fd_);
}

void TickTimer::setInterval(int ms) {
  if (ms < 1) ms = 1;
  if (active_) deadline_ += std::chrono::milliseconds(ms - intervalMs_);
  intervalMs_ = ms;
  if (active_) Schedule();
}

void TickTimer::start() {
  if (active_) return;
  active_ = true;
  deadline_ = Clock::now() + std::chrono::milliseconds(intervalMs_);
  Schedule();
}

void TickTimer::stop() {
  active_ = false;
  itimerspec off{};
  ::timerfd_settime(fd_, 0, &off, nullptr);
}

void TickTimer::Schedule() {
  armedFor_ = deadline_ - lead_;
  // steady_clock is CLOCK_MONOTONIC, the timerfd's clock.
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(armedFor_.time_since_epoch()).count();
  itimerspec at{};
  at.it_value.tv_sec = time_t(ns / 1000000000);
  at.it_value.tv_nsec = long(ns % 1000000000);
  if (at.it_value.tv_sec == 0 && at.it_value.tv_nsec == 0) at.it_value.tv_nsec = 1;  // zero would disarm
  ::timerfd_settime(fd_, TFD_TIMER_ABSTIME, &at, nullptr);
}

void TickTimer::Fire() {
  const auto woke = Clock::now();
  std::uint64_t expirations;
  ssize_t got;
  while ((got = ::read(fd_, &expirations, sizeof expirations)) < 0 && errno == EINTR) {
  }
  // Nothing to read: the timer was re-armed after the loop saw it ready.
  if (got != sizeof expirations || !active_) return;
  LearnWakeDelay(woke - armedFor_);
  while (Clock::now() < deadline_) {
    // at most the lead, since the timer expired at deadline_ - lead_
  }
  const auto interval = std::chrono::milliseconds(intervalMs_);
  const auto now = Clock::now();
  // A stall longer than a tick (a modal box, a suspended machine) is not
  // made up for with a burst of ticks.
  due_ = deadline_;
  deadline_ = now - deadline_ > interval ? now + interval : deadline_ + interval;
  emit timeout();
  if (active_) Schedule();
}

void TickTimer::LearnWakeDelay(Clock::duration delay) {
  wakeDelays_[nextWakeDelay_] = std::clamp(delay, Clock::duration::zero(), kMaxLead);
  nextWakeDelay_ = (nextWakeDelay_ + 1) % wakeDelays_.size();
  lead_ = *std::min_element(wakeDelays_.begin(), wakeDelays_.end());
}

}  // namespace shell::qt
