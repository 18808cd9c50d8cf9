// Building a round: the fixed rows, the random items and the creatures.
#include "lurigo/core/round_generation.h"

#include <algorithm>
#include <cstdio>

#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/sheet_layout.h"

namespace lurigo {

// Example: roundIndex 3 gives 9 fruit, 6 mines, 7 oranges, no sprout and 2 creatures. From index
// 70 on, the counts stay at 76 fruit, 40 mines, 74 oranges and 1 sprout, 191 items in all.
// Creatures reach the cap of 32 at index 62.
RoundCounts CountsForRound(int roundIndex) {
  const int filled = std::min(roundIndex, kFullestRound);
  RoundCounts counts;
  counts.fruit = filled + 6;
  counts.mines = filled / 2 + 5;
  counts.oranges = filled + 4;
  counts.sprouts = roundIndex > 4 ? 1 : 0;
  counts.creatures = roundIndex == 0 ? 0 : std::min(roundIndex / 2 + 1, kMaxCreatures);
  return counts;
}

// Example: index 1 gives tile 3, the orange, so it shows fruit tile 2; index 10 gives 12, the
// sprout, so it shows 11.
int FruitPicture(int roundIndex) {
  int tile = roundIndex % 13 + 2;
  if (tile == CellOrange) tile = CellFruit;
  if (tile == CellSprout) tile = 11;
  return tile;
}

// Slots 0 and 1 give kind 1 and slot 13 gives kind 7. Slot 14 gives 8, past the last kind, so it
// returns 0.
int FixedCreatureKind(int slot) {
  const int kind = slot / 2 + 1;
  return kind <= kCreatureKinds ? kind : 0;
}

void LurigoGame::StartRound() {
  // Every pool is freed first, so nothing moving survives from the last round.
  FreeAll(crumbles);
  FreeAll(oranges);
  FreeAll(creatures);
  FreeAll(fragments);
  FreeAll(popups);

  shell::FillBlack(shell_.display, 0, 0, shell::kScreenSize, shell::kScreenSize);
  shell::FillBlack(shell_.backdrop, 0, 0, shell::kScreenSize, shell::kScreenSize);
  for (int cx = 0; cx < kColumns; ++cx)
    shell::Blit(shell_.sheet, kBarTileX, kBarTileY, kSprite, kSprite, shell_.backdrop, cx * kCellSize, 0,
                shell::RasterOp::SRCCOPY);

  for (int cy = 0; cy < kRows; ++cy) {
    for (int cx = 0; cx < kColumns; ++cx) {
      std::int8_t code = CellEmpty;
      if (cy == 0) code = CellBar;
      // Rows 14 and 15 hold blocks only in odd columns; the even columns are the gaps.
      if (cy >= kFirstBlockRow && cx % 2 == 1) code = CellBlock;
      cells[CellIndex(cx, cy)] = code;
    }
  }
  for (int cy = kFirstBlockRow; cy < kRows; ++cy)
    for (int cx = 1; cx < kColumns; cx += 2) DrawTileOnBackdrop(CellBlock, cx, cy);

  const RoundCounts counts = CountsForRound(roundIndex);
  // CheckClear starts counting toward the clear once this reaches 0.
  fruitLeft = counts.fruit;
  for (int i = 0; i < counts.fruit; ++i) PlaceItem(CellFruit);
  for (int i = 0; i < counts.mines; ++i) PlaceItem(CellMine);
  for (int i = 0; i < counts.oranges; ++i) PlaceItem(CellOrange);
  for (int i = 0; i < counts.sprouts; ++i) PlaceItem(CellSprout);

  for (int slot = 0; slot < counts.creatures; ++slot) {
    Creature& creature = creatures[slot];
    int kind = FixedCreatureKind(slot);
    // From slot 14 on, the kind is drawn at random.
    if (kind == 0) kind = shell_.Random(kCreatureKinds) + 1;
    creature.kind = std::uint8_t(kind);
    creature.x = shell_.Random(150);
    creature.y = shell_.Random(110) + 10;
    creature.dirA = 1;
    creature.dirB = 1;
    // The frame is set by the first movement step.
  }

  char text[kMessageLength + 1];
  std::snprintf(text, sizeof text, "Round %d", roundIndex + 1);
  SetMessage(text, 24);

  hitChain = 0;
  fruitCombo = 0;
  clearDelay = 0;
  playerDown = 0;
  playerX = 70;
  playerY = 70;
  playerDirY = 1;
  frameOffset = 0;
  // The cat starts the round blinking, and a mine touched while the timer runs does not hurt it.
  hurtTimer = kHurtTicks;
  holdingOrange = 0;
  // Set so that a button still held from the start does not throw; StepPlay clears it once button
  // A is up.
  throwLatch = 1;
  gameState = StatePlay;

  DrawStatusLine();
}

// Column first, then row, until an empty cell of the item area turns up.
// The round's counts always leave one free, so the search ends.
void LurigoGame::PlaceItem(CellCode code) {
  int cx = 0, cy = 0;
  do {
    cx = shell_.Random(kColumns);
    cy = shell_.Random(kItemRows) + kFirstItemRow;
  } while (Cell(cx, cy) != CellEmpty);
  cells[CellIndex(cx, cy)] = code;
  DrawTileOnBackdrop(code == CellFruit ? FruitPicture(roundIndex) : code, cx, cy);
}

}  // namespace lurigo
