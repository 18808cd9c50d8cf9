/*
 * Reads and writes the games' save records. Vormel's progress is packed into six bytes, each byte
 * of its high score stored twice under different masks. Dinkett's and Lurigo's records are copied
 * as raw bytes. Every save goes through WriteFileAtomically.
 */
#include "save_records.h"

#include "file_io.h"

namespace shell {
namespace {

template <std::size_t N>
void LoadRaw(const std::string& savePath, RawSaveRecord<N>& record) {
  record.setHighScore(0);
  // A short file replaces only its own leading bytes; no test is made.
  std::array<std::uint8_t, N> buffer{};
  // A negative count copies nothing, because the loop below never runs.
  long got = ReadFileUpTo(savePath, buffer.data(), N);
  for (long i = 0; i < got; ++i) record.bytes[std::size_t(i)] = buffer[std::size_t(i)];
}

}  // namespace

VormelRecord EncodeSaveRecord(const VormelProgress& progress) {
  const std::uint8_t lo = std::uint8_t(progress.highScore);
  const std::uint8_t hi = std::uint8_t(progress.highScore >> 8);
  // Each score byte appears twice with a different XOR mask and offset, so decoding can compare
  // the copies; the level and continues bytes are stored plain and are not checked.
  return {std::uint8_t((lo ^ 0x5A) + 23), std::uint8_t((hi ^ 0x33) + 9),       std::uint8_t((hi ^ 0x6C) + 9),
          std::uint8_t((lo ^ 0x41) + 23), std::uint8_t(progress.levelReached), std::uint8_t(progress.continuesLeft)};
}

bool DecodeSaveRecord(const VormelRecord& record, VormelProgress& progress) {
  const std::uint8_t d0 = std::uint8_t(record[0] - 23) ^ 0x5A;
  const std::uint8_t d1 = std::uint8_t(record[1] - 9) ^ 0x33;
  const std::uint8_t d2 = std::uint8_t(record[2] - 9) ^ 0x6C;
  const std::uint8_t d3 = std::uint8_t(record[3] - 23) ^ 0x41;
  // Copies that disagree leave progress untouched and report false.
  if (d0 != d3 || d1 != d2) return false;
  progress.highScore = d1 * 256 + d0;
  // Read back as signed bytes, so a stored 255 returns as -1.
  progress.levelReached = std::int8_t(record[4]);
  progress.continuesLeft = std::int8_t(record[5]);
  return true;
}

void LoadProgress(const std::string& savePath, VormelProgress& progress) {
  progress = VormelProgress{};
  VormelRecord record{};
  // The record starts zeroed, so a file shorter than six bytes leaves zeros in the rest, which
  // must still pass the copy check.
  if (ReadFileUpTo(savePath, record.data(), record.size()) < 0) return;
  // The result can be ignored, because a failed check leaves the defaults set above.
  DecodeSaveRecord(record, progress);
}

bool SaveProgress(const std::string& savePath, const VormelProgress& progress) {
  VormelRecord record = EncodeSaveRecord(progress);
  return WriteFileAtomically(savePath, record.data(), record.size());
}

void LoadProgress(const std::string& savePath, DinkettRecord& record) { LoadRaw(savePath, record); }
void LoadProgress(const std::string& savePath, LurigoRecord& record) { LoadRaw(savePath, record); }

bool SaveProgress(const std::string& savePath, const DinkettRecord& record) {
  return WriteFileAtomically(savePath, record.bytes.data(), record.bytes.size());
}
bool SaveProgress(const std::string& savePath, const LurigoRecord& record) {
  return WriteFileAtomically(savePath, record.bytes.data(), record.bytes.size());
}

}  // namespace shell
