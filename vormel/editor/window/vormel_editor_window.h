#pragma once
// Vormel's editor window, "Edit Mode", around Vormel's editor core.
#include "shell/qt/editor/editor_window.h"
#include "vormel/editor/vormel_editor.h"

namespace vormel {

class TForm2 final : public shell::qt::GameEditorWindow<VormelEditor> {
 public:
  TForm2(shell::qt::TForm1& form, VormelGame& game);
};

}  // namespace vormel
