#pragma once
// Vormel's save record: 6 bytes, the high score twice over, scrambled, so
// that a record whose two copies disagree is ignored whole.
#include <array>
#include <cstdint>
#include <span>

#include "shell/core/game.h"

namespace vormel {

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
void DecodeSaveFile(const shell::SaveFile& file, VormelProgress& progress);
void EncodeSaveFile(const VormelProgress& progress, std::span<std::uint8_t> record);

// Before record (from EncodeSaveFile) is written over saved, the file as it
// is now: the higher high score and level reached of the two go into record,
// as the record holds them (the score's low 16 bits); the continues stay this
// game's. A saved record that fails the test changes nothing.
void KeepBetterProgress(std::span<std::uint8_t> record, const shell::SaveFile& saved);

}  // namespace vormel
