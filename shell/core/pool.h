#pragma once
// Fixed pools of slots for the things that come and go during play. A slot
// is free while its first field is 0; a new thing takes the lowest free slot,
// and a full pool drops the request without a word. Freeing a slot only
// zeroes that field: the others keep what they held, and some rules read
// them again when the slot is next taken.
//
// A slot type names its first field for these helpers:
//   struct Popup {
//     std::uint8_t life;  // 0: free
//     int x, y, value;
//     static constexpr auto kFirstField = &Popup::life;
//   };
#include <array>
#include <cstddef>
#include <type_traits>

namespace shell {

template <typename Slot>
constexpr bool Taken(const Slot& slot) {
#if defined(__cpp_lib_is_pointer_interconvertible)
  static_assert(std::is_pointer_interconvertible_with_class(Slot::kFirstField), "kFirstField names the first field");
#endif
  return slot.*Slot::kFirstField != 0;
}

template <typename Slot>
constexpr void Free(Slot& slot) {
  slot.*Slot::kFirstField = 0;
}

// The lowest free slot, or nullptr when every slot is taken.
template <typename Slot, std::size_t N>
constexpr Slot* FirstFree(std::array<Slot, N>& pool) {
  for (Slot& slot : pool)
    if (!Taken(slot)) return &slot;
  return nullptr;
}

template <typename Slot, std::size_t N>
constexpr void FreeAll(std::array<Slot, N>& pool) {
  for (Slot& slot : pool) Free(slot);
}

// The taken slots in slot order, for a range-for. Each slot is looked at
// when the loop reaches it, so a slot freed by an earlier one's step is
// passed over, and one taken further on is visited.
template <typename Slot>
class TakenRange {
 public:
  class Iterator {
   public:
    constexpr Iterator(Slot* at, Slot* end) : at_(at), end_(end) { SkipFree(); }
    constexpr Slot& operator*() const { return *at_; }
    constexpr Iterator& operator++() {
      ++at_;
      SkipFree();
      return *this;
    }
    constexpr bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    constexpr void SkipFree() {
      while (at_ != end_ && !Taken(*at_)) ++at_;
    }
    Slot* at_;
    Slot* end_;
  };

  constexpr TakenRange(Slot* first, Slot* end) : first_(first), end_(end) {}
  constexpr Iterator begin() const { return Iterator(first_, end_); }
  constexpr Iterator end() const { return Iterator(end_, end_); }

 private:
  Slot* first_;
  Slot* end_;
};

template <typename Slot, std::size_t N>
constexpr TakenRange<Slot> TakenSlots(std::array<Slot, N>& pool) {
  return TakenRange<Slot>(pool.data(), pool.data() + N);
}

template <typename Slot, std::size_t N>
constexpr TakenRange<const Slot> TakenSlots(const std::array<Slot, N>& pool) {
  return TakenRange<const Slot>(pool.data(), pool.data() + N);
}

}  // namespace shell
