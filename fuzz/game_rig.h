#pragma once
// One game beside its level editor, as the window holds them, on a platform
// that only counts: the shared editor rig with the real file reader and
// writer behind the editor's Open and Save. The fuzz entries drive both
// through it.
#include <string>

#include "dinkett/core/profile.h"
#include "dinkett/editor/dinkett_editor.h"
#include "fuzz/fuzz_input.h"
#include "shell/core/editor/editor_rig.h"
#include "shell/posix/posix_system.h"
#include "vormel/core/profile.h"
#include "vormel/editor/vormel_editor.h"

namespace fuzz {

// Keeps no list of played sounds, so long runs stay small.
class CountingPlatform : public shell::QuietPlatform {
 public:
  void PlayWave(const std::string&) override { ++cues; }
  long cues = 0;
};

struct VormelKind {
  using Editor = vormel::VormelEditor;
  static const shell::GameProfile& Profile() { return vormel::kProfile; }
  static constexpr int kFloors = vormel::kEditorFloors;
};

struct DinkettKind {
  using Editor = dinkett::DinkettEditor;
  static const shell::GameProfile& Profile() { return dinkett::kProfile; }
  static constexpr int kFloors = dinkett::kFloorCount;
};

constexpr std::uint32_t kFuzzSeed = 20261212;

template <typename Kind>
class FuzzRig : public shell::editor::EditorRig<typename Kind::Editor, CountingPlatform, shell::editor::QuietHost,
                                                shell::posix::PosixSystem> {
 public:
  FuzzRig()
      : FuzzRig::EditorRig(Kind::Profile(), shell::RigStart().WithSeed(kFuzzSeed).WithProgramPath("/nowhere/fuzz")) {}

  // Plays the run's keys for at most limit ticks; returns the ticks played.
  int Play(const HeldRun& run, int limit) {
    if (run.reset) this->program.Reset();
    if (run.suicide) this->program.Suicide();
    if (run.sound) this->program.ToggleSound();
    const int ticks = run.ticks < limit ? run.ticks : limit;
    this->Tick(run.keys, ticks);
    return ticks;
  }
};

}  // namespace fuzz
