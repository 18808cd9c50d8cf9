#pragma once
// Levels written as text maps: one character a cell, a row a line, with a
// legend that gives the cell code of each character. The build reads the
// built-in levels through here (tools/mapc, cmake/LevelMaps.cmake); tests
// and tools read further maps the same way.
//
// Legend lines:  <character> <code 0 to 255> <what it is>
// Map lines:     one row of cells
// In both, a line starting with ';' is a comment, blank lines are skipped and
// spaces at the end of a line do not count.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

enum class MapProblem {
  None,
  LegendNeedsPrintableCharacter,
  LegendNeedsSpaceAfterCharacter,
  LegendCodeNot0To255,
  LegendCharacterTwice,
  RowLength,
  TooManyRows,
  TooFewRows,
  CharacterNotInLegend,
};

// The problem in a few words.
const char* Describe(MapProblem problem);

struct MapError {
  MapProblem problem = MapProblem::None;
  int line = 0;         // from 1
  int column = 0;       // from 1: the character at fault, or where one is missing
  std::string message;  // what is wrong there, for a person

  bool ok() const { return problem == MapProblem::None; }
};

// "level03.txt:5:12: 'Q' is not in the legend": the form compilers use, so
// an editor can jump to the place.
std::string ErrorText(std::string_view file, const MapError& error);

struct MapSize {
  int columns;
  int rows;
};

struct LegendEntry {
  char character;
  std::uint8_t code;
};

struct MapLegend {
  static constexpr std::int16_t kNoCode = -1;
  std::array<std::int16_t, 128> codeOf = [] {
    std::array<std::int16_t, 128> none{};
    none.fill(kNoCode);
    return none;
  }();

  // The code of a character, or kNoCode.
  constexpr int CodeOf(char c) const {
    const auto at = static_cast<unsigned char>(c);
    return at < codeOf.size() ? codeOf[at] : kNoCode;
  }
  // A character the legend gives for a code (the lowest, when it gives
  // several), or '\0'.
  constexpr char CharacterOf(int code) const {
    for (std::size_t c = 0; c < codeOf.size(); ++c)
      if (codeOf[c] == code) return char(c);
    return '\0';
  }
};

// A legend the build has read already, from its entries.
template <std::size_t N>
constexpr MapLegend MakeLegend(const LegendEntry (&entries)[N]) {
  MapLegend legend;
  for (const LegendEntry& entry : entries) legend.codeOf[static_cast<unsigned char>(entry.character)] = entry.code;
  return legend;
}

MapError ReadLegend(std::string_view text, MapLegend& legend);

// Reads a map of size.columns by size.rows cells into cells, row by row.
// On an error the cells read so far are kept.
MapError ReadMap(std::string_view text, const MapLegend& legend, MapSize size, std::uint8_t* cells);

}  // namespace shell
