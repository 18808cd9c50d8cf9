#pragma once
// Levels as text maps: 15 rows of 16 characters, one character a cell.
// Lines starting with ';' are comments; blank lines are skipped. The legend:
//
//   .  empty          #  stone           P  player start
//   o  ring           %  crumble block   A  balloon      (actor)
//   *  spike ball     ~  ice block       W  walker       (actor)
//   E  exit door      r  red bricks      L  lift         (actor)
//   s  spring         =  brown bricks    O  ball         (actor)
//   b  balloon        u  blue block      R  runner       (actor)
//   |  warp up-down   _  pipe across     H  spike across (actor)
//   -  warp across    I  pipe up-down    V  spike up-down (actor)
//   g  gun            y  yellow block    C  circler      (actor)
//   $  speed          q  violet block    D  dasher       (actor)
//   j  air jump       m  metal plate     h  ring across  (actor)
//   B  bomb           t  teal tiles      v  ring up-down (actor)
//   +  burst          ( )  yellow bird   @  boulder      (actor)
//   x X Z  crosses    [ ]  yellow cup    S  shooter      (actor)
//                                        F f  sparkles   (actor)
#include <cstdint>
#include <string_view>

#include "vormel/core/cells.h"

namespace vormel {

inline constexpr std::string_view kLegend =
    ".o*Esb|-g$jB+xXZ"   // 0 to 15
    "#%~r=u_Iyqmt()[]"   // 16 to 31
    "PAWLORHVCDhv@SFf";  // 32 to 47

// The code of a legend character, or -1.
constexpr int LegendCode(char c) {
  std::size_t at = kLegend.find(c);
  return at == std::string_view::npos ? -1 : int(at);
}

// The legend character of a code, or '?' for codes the legend lacks.
constexpr char LegendChar(int code) { return code >= 0 && code < int(kLegend.size()) ? kLegend[code] : '?'; }

struct LevelMapResult {
  bool ok = false;
  int line = 0;  // 1-based line of the problem
  const char* error = "";
};

// Reads a text map into 240 level bytes.
constexpr LevelMapResult ParseLevelMap(std::string_view text, std::uint8_t* level) {
  int row = 0;
  int line = 0;
  while (!text.empty()) {
    ++line;
    std::size_t end = text.find('\n');
    std::string_view row_text = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!row_text.empty() && row_text.back() == '\r') row_text.remove_suffix(1);
    if (row_text.empty() || row_text.front() == ';') continue;
    if (row == kRows) return {false, line, "more than 15 rows"};
    if (row_text.size() != std::size_t(kColumns)) return {false, line, "a row needs exactly 16 cells"};
    for (int cx = 0; cx < kColumns; ++cx) {
      int code = LegendCode(row_text[std::size_t(cx)]);
      if (code < 0) return {false, line, "a character outside the legend"};
      level[row * kColumns + cx] = std::uint8_t(code);
    }
    ++row;
  }
  if (row != kRows) return {false, line, "fewer than 15 rows"};
  return {true, 0, ""};
}

}  // namespace vormel
