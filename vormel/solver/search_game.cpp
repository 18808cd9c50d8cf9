/*
 * Runs the real Vormel core on a quiet platform for searching, with zero-size surfaces unless
 * drawn. A map goes into the first floor of an editor floor set and is played as the editor's test
 * play. Each tick puts the keys on the platform and runs one program tick. Snapshots copy the
 * game's values, the random state and the fire latch, which is enough to rewind between tries.
 */
#include "search_game.h"

#include <algorithm>

#include "shell/core/state_key.h"
#include "vormel/core/fields.h"
#include "vormel/core/profile.h"

namespace vormel_solver {

SearchGame::SearchGame(int level, std::uint32_t seed, const std::vector<std::uint8_t>& map, bool drawn)
    : shell_(vormel::kProfile, platform_) {
  if (!drawn) {
    shell_.display = shell::Surface(0, 0);
    shell_.backdrop = shell::Surface(0, 0);
  }
  if (!map.empty()) {
    // A map longer than kLevelBytes is cut to it; a shorter one leaves the rest of floor 0 zero.
    floors_.assign(std::size_t(vormel::kEditorFloors * vormel::kLevelBytes), 0);
    std::copy(map.begin(), map.begin() + std::min<std::size_t>(map.size(), vormel::kLevelBytes), floors_.begin());
  }
  game_ = std::make_unique<vormel::VormelGame>(shell_);
  program_ = std::make_unique<shell::GameProgram>(shell_, *game_, system_);
  game_->SetStartLevel(level);
  program_->Start(seed, "/nonexistent/vormel", "");
  shell_.sound.Toggle();  // no cue paths to build
  if (!floors_.empty()) game_->SetEditorFloors(floors_.data());
}

void SearchGame::StartFromTitle(std::vector<shell::KeySet>& ticks) {
  if (!floors_.empty()) {
    // A map begins play at once, so ticks gets nothing added.
    game_->StartTestPlay(0);
    return;
  }
  for (shell::KeySet keys : {shell::KeySet(0), shell::KeyBit(shell::KeySpace)}) {
    Tick(keys);
    ticks.push_back(keys);
  }
}

void SearchGame::PlayOpening(const std::vector<shell::KeySet>& opening, std::vector<shell::KeySet>& ticks) {
  for (shell::KeySet keys : opening) {
    Tick(keys);
    ticks.push_back(keys);
  }
  // Only a lost life is restarted, with fire released and then pressed.
  if (game_->gameState != vormel::StateFailed) return;
  for (shell::KeySet keys : {shell::KeySet(0), shell::KeyBit(shell::KeySpace)}) {
    Tick(keys);
    ticks.push_back(keys);
  }
}

void SearchGame::Tick(shell::KeySet keys) {
  platform_.keys = keys;
  program_->Tick();
}

void SearchGame::Save(Snapshot& s) const {
  s.values = *game_;
  s.random = shell_.random.state();
  s.fireLatch = shell_.fireLatch;
}

void SearchGame::Load(const Snapshot& s) {
  // Assigns through the VormelValues base, so only those values are replaced.
  static_cast<vormel::VormelValues&>(*game_) = s.values;
  shell_.random.Seed(s.random);
  shell_.fireLatch = s.fireLatch;
}

std::uint64_t SearchGame::StateKey(const LevelCells& start, std::string& packed) const {
  packed.clear();
  shell::StatePacker<LevelCells> packer(packed, start);
  vormel::VisitFields(*game_, shell_, packer);
  packer.Field("random", shell_.random.state(), shell::Decides::Yes);
  return shell::StateHash(packed);
}

bool SearchGame::Cleared() const {
  // The ending's wait also counts as a clear.
  return game_->gameState == vormel::StateCleared || game_->gameState == vormel::StateEndingWait;
}

}  // namespace vormel_solver
