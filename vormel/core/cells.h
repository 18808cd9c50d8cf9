#pragma once
// The playfield grid, its cell codes and the actor kinds.
#include <cstdint>

namespace vormel {

constexpr int kColumns = 16;
constexpr int kRows = 15;
constexpr int kCellSize = 10;
constexpr int kLevelBytes = kColumns * kRows;  // 240
// Two empty rows below the bottom row, so a look one or two rows further
// down finds an empty cell.
constexpr int kCellsSize = kLevelBytes + 2 * kColumns;  // 272
constexpr int kBuiltInLevels = 10;
constexpr int kEditorFloors = 30;
constexpr int kPlayfieldHeight = kRows * kCellSize;  // 150: the status band is below

enum Cell : std::uint8_t {
  CellEmpty = 0,
  CellItem = 1,
  CellSpike = 2,
  CellExit = 3,
  CellSpring = 4,
  CellBalloon = 5,
  CellWarpV = 6,
  CellWarpH = 7,
  CellGun = 8,
  CellSpeed = 9,
  CellAirJump = 10,
  CellBomb = 11,
  CellBurst = 12,
  CellSolid = 16,  // every code from here on is solid
  CellCrumble = 17,
  CellIce = 18,
  CellBricks = 20,
  CellPipeAcross = 22,
  CellPipeUpDown = 23,
  CellStart = 32,    // in level data: the player's start
  CellCracked = 32,  // in a running level: a crumble block that was stood on
  CellFirstActor = 33,
  CellLastActor = 47,
};

constexpr bool IsSolid(int code) { return code >= CellSolid; }

enum ActorKind : std::uint8_t {
  ActorNone = 0,
  ActorBalloon = 1,
  ActorWalker = 2,
  ActorLift = 3,
  ActorBall = 4,
  ActorRunner = 5,
  ActorSpikeH = 6,
  ActorSpikeV = 7,
  ActorCircler = 8,
  ActorDasher = 9,
  ActorRingH = 10,
  ActorRingV = 11,
  ActorBoulder = 12,
  ActorShooter = 13,
  ActorFlashV = 14,
  ActorFlashH = 15,
};

// The sheet position of a cell's picture.
constexpr int CellPictureX(int code) { return kCellSize * (code % 16); }
constexpr int CellPictureY(int code) { return kCellSize * (code / 16) + 20; }

}  // namespace vormel
