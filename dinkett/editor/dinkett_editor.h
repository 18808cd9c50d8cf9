#pragma once
// Dinkett's level editor without its window: sixteen floors, and a palette
// of the codes 0 to 63 in four rows.
#include "dinkett/core/dinkett_game.h"
#include "shell/core/editor/game_editor.h"

namespace dinkett {

extern const shell::editor::EditorLayout kEditorLayout;

using DinkettEditor = shell::editor::GameEditor<DinkettGame, kEditorLayout>;

}  // namespace dinkett
