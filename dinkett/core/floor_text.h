#pragma once
// Floors written as text maps: one character per cell, 16 to a row, 15 rows,
// with a legend that names each character's code. Constant-evaluated for the
// built-in floors, so a bad map stops the build; tests use it for fixtures.
//
// Legend lines:  <character> <code> <what it is>
// Map files:     15 rows of 16 characters
// In both, a line starting with ';' is a comment and blank lines are skipped.
#include <array>
#include <string_view>

#include "dinkett/core/cells.h"

namespace dinkett {

enum class MapProblem {
  None,
  LegendNeedsPrintableCharacter,
  LegendNeedsSpaceAfterCharacter,
  LegendCodeNot0To255,
  LegendCharacterTwice,
  FloorNot15Rows,
  RowNot16Characters,
  CharacterNotInLegend,
};

const char* Describe(MapProblem problem);

struct Legend {
  std::array<short, 128> codeOf{};  // -1: the character means nothing
  MapProblem error = MapProblem::None;
  int errorLine = 0;
};

struct FloorMap {
  Cells cells{};
  MapProblem error = MapProblem::None;
  int errorLine = 0;
};

namespace floor_text {

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

constexpr std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

constexpr bool Skipped(std::string_view line) { return line.empty() || line.front() == ';'; }

// Calls visit(line, number) for every line that is not a comment or blank;
// stops early when visit returns false.
template <typename Visit>
constexpr void ForEachLine(std::string_view text, Visit visit) {
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = TrimRight(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (!Skipped(line) && !visit(line, number)) return;
  }
}

}  // namespace floor_text

constexpr Legend ParseLegend(std::string_view text) {
  Legend legend;
  for (short& code : legend.codeOf) code = -1;
  floor_text::ForEachLine(text, [&](std::string_view line, int number) {
    auto fail = [&](MapProblem problem) {
      legend.error = problem;
      legend.errorLine = number;
      return false;
    };
    unsigned char symbol = static_cast<unsigned char>(line[0]);
    if (symbol >= 128 || symbol <= ' ') return fail(MapProblem::LegendNeedsPrintableCharacter);
    std::size_t at = 1;
    if (at >= line.size() || !floor_text::IsSpace(line[at])) return fail(MapProblem::LegendNeedsSpaceAfterCharacter);
    while (at < line.size() && floor_text::IsSpace(line[at])) ++at;
    int code = 0, digits = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at, ++digits) code = code * 10 + (line[at] - '0');
    if (digits == 0 || code > 255) return fail(MapProblem::LegendCodeNot0To255);
    if (legend.codeOf[symbol] >= 0) return fail(MapProblem::LegendCharacterTwice);
    legend.codeOf[symbol] = short(code);
    return true;
  });
  return legend;
}

constexpr FloorMap ParseFloorMap(const Legend& legend, std::string_view text) {
  FloorMap map;
  int rows = 0;
  int lastLine = 0;
  floor_text::ForEachLine(text, [&](std::string_view line, int number) {
    auto fail = [&](MapProblem problem) {
      map.error = problem;
      map.errorLine = number;
      return false;
    };
    lastLine = number;
    if (rows == kRows) return fail(MapProblem::FloorNot15Rows);
    if (line.size() != std::size_t(kColumns)) return fail(MapProblem::RowNot16Characters);
    for (int column = 0; column < kColumns; ++column) {
      unsigned char symbol = static_cast<unsigned char>(line[std::size_t(column)]);
      if (symbol >= 128 || legend.codeOf[symbol] < 0) return fail(MapProblem::CharacterNotInLegend);
      map.cells[std::size_t(rows * kColumns + column)] = std::uint8_t(legend.codeOf[symbol]);
    }
    ++rows;
    return true;
  });
  if (map.error == MapProblem::None && rows != kRows) {
    map.error = MapProblem::FloorNot15Rows;
    map.errorLine = lastLine;
  }
  return map;
}

}  // namespace dinkett
