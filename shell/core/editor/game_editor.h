#pragma once
// A game's level editor: the shared editor on the game's layout, beside the
// game it test-plays in. The floor set is handed to the game, which reads a
// test floor straight from it; the set lives as long as the editor.
#include "shell/core/editor/floor_editor.h"

namespace shell::editor {

// GameType offers SetEditorFloors(const std::uint8_t*), StartTestPlay(int),
// PlayEditorSet(const std::uint8_t*) and LeaveEditorSet().
template <typename GameType, const EditorLayout& kLayout>
class GameEditor final : public FloorEditor {
 public:
  using Game = GameType;

  GameEditor(GameType& game, const Surface& sheet, EditorHost& host, System& system)
      : FloorEditor(kLayout, sheet, host, system), game_(game) {
    game_.SetEditorFloors(floors());
  }
  // The game lets go of the floors and of the copy Play Set handed it.
  ~GameEditor() override {
    game_.LeaveEditorSet();
    game_.SetEditorFloors(nullptr);
  }

 protected:
  void StartTestPlay(int floorIndex) override { game_.StartTestPlay(floorIndex); }
  void StartSetPlay(const std::uint8_t* floors) override { game_.PlayEditorSet(floors); }

 private:
  GameType& game_;
};

}  // namespace shell::editor
