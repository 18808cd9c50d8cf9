#pragma once
// Dinkett's level editor without its window: sixteen floors, and a palette
// of the codes 0 to 63 in four rows.
#include "dinkett/core/dinkett_game.h"
#include "shell/core/editor/floor_editor.h"

namespace dinkett {

extern const shell::editor::EditorLayout kEditorLayout;

class DinkettEditor final : public shell::editor::FloorEditor {
 public:
  // Hands the floor set to the game, which reads a test floor straight
  // from it; the set lives as long as this editor.
  DinkettEditor(DinkettGame& game, const shell::Surface& sheet, shell::editor::EditorHost& host);
  ~DinkettEditor() override;

  // Dinkett's names for the set, the shown floor and its drawing.
  std::uint8_t* editorFloors() { return floors(); }
  int editorFloor() const { return floorIndex(); }
  void DrawEditorFloor() { DrawFloor(); }

 protected:
  void StartTestPlay(int floorIndex) override;

 private:
  DinkettGame& game_;
};

}  // namespace dinkett
