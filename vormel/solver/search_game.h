#pragma once
// A Vormel game to search with: the real core on a quiet platform, started
// from the title at one level, with snapshots that save and restore every
// value a tick reads. Nothing is drawn: no rule reads a picture, and the
// runs found are proved by replaying them through the full game.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/input.h"
#include "shell/core/memory_system.h"
#include "shell/core/program.h"
#include "shell/core/quiet_platform.h"
#include "vormel/core/vormel_game.h"

namespace vormel_solver {

using LevelCells = decltype(vormel::VormelValues::cells);

// Everything a tick reads: the game's values and the shell's few.
struct Snapshot {
  vormel::VormelValues values;
  std::uint32_t random = 0;
  bool fireLatch = false;
};

class SearchGame {
 public:
  // Built-in level (1 to 10), or with map (240 bytes) that map as the
  // editor's test play runs it. drawn is for looking at a state.
  SearchGame(int level, std::uint32_t seed, const std::vector<std::uint8_t>& map = {}, bool drawn = false);

  // From the title, as a replay starts: a tick to let go of the fire
  // button, then fire. The keys of both ticks are added to ticks. A map
  // starts at once, without ticks.
  void StartFromTitle(std::vector<shell::KeySet>& ticks);
  // Holds the opening's keys one tick each; when a life is lost on the way
  // the level is started again (fire let go, then pressed), as a player
  // would. Every tick's keys are added to ticks.
  void PlayOpening(const std::vector<shell::KeySet>& opening, std::vector<shell::KeySet>& ticks);

  void Tick(shell::KeySet keys);
  void Save(Snapshot& s) const;
  void Load(const Snapshot& s);

  // The state as far as the rest of the level is concerned, packed into
  // packed (cleared first, its room reused) and hashed: the values the field
  // list marks as deciding it, and the random numbers, which time the
  // shooters' shots but are no value of the game's. start: the level's cells
  // as the search began, so a packing holds only their changes.
  std::uint64_t StateKey(const LevelCells& start, std::string& packed) const;

  const vormel::VormelValues& values() const { return *game_; }
  const shell::Surface& screen() const { return shell_.display; }
  std::uint32_t random() const { return shell_.random.state(); }
  bool Cleared() const;

 private:
  shell::QuietPlatform platform_;
  shell::Shell shell_;
  shell::MemorySystem system_;  // no save file is read or written
  std::unique_ptr<vormel::VormelGame> game_;
  std::unique_ptr<shell::GameProgram> program_;
  std::vector<std::uint8_t> floors_;  // the editor's floor set, for a map
};

// The inputs that matter in play: stand, walk either way, each with or
// without the jump button. Up, down and X change nothing in play.
inline constexpr shell::KeySet kActions[] = {
    0,
    shell::KeyBit(shell::KeyRight),
    shell::KeyBit(shell::KeyLeft),
    shell::KeyBit(shell::KeyZ),
    shell::KeySet(shell::KeyBit(shell::KeyRight) | shell::KeyBit(shell::KeyZ)),
    shell::KeySet(shell::KeyBit(shell::KeyLeft) | shell::KeyBit(shell::KeyZ)),
};
inline constexpr int kActionCount = int(std::size(kActions));

}  // namespace vormel_solver
