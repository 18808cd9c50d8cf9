#pragma once
// Vormel's level editor without its window: thirty floors, and a palette of
// the 48 level codes in three rows (cells, blocks, start and actors).
#include "shell/core/editor/game_editor.h"
#include "vormel/core/vormel_game.h"

namespace vormel {

extern const shell::editor::EditorLayout kEditorLayout;

using VormelEditor = shell::editor::GameEditor<VormelGame, kEditorLayout>;

}  // namespace vormel
