/*
 * Turns VormelProgress into its 6-byte record and back, and merges a new record with the one
 * already saved. Encoding keeps the high score's low 16 bits, stores each of its bytes twice under
 * different xor and add masks, and copies the level and continues plainly. Decoding undoes the
 * masks and rejects the record when the copies differ.
 */
#include "vormel/core/save_record.h"

#include <algorithm>

namespace vormel {

VormelRecord EncodeSaveRecord(const VormelProgress& progress) {
  const std::uint8_t lo = std::uint8_t(progress.highScore);
  const std::uint8_t hi = std::uint8_t(progress.highScore >> 8);
  return {std::uint8_t((lo ^ 0x5A) + 23), std::uint8_t((hi ^ 0x33) + 9),       std::uint8_t((hi ^ 0x6C) + 9),
          std::uint8_t((lo ^ 0x41) + 23), std::uint8_t(progress.levelReached), std::uint8_t(progress.continuesLeft)};
}

bool DecodeSaveRecord(const VormelRecord& record, VormelProgress& progress) {
  const std::uint8_t d0 = std::uint8_t(record[0] - 23) ^ 0x5A;
  const std::uint8_t d1 = std::uint8_t(record[1] - 9) ^ 0x33;
  const std::uint8_t d2 = std::uint8_t(record[2] - 9) ^ 0x6C;
  const std::uint8_t d3 = std::uint8_t(record[3] - 23) ^ 0x41;
  // For example, a high score of 300 has lo 44 and hi 1; both copies decode back to 44 and 1, so
  // the check passes and 1 * 256 + 44 gives 300 again.
  if (d0 != d3 || d1 != d2) return false;
  progress.highScore = d1 * 256 + d0;
  progress.levelReached = std::int8_t(record[4]);
  progress.continuesLeft = std::int8_t(record[5]);
  return true;
}

void DecodeSaveFile(const shell::SaveFile& file, VormelProgress& progress) {
  progress = VormelProgress{};
  if (!file.found) return;
  VormelRecord record{};
  // A short or empty file leaves the zeroed tail of record, and a failed decode leaves the
  // defaults set above.
  std::copy_n(file.bytes.begin(), std::min(record.size(), file.bytes.size()), record.begin());
  DecodeSaveRecord(record, progress);
}

void KeepBetterProgress(std::span<std::uint8_t> record, const shell::SaveFile& saved) {
  VormelRecord theirBytes{};
  // A missing saved file leaves record as it was written.
  if (!saved.found) return;
  std::copy_n(saved.bytes.begin(), std::min(theirBytes.size(), saved.bytes.size()), theirBytes.begin());
  VormelProgress theirs, ours;
  VormelRecord ourBytes{};
  std::copy_n(record.begin(), std::min(ourBytes.size(), record.size()), ourBytes.begin());
  if (!DecodeSaveRecord(theirBytes, theirs) || !DecodeSaveRecord(ourBytes, ours)) return;
  ours.highScore = std::max(ours.highScore, theirs.highScore);
  ours.levelReached = std::max(ours.levelReached, theirs.levelReached);
  EncodeSaveFile(ours, record);
}

void EncodeSaveFile(const VormelProgress& progress, std::span<std::uint8_t> record) {
  const VormelRecord bytes = EncodeSaveRecord(progress);
  // A record span shorter than 6 takes only the leading bytes.
  std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());
}

}  // namespace vormel
