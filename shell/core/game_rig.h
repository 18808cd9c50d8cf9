#pragma once
// One game as a program holds it, without a window: a platform, a system,
// the shell, the typed game and its GameProgram, started as
// `--seed S --level L` starts it. The games' tests, the fuzz targets, the
// soak, the benchmark and the solvers all drive games through this.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "shell/core/game.h"
#include "shell/core/memory_system.h"
#include "shell/core/program.h"
#include "shell/core/quiet_platform.h"

namespace shell {

// How a rig starts, written as RigStart().WithSeed(7).WithLevel(3).
struct RigStart {
  std::uint32_t seed = 1;
  int level = 1;                              // as --level: the level, floor or round a new game begins at
  std::string programPath = "/nowhere/game";  // its folder is where cues are looked for
  std::string savePath;                       // "": no save file is read or written
  // The save file at savePath before the start, in a MemorySystem; none: missing.
  std::optional<std::vector<std::uint8_t>> saveFile;

  RigStart& WithSeed(std::uint32_t value) {
    seed = value;
    return *this;
  }
  RigStart& WithLevel(int value) {
    level = value;
    return *this;
  }
  RigStart& WithProgramPath(std::string path) {
    programPath = std::move(path);
    return *this;
  }
  RigStart& WithSave(std::string path, std::optional<std::vector<std::uint8_t>> file = std::nullopt) {
    savePath = std::move(path);
    saveFile = std::move(file);
    return *this;
  }
};

// PlatformType holds the keys in a public `keys`.
template <typename GameType, typename PlatformType = QuietPlatform, typename SystemType = MemorySystem>
class GameRig {
 public:
  explicit GameRig(const GameProfile& profile, const RigStart& start = {})
      : shell(profile, platform), game(shell), program(shell, game, system) {
    if constexpr (std::is_base_of_v<MemorySystem, SystemType>) {
      if (start.saveFile) system.files[start.savePath] = *start.saveFile;
    }
    game.SetStartLevel(start.level);
    program.Start(start.seed, start.programPath, start.savePath);
  }
  GameRig(const GameRig&) = delete;
  GameRig& operator=(const GameRig&) = delete;

  // Holds keys for count ticks.
  void Tick(KeySet keys = 0, int count = 1) {
    platform.keys = keys;
    for (int i = 0; i < count; ++i) program.Tick();
  }

  PlatformType platform;
  SystemType system;
  Shell shell;
  GameType game;
  GameProgram program;
};

}  // namespace shell
