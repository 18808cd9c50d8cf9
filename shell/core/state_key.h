#pragma once
// A solver's view of a game state: the values a game's field list marks
// Decides::Yes (shell/core/field_list.h), packed into bytes. Two states that
// pack alike go on alike, so a search keeps one of them. The packing can be
// unpacked onto a copy of the state it started from.
//
// Numbers are zigzag varints; the cells are written as the ones that differ
// from the start's; a pool as its taken slots. Lists end in a 0.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "shell/core/field_list.h"

namespace shell {

// 64-bit FNV-1a of a packing: a search that keeps states by this alone could
// only lose a state to a collision, and any run it finds is proved by
// replaying it.
inline std::uint64_t StateHash(std::string_view packed) {
  std::uint64_t h = 1469598103934665603ull;
  for (char c : packed) h = (h ^ std::uint8_t(c)) * 1099511628211ull;
  return h;
}

template <typename CellArray>
class StatePacker {
 public:
  // start: the cells the state began with, so a packing holds only changes.
  StatePacker(std::string& out, const CellArray& start) : out_(out), start_(start) {}

  template <typename T>
  void Field(const char*, const T& value, Decides decides) {
    if (decides == Decides::Yes) Put(static_cast<long long>(value));
  }
  template <std::size_t N>
  void Text(const char*, const char (&chars)[N], Decides decides) {
    if (decides != Decides::Yes) return;
    for (std::size_t i = 0; i < N && chars[i] != '\0'; ++i) Put(chars[i]);
    Put(0);
  }
  void Cells(const char*, const CellArray& cells, Decides decides) {
    if (decides != Decides::Yes) return;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i] == start_[i]) continue;
      Put(static_cast<long long>(i) + 1);
      Put(cells[i]);
    }
    Put(0);
  }
  template <typename Slot, std::size_t N, typename Taken, typename SlotFields>
  void Pool(const char*, const std::array<Slot, N>& pool, Decides decides, Taken taken, SlotFields slotFields) {
    if (decides != Decides::Yes) return;
    for (std::size_t i = 0; i < N; ++i) {
      if (!taken(pool[i])) continue;
      Put(static_cast<long long>(i) + 1);
      slotFields(pool[i], *this);
    }
    Put(0);
  }

 private:
  void Put(long long value) {
    auto zigzag = (static_cast<unsigned long long>(value) << 1) ^ static_cast<unsigned long long>(value >> 63);
    do {
      const unsigned char low = zigzag & 0x7F;
      zigzag >>= 7;
      out_.push_back(static_cast<char>(zigzag ? low | 0x80 : low));
    } while (zigzag);
  }

  std::string& out_;
  const CellArray& start_;
};

// Writes a packing back. The values not packed keep what they hold, so
// unpack onto a copy of the state the packing started from; a pool's slots
// not listed are freed (set to an empty slot).
class StateUnpacker {
 public:
  explicit StateUnpacker(std::string_view packed) : at_(packed.data()), end_(packed.data() + packed.size()) {}

  template <typename T>
  void Field(const char*, T& value, Decides decides) {
    if (decides != Decides::Yes) return;
    const long long read = Get();
    // A value worked out from others (const here) is packed but not written back.
    if constexpr (!std::is_const_v<T>) value = static_cast<T>(read);
  }
  template <std::size_t N>
  void Text(const char*, char (&chars)[N], Decides decides) {
    if (decides != Decides::Yes) return;
    std::size_t i = 0;
    for (long long c = Get(); c != 0; c = Get())
      if (i + 1 < N) chars[i++] = static_cast<char>(c);
    chars[i] = '\0';
  }
  template <typename Cell, std::size_t N>
  void Cells(const char*, std::array<Cell, N>& cells, Decides decides) {
    if (decides != Decides::Yes) return;
    for (long long at = Get(); at != 0; at = Get()) {
      const long long value = Get();
      if (at <= static_cast<long long>(N)) cells[std::size_t(at - 1)] = static_cast<Cell>(value);
    }
  }
  template <typename Slot, std::size_t N, typename Taken, typename SlotFields>
  void Pool(const char*, std::array<Slot, N>& pool, Decides decides, Taken, SlotFields slotFields) {
    if (decides != Decides::Yes) return;
    std::size_t next = 0;
    for (long long at = Get(); at != 0; at = Get()) {
      if (at > static_cast<long long>(N)) break;  // not our packing
      const std::size_t index = std::size_t(at - 1);
      while (next < index) pool[next++] = Slot{};
      slotFields(pool[index], *this);
      next = index + 1;
    }
    while (next < N) pool[next++] = Slot{};
  }

 private:
  // Past the end reads 0, which ends every list.
  long long Get() {
    unsigned long long zigzag = 0;
    for (int shift = 0; at_ < end_ && shift < 64; shift += 7) {
      const unsigned char byte = static_cast<unsigned char>(*at_++);
      zigzag |= static_cast<unsigned long long>(byte & 0x7F) << shift;
      if (!(byte & 0x80)) break;
    }
    return static_cast<long long>(zigzag >> 1) ^ -static_cast<long long>(zigzag & 1);
  }

  const char* at_;
  const char* end_;
};

}  // namespace shell
