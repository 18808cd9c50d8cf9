#pragma once
// Vormel: collect every ring of a level to open its exit door, then walk in.
//
// VormelValues holds every value of a running game as plain data, so a copy
// of it is a snapshot (the level solver searches that way). VormelGame is
// the rules; its operations are split over small files by subject:
//   round_flow.cpp   the tick: title, play, failed, cleared, ending
//   title.cpp        the title screen and the status line
//   level_start.cpp  starting a level and decoding its 240 bytes
//   player.cpp       touching cells, moving and drawing the player
//   actors.cpp       the actor pool
//   effects.cpp      bullets, shots, fragments, popups and the bomb
//   dump.cpp         the end-of-run dump
#include <array>
#include <cstdint>

#include "shell/core/game.h"
#include "shell/core/pool.h"
#include "vormel/core/cells.h"
#include "vormel/core/save_record.h"

namespace vormel {

// The game's states.
enum GameState : int {
  StateTitle = 0,
  StatePlay = 1,
  StateFailed = 2,
  StateCleared = 4,
  StateEndingWait = 5,
  StateEnding = 6,
};

// The sound cues: indexes into the cue table in profile.cpp.
enum Cue : int {
  CueItem = 0,       // TAK
  CueLifeLost = 1,   // WA6
  CueClear = 2,      // CLIA
  CueSpeed = 3,      // FALL
  CueAirJump = 4,    // JUMPING
  CueBomb = 5,       // BOM3
  CueShotDown = 6,   // DIE
  CueBurst = 7,      // KACH
  CueDoorOpens = 8,  // STA
  CueWalkerHit = 9,  // FOOD
  CueWarp = 10,      // EG
};
constexpr int kCueCount = 11;

// The pools' slots (shell/core/pool.h): free while the first field is 0.
struct Actor {
  std::uint8_t kind;
  int x, y, dx, dy, frame;
  static constexpr auto kFirstField = &Actor::kind;
};
struct Bullet {
  std::uint8_t active;
  int x, y, dir;
  static constexpr auto kFirstField = &Bullet::active;
};
struct Shot {
  std::uint8_t active;
  int x, y, vx, vy;
  static constexpr auto kFirstField = &Shot::active;
};
struct Fragment {
  std::uint8_t life;  // also its size
  int x, y, vx, vy, srcX, srcY;
  static constexpr auto kFirstField = &Fragment::life;
};
struct Popup {
  std::uint8_t life;
  int x, y, value;
  static constexpr auto kFirstField = &Popup::life;
};
using shell::FirstFree;
using shell::Free;
using shell::FreeAll;
using shell::Taken;
using shell::TakenSlots;

constexpr int kActorSlots = 32;
constexpr int kBulletSlots = 4;
constexpr int kShotSlots = 10;
constexpr int kFragmentSlots = 32;
constexpr int kPopupSlots = 10;
constexpr int kLastLevel = kBuiltInLevels - 1;

// Shown from column 6 on the title and in the ending: 14 cells at most.
inline constexpr const char* kCreditText = "From our crew";

struct VormelValues {
  // Round flow.
  int gameState = StateTitle;
  int score = 0;  // in tens of points
  int lives = 5;
  int levelIndex = 0;
  int testFloor = 0;
  VormelProgress progress;  // highScore, levelReached, continuesLeft
  int titleChoice = 0;      // 0 "Start", 1 "Continue"
  std::uint8_t latchA = 0;
  std::uint8_t latchB = 0;
  char bannerText[32] = {};
  std::uint8_t bannerTimer = 0;
  int endingTick = 0;
  int wingPhase = 0;

  // The player.
  int playerX = 0;
  int playerY = 0;
  int playerVX = 0;
  int playerVY = 0;
  int playerFrame = 0;
  int walkSpeed = 5;
  std::uint8_t canAirJump = 0;
  std::uint8_t onActor = 0;
  std::uint8_t playerDead = 0;
  std::uint8_t levelCleared = 0;
  std::uint8_t warpCooldown = 0;
  int touchBase = 0;  // cell index

  // The level.
  std::array<std::uint8_t, kCellsSize> cells{};
  int itemsLeft = 0;
  int exitX = 0;
  int exitY = 0;
  int exitFrame = 0;
  int combo = 0;
  std::uint8_t bombTimer = 0;

  std::array<Actor, kActorSlots> actors{};
  std::array<Bullet, kBulletSlots> bullets{};
  std::array<Shot, kShotSlots> shots{};
  std::array<Fragment, kFragmentSlots> fragments{};
  std::array<Popup, kPopupSlots> popups{};
};

class VormelGame final : public shell::Game, public VormelValues {
 public:
  explicit VormelGame(shell::Shell& shell) : shell_(shell) {}

