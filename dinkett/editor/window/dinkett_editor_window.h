#pragma once
// Dinkett's editor window, "Edit Mode", around Dinkett's editor core.
#include "dinkett/editor/dinkett_editor.h"
#include "shell/qt/editor/editor_window.h"

namespace dinkett {

class TForm2 final : public shell::qt::EditorWindow {
 public:
  explicit TForm2(shell::qt::TForm1& form);
  DinkettEditor& editor() { return static_cast<DinkettEditor&>(core()); }
};

}  // namespace dinkett
