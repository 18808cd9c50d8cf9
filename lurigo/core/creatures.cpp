// Thrown oranges, shattered mines and the creatures with their chain scores.
#include "lurigo/core/creatures.h"

#include <algorithm>
#include <cstdlib>

#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/sheet_layout.h"

namespace lurigo {

constexpr int kOrangeSpeed = 6;
constexpr int kCreatureTop = 10, kCreatureBottom = 130;

// An orange flies at the height it was thrown, over everything but mines;
// the first mine under it takes it.
void LurigoGame::StepOranges() {
  for (Orange& orange : TakenSlots(oranges)) {
    const int cx = orange.x / kCellSize, cy = orange.y / kCellSize;
    const bool straddlesX = orange.x % kCellSize != 0;
    const bool straddlesY = orange.y % kCellSize != 0;
    int mineX = -1, mineY = -1;
    if (Cell(cx, cy) == CellMine) {
      mineX = orange.x, mineY = orange.y;
    } else if (straddlesX && Cell(cx + 1, cy) == CellMine) {
      mineX = orange.x + kCellSize, mineY = orange.y;
    } else if (straddlesY && Cell(cx, cy + 1) == CellMine) {
      mineX = orange.x, mineY = orange.y + kCellSize;
    } else if (straddlesX && straddlesY && Cell(cx + 1, cy + 1) == CellMine) {
      mineX = orange.x + kCellSize, mineY = orange.y + kCellSize;
    }
    if (mineX >= 0) {
      ShatterMine(mineX, mineY);
      Free(orange);
      continue;
    }

    orange.x += kOrangeSpeed * orange.dir;
    if (orange.x < kMinX || orange.x > kMaxX) {
      Free(orange);
      continue;
    }
    shell::BlitMasked(shell_.sheet, TileX(CellOrange), TileY(CellOrange), kOrangeMaskX, kOrangeMaskY, kSprite, kSprite,
                      shell_.display, orange.x, orange.y);
  }
}

void LurigoGame::ShatterMine(int x, int y) {
  const int cx = x / kCellSize, cy = y / kCellSize;
  const int cellX = cx * kCellSize, cellY = cy * kCellSize;
  // The chain of the last throw raises the mine's worth but is not raised by it.
  const int points = std::min(hitChain + 2, kMaxPoints);
  RemoveCell(cx, cy);
  SpawnPopup(cellX, cellY, points);
  score += points;
  DrawStatusLine();
  SpawnFragments(cellX, cellY, CreaturePictureX(kMineFrame), kCreatureY);
  shell_.PlayCue(CueShatter);
}

void LurigoGame::StepCreatures() {
  anyCreatureAlive = false;
  for (Creature& creature : TakenSlots(creatures)) {
    anyCreatureAlive = true;

    const int first = kFirstFrame[creature.kind];
    creature.frame = creature.frame == first ? first + 1 : first;

    int& x = creature.x;
    int& y = creature.y;
    switch (creature.kind) {
      case Crab:
      case Duck:
        x += (creature.kind == Duck ? 4 : 3) * creature.dirA;
        Bounce(x, creature.dirA, kMinX, kMaxX);
        break;
      case Lion:
      case Bottle:
        y += 3 * creature.dirA;
        Bounce(y, creature.dirA, kCreatureTop, kCreatureBottom);
        creature.dirB = (creature.dirB + 1) % 16;
        x += waveTable[creature.dirB];
        break;
      case Blob:
      case Candy:
        x += 3 * creature.dirA;
        Bounce(x, creature.dirA, kMinX, kMaxX);
        y += 3 * creature.dirB;
        Bounce(y, creature.dirB, kCreatureTop, kCreatureBottom);
        break;
      case Seaweed:
        x += 3 * creature.dirA;
        creature.dirB = (creature.dirB + 1) % 16;
        y = std::clamp(y + waveTable[creature.dirB], kCeilingY, kBottomY);
        Bounce(x, creature.dirA, kMinX, kMaxX);
        break;
    }
    // The wave can push a creature past the sides; it is held without turning.
    x = std::clamp(x, kMinX, kMaxX);

    // Tested before the oranges, so a creature can hurt the cat as it dies.
    if (!playerDown && std::abs(playerX - x) < kSprite && std::abs(playerY - y) < kSprite && hurtTimer == 0) {
      if (power != 0) --power;
      hurtTimer = kHurtTicks;
      DrawStatusLine();
      shell_.PlayCue(CueHurt);
    }

    for (const Orange& orange : TakenSlots(oranges)) {
      if (!Taken(creature)) continue;
      if (std::abs(orange.x - x) >= kSprite || std::abs(orange.y - y) >= kSprite) continue;
      int points = creature.kind + hitChain + 3;
      ++hitChain;
      points = std::min(points, kMaxPoints);
      if (hitChain == 3) SetMessage("Wow!", 12);
      score += points;
      SpawnPopup(x, y, points);
      SpawnFragments(x, y, CreaturePictureX(creature.frame), kCreatureY);
      DrawStatusLine();
      Free(creature);  // the orange flies on
      shell_.PlayCue(CueShatter);
    }

    if (Taken(creature))
      shell::BlitMasked(shell_.sheet, CreaturePictureX(creature.frame), kCreatureY, CreaturePictureX(creature.frame),
                        kCreatureMaskY, kSprite, kSprite, shell_.display, x, y);
  }
}

}  // namespace lurigo
