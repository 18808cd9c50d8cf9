/*
 * Keeps a bounded list of undo steps for a floor set, each holding only the bytes it changed.
 * Record opens a step on the first real change and merges repeated changes to a byte through
 * openIndex_. EndStep closes the step and drops changes that ended where they began. Undo and Redo
 * close any open step and move position_ between base_ and base_ plus the step count.
 * savedPosition_ tracks the saved state, or kNoPosition once that state is cut off.
 */
#include "shell/core/editor/undo_history.h"

#include <algorithm>
#include <stdexcept>

namespace shell::editor {

namespace {

std::size_t CheckedSetBytes(std::size_t setBytes) {
  // The limit is 65536 because every offset must fit the 16-bit CellChange::offset, which holds at
  // most 65535.
  if (setBytes > 65536) throw std::invalid_argument("a floor set of more than 65536 bytes has no undo");
  return setBytes;
}

}  // namespace

UndoHistory::UndoHistory(std::size_t setBytes)
    : setBytes_(CheckedSetBytes(setBytes)), openIndex_(std::make_unique<int[]>(setBytes_)) {
  std::fill_n(openIndex_.get(), setBytes_, -1);
}

void UndoHistory::Reset() {
  steps_.clear();
  std::fill_n(openIndex_.get(), setBytes_, -1);
  stepOpen_ = false;
  base_ = 0;
  position_ = 0;
  savedPosition_ = 0;
}

void UndoHistory::Record(std::size_t offset, std::uint8_t before, std::uint8_t after) {
  if (offset >= setBytes_) return;
  if (!stepOpen_) {
    if (before == after) return;
    // A new change makes the undone steps unreachable, and a saved state among them.
    steps_.erase(steps_.begin() + (position_ - base_), steps_.end());
    if (savedPosition_ > position_) savedPosition_ = kNoPosition;
    steps_.emplace_back();
    ++position_;
    stepOpen_ = true;
    // The 257th step pushes out the oldest one. Take base_ 0 and position_ 257: base_ becomes 1,
    // so undo can go back to position 1 and no further.
    if (int(steps_.size()) > kSteps) {
      steps_.pop_front();
      ++base_;
      if (savedPosition_ < base_) savedPosition_ = kNoPosition;
    }
  }
  UndoStep& step = steps_.back();
  int& at = openIndex_[offset];
  // A byte already in the open step keeps its first before, and only its after moves. A byte met
  // for the first time is stored only if it actually changed.
  if (at >= 0) {
    step[std::size_t(at)].after = after;
  } else if (before != after) {
    at = int(step.size());
    step.push_back({std::uint16_t(offset), before, after});
  }
}

void UndoHistory::EndStep() {
  if (!stepOpen_) return;
  stepOpen_ = false;
  UndoStep& step = steps_.back();
  // Only this step's offsets are reset, so closing a step costs its size, not setBytes_. The next
  // step then starts with every entry at -1.
  for (const CellChange& change : step) openIndex_[change.offset] = -1;
  // A drag over a cell and back leaves it as it was: nothing to undo there.
  std::erase_if(step, [](const CellChange& change) { return change.before == change.after; });
  if (step.empty()) {
    steps_.pop_back();
    // The empty step was counted when it opened, so position_ goes back with it.
    --position_;
    return;
  }
  step.shrink_to_fit();
}

const UndoStep* UndoHistory::Undo(std::uint8_t* set) {
  EndStep();
  if (position_ == base_) return nullptr;
  --position_;
  const UndoStep& step = steps_[std::size_t(position_ - base_)];
  for (auto change = step.rbegin(); change != step.rend(); ++change) set[change->offset] = change->before;
  return &step;
}

const UndoStep* UndoHistory::Redo(std::uint8_t* set) {
  EndStep();
  if (redoSteps() == 0) return nullptr;
  const UndoStep& step = steps_[std::size_t(position_ - base_)];
  ++position_;
  for (const CellChange& change : step) set[change.offset] = change.after;
  return &step;
}

void UndoHistory::MarkSaved() {
  EndStep();
  savedPosition_ = position_;
}

}  // namespace shell::editor
