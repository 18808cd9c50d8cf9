#pragma once
// A Lurigo game driven tick by tick through the shell's program, with a fake
// platform that records the cues and presents nothing.
#include <gtest/gtest.h>

#include <string>

#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/profile.h"
#include "lurigo/core/sheet_layout.h"
#include "shell/core/game_rig.h"
#include "shell/core/tests/fake_game.h"

namespace lurigo::testing {

constexpr shell::KeySet kNone = 0;
constexpr shell::KeySet kSpace = shell::KeyBit(shell::KeySpace);
constexpr shell::KeySet kZ = shell::KeyBit(shell::KeyZ);
constexpr shell::KeySet kLeft = shell::KeyBit(shell::KeyLeft);
constexpr shell::KeySet kRight = shell::KeyBit(shell::KeyRight);

using Rig = shell::GameRig<LurigoGame, shell::testing::FakePlatform>;

class LurigoTest : public ::testing::Test, public Rig {
 protected:
  LurigoTest() : Rig(kProfile, shell::RigStart().WithProgramPath("/lurigo-test/lurigo")) {}

  void Tick(shell::KeySet keys = kNone) { Rig::Tick(keys); }
  void Ticks(int n, shell::KeySet keys = kNone) {
    for (int i = 0; i < n; ++i) Tick(keys);
  }

  // From the title: fire released for a tick, then pressed.
  void StartGame() {
    Tick(kNone);
    Tick(kSpace);
  }

  // A started round with every item and creature taken away, except one
  // fruit in the top-left corner so the round does not clear. The cat falls
  // from (70, 70) and can be hurt at once.
  void BareRound(int round = 0) {
    game.roundIndex = round;
    game.StartRound();
    for (int cy = kFirstItemRow; cy < kFirstBlockRow; ++cy)
      for (int cx = 0; cx < kColumns; ++cx) game.cells[CellIndex(cx, cy)] = CellEmpty;
    shell::FillBlack(shell.backdrop, 0, 10, 160, 130);
    FreeAll(game.creatures);
    Put(0, 1, CellFruit);
    game.fruitLeft = 1;
    game.hurtTimer = 0;
    platform.played.clear();
  }

  void Put(int cx, int cy, CellCode code) { game.cells[CellIndex(cx, cy)] = code; }

  Creature& AddCreature(int slot, CreatureKind kind, int x, int y, int dirA = 1, int dirB = 1) {
    Creature& c = game.creatures[slot];
    c = Creature{};
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.dirA = dirA;
    c.dirB = dirB;
    return c;
  }

  // How often the cue with this WAV file was started.
  int Played(const std::string& file) const {
    int n = 0;
    for (const std::string& path : platform.played) n += path == "/lurigo-test/" + file;
    return n;
  }

  // True when any pixel of the 8-by-8 text cell is lit on the display.
  bool TextCellLit(int column, int row) const {
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (shell.display.At(column * 8 + x, row * 8 + y) != 0) return true;
    return false;
  }
};

}  // namespace lurigo::testing
