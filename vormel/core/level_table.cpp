#include "vormel/core/level_table.h"

#include <array>
#include <string_view>

#include "vormel/core/level_map.h"

namespace vormel {
namespace {

// kLevelTexts: the maps of vormel/levels/level01.txt to level10.txt.
#include "vormel_level_texts.inc"

static_assert(std::size(kLevelTexts) == kBuiltInLevels, "the game has ten built-in levels");

// Not constexpr on purpose: reaching it while compiling names the fault.
void LevelMapIsMalformed(int /*level*/, int /*line*/, const char* /*error*/) {}

consteval std::array<std::uint8_t, kBuiltInLevels * kLevelBytes> CompileLevels() {
  std::array<std::uint8_t, kBuiltInLevels * kLevelBytes> table{};
  for (int i = 0; i < kBuiltInLevels; ++i) {
    LevelMapResult result = ParseLevelMap(kLevelTexts[i], table.data() + i * kLevelBytes);
    if (!result.ok) LevelMapIsMalformed(i + 1, result.line, result.error);
  }
  return table;
}

constexpr auto kLevelTable = CompileLevels();

}  // namespace

const std::uint8_t* BuiltInLevel(int index) {
  if (index < 0) index = 0;
  if (index >= kBuiltInLevels) index = kBuiltInLevels - 1;
  return kLevelTable.data() + index * kLevelBytes;
}

}  // namespace vormel
