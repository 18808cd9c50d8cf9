#pragma once
// Dinkett's editor window, "Edit Mode", around Dinkett's editor core.
#include "dinkett/editor/dinkett_editor.h"
#include "shell/qt/editor/editor_window.h"

namespace dinkett {

class TForm2 final : public shell::qt::GameEditorWindow<DinkettEditor> {
 public:
  TForm2(shell::qt::TForm1& form, DinkettGame& game);
};

}  // namespace dinkett
