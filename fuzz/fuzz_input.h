#pragma once
// Reads a fuzz input as a stream of small fields. Past the end every field
// reads as zero, so any input, however short, is a whole case.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/core/input.h"

namespace fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return at_ >= size_; }
  std::size_t left() const { return empty() ? 0 : size_ - at_; }
  const std::uint8_t* rest() const { return data_ + at_; }
  void Skip(std::size_t count) { at_ = count >= left() ? size_ : at_ + count; }

  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint16_t Word() { return std::uint16_t(Byte() | Byte() << 8); }
  std::int32_t Int32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(Byte()) << (8 * i);
    return std::int32_t(value);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Keys held for a run of ticks, with the menu items a player may click
// between two ticks.
struct HeldRun {
  int ticks;
  shell::KeySet keys;
  bool reset, suicide, sound;
};

inline HeldRun ReadHeldRun(FuzzInput& in) {
  const int ticks = in.Byte() + 1;
  const std::uint16_t bits = in.Word();
  return {ticks, shell::KeySet(bits & ((1u << shell::kKeyCount) - 1)), (bits & 0x400) != 0, (bits & 0x800) != 0,
          (bits & 0x1000) != 0};
}

// A broken promise of the code under test. By default it says what and
// stops, so the fuzzer sees a crash; the regression test sets a handler that
// records it as a test failure instead.
using CheckFailureHandler = void (*)(const char* what);
void SetCheckFailureHandler(CheckFailureHandler handler);
void CheckFailed(const char* what);

inline void Require(bool holds, const char* what) {
  if (!holds) CheckFailed(what);
}

// A file of this process's own in /dev/shm (or /tmp), for the readers that
// take a path.
std::string ScratchPath(const char* name);
void WriteScratch(const std::string& path, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
