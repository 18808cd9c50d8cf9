#pragma once
// The playfield: 16 by 15 cells of 10 by 10 pixels, one code per cell, and
// the classes of codes that the movement rules test.
#include <array>
#include <cstdint>

namespace dinkett {

constexpr int kColumns = 16;
constexpr int kRows = 15;
constexpr int kCellCount = kColumns * kRows;
constexpr int kCellSize = 10;
constexpr int kFloorCount = 16;
constexpr int kFloorBytes = kCellCount;
constexpr int kFloorSetBytes = kFloorCount * kFloorBytes;  // the editor's set, the built-in table

using Cells = std::array<std::uint8_t, kCellCount>;

enum TileCode : std::uint8_t {
  TileEmpty = 0,
  TilePickup = 1,
  TileLift = 2,
  TileLastOpen = 10,  // codes 3 to 10 are decorations
  TileArmUp = 11,
  TileArmRight = 12,
  TileArmDown = 13,
  TileArmLeft = 14,
  TileLadder = 15,
  TileHub = 16,    // a ring; any code can serve as a hub
  TilePlain = 17,  // the plain block that stands in for unknown codes
  TileStart = 32,
  TileMine = 33,
  TileRisingLift = 34,
  TileLastPalette = 63,
};

// A cell beyond the playfield's edge counts as this: firm, blocking, no ladder.
constexpr std::uint8_t kBeyondEdge = TilePlain;

constexpr bool IsOpen(int code) { return code <= TileLastOpen; }
constexpr bool IsFirm(int code) { return code > TileLastOpen; }
constexpr bool IsLadder(int code) { return code == TileLadder; }
constexpr bool IsOpenOrLadder(int code) { return IsOpen(code) || IsLadder(code); }
constexpr bool IsBlocking(int code) { return code == TileArmRight || code == TileArmLeft || code >= TileHub; }

constexpr bool InsidePlayfield(int column, int row) {
  return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

// Rounds towards minus infinity, so a pixel left of or above the playfield
// lands in a cell beyond the edge rather than in column or row 0.
constexpr int CellOf(int pixel) { return pixel >= 0 ? pixel / kCellSize : -((kCellSize - 1 - pixel) / kCellSize); }
constexpr int OffsetIn(int pixel) { return pixel - kCellSize * CellOf(pixel); }

// The code at (column, row), or kBeyondEdge outside the playfield: no test
// ever reads outside the cells or wraps into the neighbouring row.
constexpr int CodeAt(const Cells& cells, int column, int row) {
  return InsidePlayfield(column, row) ? cells[std::size_t(row * kColumns + column)] : kBeyondEdge;
}

}  // namespace dinkett
