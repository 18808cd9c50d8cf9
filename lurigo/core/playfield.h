#pragma once
// The 16-by-16 playfield: one signed byte a cell, row-major, covering the
// whole screen. Row 0 lies under the status bar, rows 1 to 12 take the
// round's items, row 13 stays free and rows 14 and 15 hold the spring blocks.
#include <array>
#include <cstdint>

namespace lurigo {

constexpr int kCellSize = 10;
constexpr int kColumns = 16;
constexpr int kRows = 16;
constexpr int kFirstItemRow = 1;
constexpr int kLastItemRow = 12;
constexpr int kItemRows = kLastItemRow - kFirstItemRow + 1;
constexpr int kItemCells = kColumns * kItemRows;  // 192
constexpr int kFirstBlockRow = 14;

enum CellCode : std::int8_t {
  CellEmpty = 0,
  CellMine = 1,
  CellFruit = 2,
  CellOrange = 3,
  CellSprout = 12,
  CellBlock = 15,
  CellBar = 16,
};

using Cells = std::array<std::int8_t, kColumns * kRows>;

constexpr int CellIndex(int cx, int cy) { return cy * kColumns + cx; }

// Where the cat can be: its box's top-left corner moves in steps of 5.
constexpr int kMinX = 0;
constexpr int kMaxX = 150;
constexpr int kCeilingY = 10;
constexpr int kBottomY = 150;

}  // namespace lurigo
