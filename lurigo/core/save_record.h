#pragma once
// Lurigo's save record: 8 raw bytes, the high score at 0; the rest is
// reserved and written back as read.
#include <cstdint>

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

}  // namespace lurigo
