#pragma once
// The three games' save records: Vormel's 6 scrambled bytes with their
// consistency test, Dinkett's 12 and Lurigo's 8 raw little-endian bytes.
#include <array>
#include <cstdint>
#include <string>

namespace shell {

struct VormelProgress {
  std::int32_t highScore = 0;
  std::int8_t levelReached = 0;
  std::int8_t continuesLeft = 5;
};

using VormelRecord = std::array<std::uint8_t, 6>;

VormelRecord EncodeSaveRecord(const VormelProgress& progress);
// False when the record's two copies disagree; progress is then unchanged.
bool DecodeSaveRecord(const VormelRecord& record, VormelProgress& progress);

// Defaults first, then the file if it is there and passes the test. Missing
// bytes of a short file count as 0.
void LoadProgress(const std::string& savePath, VormelProgress& progress);
bool SaveProgress(const std::string& savePath, const VormelProgress& progress);

// Dinkett and Lurigo keep their record as raw bytes, so reserved bytes are
// written back exactly as they were read.
template <std::size_t N>
struct RawSaveRecord {
  std::array<std::uint8_t, N> bytes{};

  std::int32_t highScore() const { return Get32(0); }
  void setHighScore(std::int32_t value) { Put32(0, value); }
  std::int32_t Get32(std::size_t at) const {
    return std::int32_t(std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
                        std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24);
  }
  void Put32(std::size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = std::uint8_t(std::uint32_t(value) >> (8 * i));
  }
};

struct DinkettRecord : RawSaveRecord<12> {
  std::int8_t levelReached() const { return std::int8_t(bytes[8]); }
  void setLevelReached(std::int8_t value) { bytes[8] = std::uint8_t(value); }
};
using LurigoRecord = RawSaveRecord<8>;

void LoadProgress(const std::string& savePath, DinkettRecord& record);
void LoadProgress(const std::string& savePath, LurigoRecord& record);
bool SaveProgress(const std::string& savePath, const DinkettRecord& record);
bool SaveProgress(const std::string& savePath, const LurigoRecord& record);

}  // namespace shell
