#pragma once
// Drives a Dinkett game headless, tick by tick, through the real shell poll.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "dinkett/core/built_in_floors.h"
#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "shell/core/game_rig.h"
#include "shell/core/replay_file.h"
#include "shell/core/tests/fake_game.h"

namespace dinkett::testing {

using shell::KeyBit;
constexpr shell::KeySet kNone = 0;
constexpr shell::KeySet kUp = KeyBit(shell::KeyUp);
constexpr shell::KeySet kDown = KeyBit(shell::KeyDown);
constexpr shell::KeySet kLeft = KeyBit(shell::KeyLeft);
constexpr shell::KeySet kRight = KeyBit(shell::KeyRight);
constexpr shell::KeySet kSpace = KeyBit(shell::KeySpace);
constexpr shell::KeySet kA = KeyBit(shell::KeyZ);  // buttonA and fire
constexpr shell::KeySet kB = KeyBit(shell::KeyX);  // buttonB and fire

// A 15-row map in the floor files' legend.
inline Cells Map(std::string_view text) {
  FloorMap map = ParseFloor(text);
  EXPECT_EQ(map.error, MapProblem::None) << Describe(map.error) << " on line " << map.errorLine;
  return map.cells;
}

// A walled room with a pickup in its top-left corner (so it is not cleared at
// once) and a start cell, with further cells put in by legend character.
constexpr std::string_view kRoom =
    "################\n"
    "Io.............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "I..............I\n"
    "IS.............I\n"
    "################\n";

struct Put {
  int column, row;
  char symbol;
};

inline Cells Room(const std::vector<Put>& puts, std::string_view base = kRoom) {
  Cells cells = Map(base);
  for (const Put& put : puts) {
    const int code = FloorLegend().codeOf[std::size_t(put.symbol)];
    EXPECT_GE(code, 0) << "'" << put.symbol << "' is not in the legend";
    cells[std::size_t(put.row * kColumns + put.column)] = std::uint8_t(code);
  }
  return cells;
}

// No walls at all: the playfield's own edges are the only limits.
constexpr std::string_view kOpenField =
    "S...............\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    ".......o........\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n";

class Harness : public shell::GameRig<DinkettGame, shell::testing::FakePlatform> {
 public:
  // As the program starts with `--seed 1 --level startFloor`.
  explicit Harness(int startFloor = 1) : GameRig(kProfile, shell::RigStart().WithLevel(startFloor)) {}

  // Plays a map through the editor's path: floor 0 of a floor set of our own.
  void Play(std::string_view text) { Play(Map(text)); }
  void Play(const Cells& cells) {
    std::copy(cells.begin(), cells.end(), editorFloors.begin());
    game.SetEditorFloors(editorFloors.data());
    game.StartTestPlay(0);
  }

  // Starts built-in floor n (1-based) from the title, as a player would.
  void StartBuiltIn(int floorNumber) {
    game.SetStartLevel(floorNumber);
    game.ShowTitle();
    Tick(kNone);
    Tick(kSpace);
  }

  int Code(int column, int row) const { return game.cells[std::size_t(row * kColumns + column)]; }
  void Place(int x, int y, int facing) {
    game.playerX = x;
    game.playerY = y;
    game.facing = facing;
  }
  int CuesPlayed(const char* file) const {
    int count = 0;
    for (const std::string& path : platform.played) count += path.ends_with(file) ? 1 : 0;
    return count;
  }
  // True when some pixel of the square at (x, y) is lit.
  static bool Lit(const shell::Surface& surface, int x, int y, int size = kCellSize) {
    for (int dy = 0; dy < size; ++dy)
      for (int dx = 0; dx < size; ++dx)
        if (surface.At(x + dx, y + dy) != 0) return true;
    return false;
  }

  std::array<std::uint8_t, kFloorSetBytes> editorFloors{};
};

}  // namespace dinkett::testing
