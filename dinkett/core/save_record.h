#pragma once
// Dinkett's save record: 12 raw bytes, the high score at 0 and the highest
// floor reached at 8; the rest is reserved and written back as read.
#include <algorithm>
#include <cstdint>
#include <span>

#include "shell/core/save_records.h"

namespace dinkett {

struct DinkettRecord : shell::RawSaveRecord<12> {
  // Defaults first (a high score of 0), then the file's leading bytes.
  void Load(const shell::SaveFile& file) {
    setHighScore(0);
    CopyFrom(file);
  }
  std::int32_t highScore() const { return Get32(0); }
  void setHighScore(std::int32_t value) { Put32(0, value); }
  std::int8_t levelReached() const { return std::int8_t(bytes[8]); }
  void setLevelReached(std::int8_t value) { bytes[8] = std::uint8_t(value); }
};

// Before record (this game's, from CopyTo) is written over saved, the file as
// it is now: the higher high score and floor reached of the two go into
// record; the reserved bytes stay as this game read them.
inline void KeepBetterProgress(std::span<std::uint8_t> record, const shell::SaveFile& saved) {
  if (!saved.found) return;
  DinkettRecord ours, theirs;
  ours.Load({true, record});
  theirs.Load(saved);
  ours.setHighScore(std::max(ours.highScore(), theirs.highScore()));
  ours.setLevelReached(std::max(ours.levelReached(), theirs.levelReached()));
  ours.CopyTo(record);
}

}  // namespace dinkett
