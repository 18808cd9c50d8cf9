#pragma once
// Timer1: fires every interval on a deadline schedule. A plain repeating
// timer loses the time a late tick took, so the game would run slow on a busy
// machine; here each deadline is the previous one plus the interval, and the
// schedule is re-based only when it falls more than a whole interval behind.
// The deadline is kept to the nanosecond by a timerfd the event loop watches.
// Waking takes the machine a while, so the timer is armed that much early
// (the least wake-up delay of the last few ticks) and the rest is waited
// out: the tick lands on its deadline, not one wake-up delay after it.
#include <QObject>
#include <array>
#include <chrono>

class QSocketNotifier;

namespace shell::qt {

class TickTimer final : public QObject {
  Q_OBJECT
 public:
  using Clock = std::chrono::steady_clock;

  explicit TickTimer(QObject* parent = nullptr);
  ~TickTimer() override;

  int interval() const { return intervalMs_; }
  // Takes effect at once: the next tick is due one new interval after the last.
  void setInterval(int ms);
  bool isActive() const { return active_; }
  // Enabling a running timer changes nothing.
  void start();
  void stop();
  // While timeout() is delivered: the deadline this tick was due at.
  Clock::time_point dueTime() const { return due_; }
  // How early the timer is armed before each deadline.
  Clock::duration lead() const { return lead_; }
  static constexpr Clock::duration kMaxLead = std::chrono::microseconds(250);

 signals:
  void timeout();

 private:
  void Schedule();
  void Fire();
  void LearnWakeDelay(Clock::duration delay);

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  int intervalMs_ = 50;
  bool active_ = false;
  Clock::time_point deadline_;
  Clock::time_point armedFor_;
  Clock::time_point due_;
  Clock::duration lead_{};
  std::array<Clock::duration, 16> wakeDelays_{};  // zeros: no lead until they are all measured
  std::size_t nextWakeDelay_ = 0;
};

}  // namespace shell::qt
