#pragma once
// Lurigo's save record: 8 raw bytes, the high score at 0; the rest is
// reserved and written back as read.
#include <algorithm>
#include <cstdint>
#include <span>

#include "shell/core/save_records.h"

namespace lurigo {

struct LurigoRecord : shell::RawSaveRecord<8> {
  // Defaults first (a high score of 0), then the file's leading bytes.
  void Load(const shell::SaveFile& file) {
    setHighScore(0);
    CopyFrom(file);
  }
  std::int32_t highScore() const { return Get32(0); }
  void setHighScore(std::int32_t value) { Put32(0, value); }
};

// Before record (this game's, from CopyTo) is written over saved, the file as
// it is now: the higher high score of the two goes into record; the reserved
// bytes stay as this game read them.
inline void KeepBetterProgress(std::span<std::uint8_t> record, const shell::SaveFile& saved) {
  if (!saved.found) return;
  LurigoRecord ours, theirs;
  ours.Load({true, record});
  theirs.Load(saved);
  ours.setHighScore(std::max(ours.highScore(), theirs.highScore()));
  ours.CopyTo(record);
}

}  // namespace lurigo
