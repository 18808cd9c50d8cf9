#pragma once
// The editor's undo and redo: each step keeps only the bytes of the floor
// set it changed (where, before, after), never a copy of the set, so a
// paint costs four bytes and the whole history stays small.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace shell::editor {

struct CellChange {
  std::uint16_t offset;  // into the floor set
  std::uint8_t before;
  std::uint8_t after;
};

using UndoStep = std::vector<CellChange>;

class UndoHistory {
 public:
  // Oldest steps are forgotten beyond this many; at worst (every step a
  // whole-set Open) that is kSteps * setBytes * 4 bytes.
  static constexpr int kSteps = 256;

  // setBytes may not exceed 65536: offsets are 16 bits.
  explicit UndoHistory(std::size_t setBytes);

  // Forgets every step; the set as it is now counts as saved.
  void Reset();

  // Notes that the byte at offset went from before to after. Changes go into
  // the open step, which the first one opens and EndStep closes; a byte
  // changed twice in one step is kept once, with its first before.
  void Record(std::size_t offset, std::uint8_t before, std::uint8_t after);
  void EndStep();

  // Writes the last step's before bytes (or the next step's after bytes)
  // into set and returns that step, or null when there is none. An open
  // step is closed first.
  const UndoStep* Undo(std::uint8_t* set);
  const UndoStep* Redo(std::uint8_t* set);

  // The set as it is now is what a file holds.
  void MarkSaved();
  // Whether the set differs from the last state marked saved, through any
  // mix of changes, undos and redos.
  bool modified() const { return position_ != savedPosition_; }
  int undoSteps() const { return int(position_ - base_); }
  int redoSteps() const { return int(base_ + static_cast<long long>(steps_.size()) - position_); }

 private:
  static constexpr long long kNoPosition = -1;

  std::size_t setBytes_;
  std::deque<UndoStep> steps_;  // steps_[i] leads from position base_ + i to base_ + i + 1
  // Positions count steps from the last Reset: position_ is the one the set
  // is at, base_ the oldest one still reachable.
  long long base_ = 0;
  long long position_ = 0;
  long long savedPosition_ = 0;  // kNoPosition once that state cannot come back
  bool stepOpen_ = false;
  // Where each byte sits in the open step, or -1: finds a repeated byte in O(1).
  std::unique_ptr<int[]> openIndex_;
};

}  // namespace shell::editor
