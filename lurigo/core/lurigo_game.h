#pragma once
// Lurigo: a cat bounces by itself between the ceiling and a floor of spring
// blocks, steered only left and right, through random rounds of fruit,
// mines, oranges, a sprout and wandering creatures.
//
// The rules are split by job: round_generation.cpp builds a round,
// round_flow.cpp runs the states and the play tick, cat.cpp the player,
// creatures.cpp the creatures and thrown oranges, effects.cpp the fragments,
// popups and crumbles, drawing.cpp the backdrop helpers and dump.cpp the dump.
#include <array>
#include <cstdint>

#include "lurigo/core/playfield.h"
#include "lurigo/core/pools.h"
#include "lurigo/core/save_record.h"
#include "shell/core/game.h"

namespace lurigo {

enum GameState : std::uint8_t { StateTitle = 0, StatePlay = 1, StateGameOver = 2, StateClear = 4 };

// The sound cues: indexes into the cue table in profile.cpp.
enum Cue : int {
  CueFruit = 0,        // BUY
  CueClear = 1,        // CLIA
  CueShatter = 2,      // DIE: an orange shatters a mine or a creature
  CueExtraPower = 3,   // ERA
  CueSprout = 4,       // ITM
  CueOrangeTaken = 5,  // TAK
  CueHurt = 6,         // KICK
  CueGameOver = 7,     // WIN
  CueCrumble = 8,      // FOOD: a spring block starts to crumble under the cat
  CueThrow = 9,        // UTU
};
constexpr int kCueCount = 10;

constexpr int kHurtTicks = 20;
constexpr int kMaxFruitCombo = 18;
constexpr int kMaxPoints = 10;  // 100 points
constexpr int kMessageLength = 19;

class LurigoGame final : public shell::Game {
 public:
  explicit LurigoGame(shell::Shell& shell) : shell_(shell) {}

  // shell::Game
  std::size_t SaveRecordSize() const override { return record_.bytes.size(); }
  void LoadProgress(const shell::SaveFile& file) override;
  void SaveProgress(std::span<std::uint8_t> record) override;
  void KeepBetterProgress(std::span<std::uint8_t> record, const shell::SaveFile& saved) const override {
    lurigo::KeepBetterProgress(record, saved);
  }
  void ShowTitle() override;
  void Step() override;
  void SetStartLevel(int oneBased) override;
  void Dump(shell::JsonWriter& json) const override;

  // Round generation.
  void StartRound();
  void PlaceItem(CellCode code);

  // Round flow.
  void StepPlay();
  void DrawStatusLine();
  void SetMessage(const char* text, int ticks);

  // The cat.
  void StepPlayer();
  void TouchCell(int x, int y);
  void DrawPlayer();

  // Creatures and thrown oranges.
  void StepOranges();
  void ShatterMine(int x, int y);
  void StepCreatures();

  // Effects.
  void SpawnFragments(int x, int y, int sx, int sy);
  void SpawnPopup(int x, int y, int value);
  bool StartCrumble(int x, int y);  // false when no slot was free
  void StepCrumbles();
  void StepFragments();
  bool StepPopups();  // true when a popup was alive

  std::int8_t Cell(int cx, int cy) const { return cells[CellIndex(cx, cy)]; }

  // The game's values, under the names of its rules.
  int roundIndex = 0;
  int score = 0;
  int power = 3;
  int nextExtraAt = 99;
  int highScore = 0;
  std::uint8_t gameState = StateTitle;

  int playerX = 70, playerY = 70;
  int playerDirY = 1;
  int facing = 0;  // never reset: 0 until the first step of the program
  int frameOffset = 0;
  std::uint8_t holdingOrange = 0;
  int hurtTimer = 0;
  std::uint8_t playerDown = 0;
  std::uint8_t throwLatch = 0;

  int fruitLeft = 0;
  int fruitCombo = 0;
  int hitChain = 0;
  std::uint8_t clearDelay = 0;
  char message[kMessageLength + 1] = "";
  std::uint8_t messageTimer = 0;
  bool anyCreatureAlive = false;

  Cells cells{};
  std::array<Creature, 32> creatures{};
  std::array<Orange, 4> oranges{};
  std::array<Fragment, 32> fragments{};
  std::array<Popup, 10> popups{};
  std::array<Crumble, 4> crumbles{};

  // --level: the round index a new game begins at.
  int startRoundIndex = 0;

 private:
  void GameOver();
  void GiveExtraPower();
  void CheckClear();
  void GrowBlocks();
  void RemoveCell(int cx, int cy);

  // Drawing from the sprite sheet.
  void DrawTileOnBackdrop(int tile, int cx, int cy);

  shell::Shell& shell_;
  LurigoRecord record_;  // keeps the reserved bytes as read
};

}  // namespace lurigo
