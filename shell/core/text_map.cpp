/*
 * Reads a legend of character-to-code lines and a map of fixed-size rows. Both go through
 * ForEachLine, which drops trailing spaces, skips blank and ';' lines, and hands each remaining
 * line with its 1-based number to a lambda. The lambda notes the first problem in a MapError and
 * returns false to stop. ReadMap then checks the row count against the lines seen. Messages name
 * characters through Shown, so unprintable bytes appear in hex.
 */
#include "text_map.h"

#include <cstdio>
#include <utility>

namespace shell {
namespace {

// '\r' counts as a space, so lines ending in CRLF are trimmed like LF ones.
constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Space, control bytes and bytes from 127 up all fail, whether char is signed or not.
constexpr bool IsPrintable(char c) { return c > ' ' && c < 127; }

// A character as a message shows it: 'Q', a space, or its byte value when
// it would not show.
std::string Shown(char c) {
  if (IsPrintable(c)) return std::string("'") + c + "'";
  if (c == ' ') return "a space";
  if (c == '\t') return "a tab";
  char text[16];
  // The cast to unsigned char keeps a byte such as 0xC3 printing as C3 rather than a sign-extended
  // value.
  std::snprintf(text, sizeof text, "byte 0x%02X", unsigned(static_cast<unsigned char>(c)));
  return text;
}

// Calls visit(line, number) for every line that is neither blank nor a
// comment, without the spaces at its end; stops when visit returns false.
// Returns the number of lines in the text.
template <typename Visit>
int ForEachLine(std::string_view text, Visit visit) {
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // With no newline left, the rest is the last line and the loop ends. A final newline adds no
    // empty line, so "a\n" counts 1 line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Every line is counted, comments and blank ones too, so the numbers match the file.
    ++number;
    while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
    if (line.empty() || line.front() == ';') continue;
    if (!visit(line, number)) break;
  }
  // When visit stops early this is the line it stopped on. Otherwise it is the number of lines in
  // the text.
  return number;
}

MapError Error(MapProblem problem, int line, int column, std::string message) {
  return MapError{problem, line, column, std::move(message)};
}

}  // namespace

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
    case MapProblem::RowLength:
      return "a row has the wrong number of characters";
    case MapProblem::TooManyRows:
      return "a map has too many rows";
    case MapProblem::TooFewRows:
      return "a map has too few rows";
    case MapProblem::CharacterNotInLegend:
      return "a character is missing from the legend";
  }
  // Reached only for a value outside the listed enumerators.
  return "unknown problem";
}

std::string ErrorText(std::string_view file, const MapError& error) {
  return std::string(file) + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
         error.message;
}

MapError ReadLegend(std::string_view text, MapLegend& legend) {
  // Entries from lines before a problem stay in the legend.
  legend = MapLegend{};
  // Zero means not yet given, since line numbers start at 1. Only printable characters below 127
  // reach this table.
  std::array<int, 128> givenOn{};  // the line of each character given so far
  MapError error;
  ForEachLine(text, [&](std::string_view line, int number) {
    // line[0] exists because ForEachLine never passes an empty line.
    const char c = line[0];
    if (!IsPrintable(c)) {
      error = Error(MapProblem::LegendNeedsPrintableCharacter, number, 1,
                    "a legend line starts with the printable character it explains, not " + Shown(c));
      return false;
    }
    // Column 2 is where the missing space belongs.
    if (line.size() < 2 || !IsSpace(line[1])) {
      error = Error(MapProblem::LegendNeedsSpaceAfterCharacter, number, 2,
                    "a space follows the legend character " + Shown(c));
      return false;
    }
    std::size_t at = 1;
    while (at < line.size() && IsSpace(line[at])) ++at;
    const std::size_t codeStart = at;
    int code = 0;
    for (; at < line.size() && IsDigit(line[at]); ++at)
      if (code <= 255) code = code * 10 + (line[at] - '0');  // stops growing once too big
    // Rejects a line with no digits ("x empty"), a value above 255, and letters run into the
    // digits ("x 12abc"). Anything after a following space is description.
    if (at == codeStart || code > 255 || (at < line.size() && !IsSpace(line[at]))) {
      error = Error(MapProblem::LegendCodeNot0To255, number, int(codeStart) + 1,
                    "the code of " + Shown(c) + " is a number from 0 to 255");
      return false;
    }
    const auto index = static_cast<unsigned char>(c);
    // The duplicate check comes after the code check, so a line with both faults reports its code.
    if (givenOn[index] != 0) {
      error = Error(MapProblem::LegendCharacterTwice, number, 1,
                    Shown(c) + " is already given on line " + std::to_string(givenOn[index]));
      return false;
    }
    givenOn[index] = number;
    // int16_t holds every code 0..255 as well as kNoCode.
    legend.codeOf[index] = std::int16_t(code);
    return true;
  });
  return error;
}

MapError ReadMap(std::string_view text, const MapLegend& legend, MapSize size, std::uint8_t* cells) {
  int rows = 0;
  MapError error;
  const int lines = ForEachLine(text, [&](std::string_view line, int number) {
    // Checked before the row is read, so the first extra row is reported on its own line at column
    // 1.
    if (rows == size.rows) {
      error = Error(MapProblem::TooManyRows, number, 1, "more than " + std::to_string(size.rows) + " rows");
      return false;
    }
    if (line.size() != std::size_t(size.columns)) {
      // The column is one past the shorter length: 3 characters of 4 give column 4, and 5
      // characters give column 5.
      const int column = int(line.size() < std::size_t(size.columns) ? line.size() : std::size_t(size.columns)) + 1;
      error = Error(
          MapProblem::RowLength, number, column,
          "a row of " + std::to_string(line.size()) + " characters; every row has " + std::to_string(size.columns));
      return false;
    }
    for (int column = 0; column < size.columns; ++column) {
      const char c = line[std::size_t(column)];
      const int code = legend.CodeOf(c);
      if (code == MapLegend::kNoCode) {
        error = Error(MapProblem::CharacterNotInLegend, number, column + 1, Shown(c) + " is not in the legend");
        return false;
      }
      // Cells are stored row by row: row 2, column 3 of a 4-column map lands at 2 * 4 + 3 = 11.
      cells[rows * size.columns + column] = std::uint8_t(code);
    }
    ++rows;
    return true;
  });
  if (error.ok() && rows != size.rows)
    error = Error(MapProblem::TooFewRows, lines > 0 ? lines : 1, 1,
                  std::to_string(rows) + " rows; a map has " + std::to_string(size.rows));
  return error;
}

}  // namespace shell
