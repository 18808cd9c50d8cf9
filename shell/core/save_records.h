#pragma once
// A save record kept as raw bytes (Dinkett's and Lurigo's): the game names
// the fields it reads and writes; every other byte is written back exactly
// as it was read. Each game's own layout lives in its core.
#include <algorithm>
#include <array>
#include <cstdint>

#include "shell/core/game.h"

namespace shell {

template <std::size_t N>
struct RawSaveRecord {
  std::array<std::uint8_t, N> bytes{};

  // A short file replaces only its own leading bytes; no test is made.
  void CopyFrom(const SaveFile& file) {
    if (file.found) std::copy_n(file.bytes.begin(), std::min(N, file.bytes.size()), bytes.begin());
  }
  void CopyTo(std::span<std::uint8_t> record) const {
    std::copy_n(bytes.begin(), std::min(N, record.size()), record.begin());
  }

  // Little-endian 32-bit fields.
  std::int32_t Get32(std::size_t at) const {
    return std::int32_t(std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
                        std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24);
  }
  void Put32(std::size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = std::uint8_t(std::uint32_t(value) >> (8 * i));
  }
};

}  // namespace shell
