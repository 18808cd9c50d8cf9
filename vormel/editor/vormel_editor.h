#pragma once
// Vormel's level editor without its window: thirty floors, and a palette of
// the 48 level codes in three rows (cells, blocks, start and actors).
#include "shell/core/editor/floor_editor.h"
#include "vormel/core/vormel_game.h"

namespace vormel {

extern const shell::editor::EditorLayout kEditorLayout;

class VormelEditor final : public shell::editor::FloorEditor {
 public:
  // Hands the floor set to the game, which decodes a test floor straight
  // from it; the set lives as long as this editor.
  VormelEditor(VormelGame& game, const shell::Surface& sheet, shell::editor::EditorHost& host);
  ~VormelEditor() override;

 protected:
  void StartTestPlay(int floorIndex) override;

 private:
  VormelGame& game_;
};

}  // namespace vormel
