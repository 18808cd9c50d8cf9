#pragma once
// Dinkett: a walking handheld computer collects every pickup of sixteen
// floors of ladders, lifts, turnstiles and mines.
//
// The rules are split by what they move; a play tick runs them in this order:
//   round_flow.cpp   the states, the play step, lives, clears, the ending
//   player.cpp       StepPlayer, TouchCell, DrawPlayer
//   turnstiles.cpp   TurnTurnstile and the turning arms
//   actors.cpp       mines and lifts
//   fragments.cpp    the pieces of a lost life
// start_floor.cpp turns a floor into the playfield; dump.cpp writes --dump.
#include <cstdint>

#include "dinkett/core/save_record.h"
#include "dinkett/core/values.h"
#include "shell/core/game.h"

namespace dinkett {

class DinkettGame final : public shell::Game, public DinkettValues {
 public:
  explicit DinkettGame(shell::Shell& shell) : shell_(shell) {}

  // shell::Game
  std::size_t SaveRecordSize() const override { return record.bytes.size(); }
  void LoadProgress(const shell::SaveFile& file) override { record.Load(file); }
  // While the editor's set is played, the run's own record is what is saved.
  void SaveProgress(std::span<std::uint8_t> out) override { (playingEditorSet_ ? keptRecord_ : record).CopyTo(out); }
  void KeepBetterProgress(std::span<std::uint8_t> out, const shell::SaveFile& saved) const override {
    dinkett::KeepBetterProgress(out, saved);
  }
  void ShowTitle() override;
  void Step() override;
  void Suicide() override { playerHit = true; }
  void SetStartLevel(int oneBased) override;
  void Dump(shell::JsonWriter& json) const override;
  void UseLevelSet(const std::uint8_t* floors) override;
  void LeaveEditorSet() override;

  // The level editor's floor set, 16 floors of 240 bytes, owned by the
  // editor; null when there is none.
  void SetEditorFloors(const std::uint8_t* floors) { editorFloors_ = floors; }
  // The editor's Play: five lives on one of its floors, recording nothing.
  void StartTestPlay(int floorIndex);
  // The editor's Play Set: its 16 floors (a copy the editor keeps while they
  // are played) from the title, with a record of their own, until F1, Reset
  // or the next test play.
  void PlayEditorSet(const std::uint8_t* floors);

  void StartFloor();
  void DrawStatusLine();

  // The player (player.cpp).
  void StepPlayer();
  void StartJump(int colOffset, int column, int row);
  void TouchCell(int x, int y);
  void DrawPlayer();

  // Turnstiles, actors and fragments.
  bool TurnTurnstile(int hubX, int hubY, int direction);
  void StepTurningArms();
  void StepActors();
  bool OverlapsActor(int x, int y) const;
  void SpawnFragments(int x, int y, int sourceX, int sourceY);
  void StepFragments();

  int levelReached() const { return record.levelReached(); }
  std::int32_t highScore() const { return record.highScore(); }

  // The save record: highScore, levelReached and the reserved bytes.
  DinkettRecord record;

 private:
  void StepTitle();
  void DrawTitle();
  void StepPlay();
  void LoseLife();
  void ClearFloor();
  void StepEnding();
  void PlaceSmileys();

  int CodeAtPixel(int x, int y) const { return CodeAt(cells, CellOf(x), CellOf(y)); }
  void SetCellAtPixel(int x, int y, std::uint8_t code);
  void ClearSquare(int x, int y);

  shell::Shell& shell_;
  const std::uint8_t* editorFloors_ = nullptr;
  int startLevel_ = 0;
  // The sixteen floors played outside a test play: the built-in ones, or a
  // set's (--levels, Play Set).
  const std::uint8_t* playedFloors_ = nullptr;
  const std::uint8_t* runFloors_ = nullptr;  // --levels: what F1 comes back to
  // While the editor's set is played, the run's record waits here.
  bool playingEditorSet_ = false;
  DinkettRecord keptRecord_;
};

}  // namespace dinkett
