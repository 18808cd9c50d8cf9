#pragma once
// A game's rig with its level editor beside it, as the window holds them:
// the editor hands its floor set to the game and test-plays in it.
#include <string>

#include "shell/core/editor/floor_editor.h"
#include "shell/core/game_rig.h"

namespace shell::editor {

// A host with no window: nothing to show.
class QuietHost : public EditorHost {
 public:
  void SetCaption(const std::string&) override {}
  void Present() override {}
};

// EditorType is a GameEditor<Game, layout>.
template <typename EditorType, typename PlatformType = QuietPlatform, typename HostType = QuietHost,
          typename SystemType = MemorySystem>
class EditorRig : public GameRig<typename EditorType::Game, PlatformType, SystemType> {
 public:
  explicit EditorRig(const GameProfile& profile, const RigStart& start = {})
      : GameRig<typename EditorType::Game, PlatformType, SystemType>(profile, start) {
    editor.Start();
  }

  HostType host;
  EditorType editor{this->game, this->shell.sheet, host, this->system};
};

}  // namespace shell::editor
