#pragma once
// Drives Vormel headless: the real game and sprite sheet on the shell's
// fake platform, ticked one poll at a time. Small levels are written as
// text maps and played as editor floors.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "shell/core/game_rig.h"
#include "shell/core/replay_file.h"
#include "shell/core/tests/fake_game.h"
#include "shell/core/text.h"
#include "vormel/core/level_map.h"
#include "vormel/core/profile.h"
#include "vormel/core/vormel_game.h"

namespace vormel::testing {

using shell::KeyBit;
using shell::KeySet;

constexpr KeySet kNone = 0;
constexpr KeySet kLeft = KeyBit(shell::KeyLeft);
constexpr KeySet kRight = KeyBit(shell::KeyRight);
constexpr KeySet kUp = KeyBit(shell::KeyUp);
constexpr KeySet kDown = KeyBit(shell::KeyDown);
constexpr KeySet kJump = KeyBit(shell::KeyZ);
constexpr KeySet kFire = KeyBit(shell::KeySpace);

inline std::array<std::uint8_t, kLevelBytes> Map(std::string_view text) {
  std::array<std::uint8_t, kLevelBytes> level{};
  LevelMapResult result = ParseLevelMap(text, level.data());
  EXPECT_TRUE(result.ok) << "map line " << result.line << ": " << result.error;
  return level;
}

struct Harness : shell::GameRig<VormelGame, shell::testing::FakePlatform> {
  explicit Harness(int startLevel = 1)
      : GameRig(kProfile, shell::RigStart().WithLevel(startLevel).WithProgramPath("/nowhere/vormel")) {
    game.SetEditorFloors(floors.data());
  }

  // Holds keys until the condition holds or the ticks run out; true when it held.
  template <typename Condition>
  bool TickUntil(KeySet keys, int limit, Condition condition) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      Tick(keys);
    }
    return condition();
  }
  // Lets go of fire for a tick, then presses it: a fresh press.
  void PressFire() {
    Tick(kNone);
    Tick(kFire);
  }

  // Puts a map into the editor's floor set and test-plays it.
  void PlayMap(std::string_view text, int floor = 0) {
    PutFloor(floor, Map(text));
    game.StartTestPlay(floor);
  }
  void PutFloor(int floor, const std::array<std::uint8_t, kLevelBytes>& level) {
    std::memcpy(floors.data() + floor * kLevelBytes, level.data(), kLevelBytes);
  }

  int Cell(int cx, int cy) const { return game.CellAt(cx, cy); }
  int CuesPlayed(const char* file) const {
    int n = 0;
    for (const std::string& path : platform.played)
      if (path == std::string("/nowhere/") + file) ++n;
    return n;
  }

  // Every lit pixel of the text's glyphs is lit on the display (text is ORed).
  bool ShowsText(int column, int row, const char* text) const {
    shell::Surface alone(shell::kScreenSize, shell::kScreenSize);
    shell::DrawString(alone, shell.sheet, kProfile.fontOffset, column, row, text);
    const int width = int(std::strlen(text)) * 8;
    bool anyLit = false;
    for (int y = row * 8; y < row * 8 + 8; ++y) {
      for (int x = column * 8; x < column * 8 + width; ++x) {
        const std::uint32_t glyph = alone.At(x, y);
        if (glyph == 0) continue;
        anyLit = true;
        if ((shell.display.At(x, y) & glyph) != glyph) return false;
      }
    }
    return anyLit;
  }
  bool ShowsTextCentred(int row, const char* text) const {
    return ShowsText(shell::CentredColumn(int(std::strlen(text))), row, text);
  }

  // The backdrop square of a cell holds the sheet picture at (sx, sy).
  bool BackdropShows(int cx, int cy, int sx, int sy) const {
    for (int y = 0; y < kCellSize; ++y)
      for (int x = 0; x < kCellSize; ++x)
        if (shell.backdrop.At(cx * kCellSize + x, cy * kCellSize + y) != shell.sheet.At(sx + x, sy + y)) return false;
    return true;
  }
  bool BackdropBlack(int cx, int cy) const {
    for (int y = 0; y < kCellSize; ++y)
      for (int x = 0; x < kCellSize; ++x)
        if (shell.backdrop.At(cx * kCellSize + x, cy * kCellSize + y) != 0) return false;
    return true;
  }

  int TakenActors() const {
    int n = 0;
    for (const Actor& a : game.actors) n += a.kind != ActorNone;
    return n;
  }
  int LiveFragments() const {
    int n = 0;
    for (const Fragment& f : game.fragments) n += f.life != 0;
    return n;
  }

  std::array<std::uint8_t, kEditorFloors * kLevelBytes> floors{};
};

}  // namespace vormel::testing
