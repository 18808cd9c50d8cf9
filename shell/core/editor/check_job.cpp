/*
 * Starts a single floor search on its own thread in the constructor. Callers poll done(), then
 * read result(), ticksSearched() and timeUsed(). The destructor cancels and joins, so destroying a
 * running job waits until the search sees the flag.
 */
#include "shell/core/editor/check_job.h"

#include <algorithm>

#include "shell/core/editor/editor_layout.h"

namespace shell::editor {

CheckJob::CheckJob(const FloorChecker& checker, const std::uint8_t* floors, int floorIndex, long long seconds)
    : floors_(floors, floors + std::size_t(checker.floorCount) * kFloorBytes),
      floorIndex_(floorIndex),
      seconds_(seconds),
      started_(std::chrono::steady_clock::now()),
      thread_([this, checker] { Run(checker); }) {}

CheckJob::~CheckJob() {
  Cancel();
  thread_.join();
}

double CheckJob::timeUsed() const {
  const double used = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  // For example, 3 seconds used of a 10-second limit gives 0.3. Time past the limit stays at 1.
  return std::clamp(used / double(seconds_), 0.0, 1.0);
}

void CheckJob::Run(const FloorChecker& checker) {
  SearchControl control;
  control.deadline = started_ + std::chrono::seconds(seconds_);
  control.cancel = &cancel_;
  control.ticksSearched = &ticks_;
  result_ = CheckFloor(checker, floors_.data(), floorIndex_, control);
  // A search that ended because of the cancel flag says so, whatever it found by then.
  if (control.Cancelled() && result_.verdict != FloorVerdict::Clearable) result_.verdict = FloorVerdict::Cancelled;
  // The release store pairs with the acquire load in done(), so a reader that sees true also sees
  // result_.
  done_.store(true, std::memory_order_release);
}

}  // namespace shell::editor
