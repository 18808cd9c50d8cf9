#pragma once
// One game beside its level editor, as the window holds them, on a platform
// that only counts. The fuzz entries drive both through it.
#include <string>

#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "dinkett/editor/dinkett_editor.h"
#include "fuzz/fuzz_input.h"
#include "shell/core/editor/floor_editor.h"
#include "shell/core/program.h"
#include "shell/core/tests/fake_game.h"
#include "vormel/core/profile.h"
#include "vormel/core/vormel_game.h"
#include "vormel/editor/vormel_editor.h"

namespace fuzz {

// Keeps no list of played sounds, so long runs stay small.
class CountingPlatform : public shell::testing::FakePlatform {
 public:
  void PlayWave(const std::string&) override { ++cues; }
  long cues = 0;
};

class QuietHost : public shell::editor::EditorHost {
 public:
  void SetCaption(const std::string&) override {}
  void Present() override {}
};

struct VormelKind {
  using Game = vormel::VormelGame;
  using Editor = vormel::VormelEditor;
  static const shell::GameProfile& Profile() { return vormel::kProfile; }
  static constexpr int kFloors = vormel::kEditorFloors;
};

struct DinkettKind {
  using Game = dinkett::DinkettGame;
  using Editor = dinkett::DinkettEditor;
  static const shell::GameProfile& Profile() { return dinkett::kProfile; }
  static constexpr int kFloors = dinkett::kFloorCount;
};

template <typename Kind>
class GameRig {
 public:
  explicit GameRig(const std::string& savePath = "") {
    program.Start(20261212, "/nowhere/fuzz", savePath);
    editor.Start();
  }

  // Plays the run's keys for at most limit ticks; returns the ticks played.
  int Play(const HeldRun& run, int limit) {
    if (run.reset) program.Reset();
    if (run.suicide) program.Suicide();
    if (run.sound) program.ToggleSound();
    platform.keys = run.keys;
    const int ticks = run.ticks < limit ? run.ticks : limit;
    for (int t = 0; t < ticks; ++t) program.Tick();
    return ticks;
  }

  CountingPlatform platform;
  shell::Shell shell{Kind::Profile(), platform};
  typename Kind::Game game{shell};
  shell::GameProgram program{shell, game};
  QuietHost host;
  typename Kind::Editor editor{game, shell.sheet, host};
};

}  // namespace fuzz
