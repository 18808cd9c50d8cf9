#pragma once
// The editor's Check Floor without its window: the search of one floor on a
// thread of its own, over a copy of the floor set, so the editor stays
// responsive. The search has its own game, platform and shell; nothing of
// the editor's or the main window's is touched from the thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "shell/core/floor_check.h"

namespace shell::editor {

class CheckJob {
 public:
  // Copies floors (checker.floorCount floors) and starts the search of
  // floorIndex with a time limit of seconds.
  CheckJob(const FloorChecker& checker, const std::uint8_t* floors, int floorIndex, long long seconds);
  // Cancels a search still running and waits for its thread.
  ~CheckJob();
  CheckJob(const CheckJob&) = delete;
  CheckJob& operator=(const CheckJob&) = delete;

  // The search stops at its next tick; done() turns true soon after.
  void Cancel() { cancel_.store(true); }
  bool done() const { return done_.load(std::memory_order_acquire); }
  long long ticksSearched() const { return ticks_.load(std::memory_order_relaxed); }
  // The part of the time limit used so far, 0 to 1.
  double timeUsed() const;
  // Once done().
  const FloorCheck& result() const { return result_; }
  int floorIndex() const { return floorIndex_; }
  long long seconds() const { return seconds_; }

 private:
  void Run(const FloorChecker& checker);

  std::vector<std::uint8_t> floors_;
  int floorIndex_;
  long long seconds_;
  std::chrono::steady_clock::time_point started_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  std::atomic<long long> ticks_{0};
  FloorCheck result_;   // written by the thread before done_, read after
  std::thread thread_;  // last: started once everything above is ready
};

}  // namespace shell::editor