  // shell::Game
  std::size_t SaveRecordSize() const override { return std::tuple_size_v<VormelRecord>; }
  void LoadProgress(const shell::SaveFile& file) override { DecodeSaveFile(file, progress); }
  // While the editor's set is played, the run's own progress is what is saved.
  void SaveProgress(std::span<std::uint8_t> record) override {
    EncodeSaveFile(playingEditorSet_ ? keptProgress_ : progress, record);
  }
  void KeepBetterProgress(std::span<std::uint8_t> record, const shell::SaveFile& saved) const override {
    vormel::KeepBetterProgress(record, saved);
  }
  void AfterLoadProgress() override { titleChoice = progress.levelReached != 0 ? 1 : 0; }
  void ShowTitle() override;
  void Step() override;
  void SetStartLevel(int oneBased) override;
  void Dump(shell::JsonWriter& json) const override;
  void UseLevelSet(const std::uint8_t* floors) override;
  void LeaveEditorSet() override;

  // The level editor's floor set (30 floors of 240 bytes), owned by the
  // editor; null when there is none.
  void SetEditorFloors(const std::uint8_t* floors) { editorFloors_ = floors; }
  // The editor's Play: a test round of one of its floors.
  void StartTestPlay(int floorIndex);
  // The editor's Play Set: its 30 floors (a copy the editor keeps while they
  // are played) from the title, with progress of their own, until F1, Reset
  // or the next test play.
  void PlayEditorSet(const std::uint8_t* floors);
  // The level that leads to the ending: the tenth, or a set's last floor
  // that holds a start cell.
  int lastLevel() const { return lastLevel_; }

  void StartLevel();
  void DrawStatusLine();

  // The cell at (cx, cy); anything outside the 16-by-15 grid is empty.
  int CellAt(int cx, int cy) const;

 private:
  // round_flow.cpp
  void ReleaseButtonLatches();
  void StepTitle();
  void StepPlay();
  void OpenExitDoor();
  void LoseLife();
  void ClearLevel();
  void StepEnding();
  void ChooseLevelOfNextGame();

  // level_start.cpp
  const std::uint8_t* LevelSource() const;
  void DecodeLevel(const std::uint8_t* level);

  // player.cpp
  void TouchCells();
  void TouchCell(int cx, int cy, int x, int y);
  void TouchWarp(int cx, int cy, int x, int y, bool vertical);
  void SetTouchBase(int cx, int cy);
  void BurstIntoItems(int cx, int cy);
  void StepPlayer();
  void LandOn(int cx, int cy, int fx);
  void DrawPlayer();

  // actors.cpp
  void StepActors();
  void MoveActor(Actor& actor);
  void MoveAcross(Actor& actor, int speed, bool snapped);
  void MoveUpDown(Actor& actor, int speed, bool snapped);
  void MoveBoulder(Actor& actor);
  void TouchActor(Actor& actor);
  void HitActorWithBullets(Actor& actor);
  void SpawnFlash(int x, int y, int kind);

  // effects.cpp
  void StepBullets();
  void StepShots();
  void StepFragments();
  void StepPopups();
  void StepBomb();
  void SpawnFragments(int x, int y, int srcX, int srcY);
  void SpawnPopup(int x, int y, int value);
  void FireShot(int x, int y);
  void CollectItem(int x, int y);

  // Shared helpers (vormel_game.cpp).
  void SetCell(int cx, int cy, int code);
  void TakeCell(int cx, int cy);
  void DrawCellPicture(int cx, int cy, int code);
  void DrawFromSheet(int sx, int sy, int w, int h, int dx, int dy, shell::RasterOp op);
  void DrawText(int column, int row, const char* text) { shell_.DrawString(column, row, text); }
  void DrawTextCentred(int row, const char* text) { shell_.DrawStringCentred(row, text); }

  // Floor after floor, as the built-in levels are played.
  void PlaySet(const std::uint8_t* floors);

  shell::Shell& shell_;
  const std::uint8_t* editorFloors_ = nullptr;
  int startLevel_ = 0;  // the level "Start" begins, before the set's end caps it
  // The levels played outside a test play: null for the built-in table, or
  // a set of 30 floors.
  const std::uint8_t* playedSet_ = nullptr;
  int lastLevel_ = kLastLevel;
  const std::uint8_t* runSet_ = nullptr;  // --levels: what F1 comes back to
  // While the editor's set is played, the run's progress waits here.
  bool playingEditorSet_ = false;
  VormelProgress keptProgress_;
  int keptTitleChoice_ = 0;
  // This tick's touch reference cell as coordinates, and the player's
  // x offset in its cell measured before the touches.
  int touchBaseX_ = 0;
  int touchBaseY_ = 0;
  int touchFx_ = 0;
};

}  // namespace vormel
