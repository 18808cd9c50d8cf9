#include "dinkett/core/built_in_floors.h"

namespace dinkett {
namespace {

// kLegendText and kFloorTexts, made by the build from dinkett/floors.
#include "dinkett_floor_texts.inc"

static_assert(std::size(kFloorTexts) == kFloorCount, "dinkett/floors holds one map per floor, floor01 to floor16");

constexpr Legend kLegend = ParseLegend(kLegendText);

struct FirstProblem {
  int floor = 0;  // 1-based
  int line = 0;
  MapProblem problem = MapProblem::None;
};

constexpr FirstProblem FindFirstProblem() {
  if (kLegend.error != MapProblem::None) return {0, kLegend.errorLine, kLegend.error};
  for (int n = 0; n < kFloorCount; ++n) {
    FloorMap map = ParseFloorMap(kLegend, kFloorTexts[n]);
    if (map.error != MapProblem::None) return {n + 1, map.errorLine, map.error};
  }
  return {};
}

// A bad map stops the build here; the compiler names this template with the
// floor's number (0 for the legend), the line and the problem.
template <int FloorNumber, int Line, MapProblem Problem>
struct CheckFloorMaps {
  static_assert(Problem == MapProblem::None, "a floor map in dinkett/floors is bad");
};
constexpr FirstProblem kProblem = FindFirstProblem();
template struct CheckFloorMaps<kProblem.floor, kProblem.line, kProblem.problem>;

constexpr std::array<std::uint8_t, kFloorSetBytes> CompileFloors() {
  std::array<std::uint8_t, kFloorSetBytes> table{};
  for (int n = 0; n < kFloorCount; ++n) {
    const FloorMap map = ParseFloorMap(kLegend, kFloorTexts[n]);
    for (int i = 0; i < kFloorBytes; ++i) table[std::size_t(n * kFloorBytes + i)] = map.cells[std::size_t(i)];
  }
  return table;
}

}  // namespace

constexpr std::array<std::uint8_t, kFloorSetBytes> builtInFloors = CompileFloors();

const Legend& FloorLegend() { return kLegend; }

FloorMap ParseFloor(std::string_view text) { return ParseFloorMap(kLegend, text); }

const char* Describe(MapProblem problem) {
  switch (problem) {
    case MapProblem::None:
      return "no problem";
    case MapProblem::LegendNeedsPrintableCharacter:
      return "a legend line starts with a printable character";
    case MapProblem::LegendNeedsSpaceAfterCharacter:
      return "a legend line's character is followed by a space";
    case MapProblem::LegendCodeNot0To255:
      return "a legend code is a number from 0 to 255";
    case MapProblem::LegendCharacterTwice:
      return "a legend character is given twice";
    case MapProblem::FloorNot15Rows:
      return "a floor has 15 rows";
    case MapProblem::RowNot16Characters:
      return "a row has 16 characters";
    case MapProblem::CharacterNotInLegend:
      return "a character is missing from the legend";
  }
  return "unknown problem";
}

}  // namespace dinkett
