#include "dinkett/editor/window/dinkett_editor_window.h"

namespace dinkett {

TForm2::TForm2(shell::qt::TForm1& form)
    : EditorWindow(form, [&form](shell::editor::EditorHost& host) {
        return std::make_unique<DinkettEditor>(static_cast<DinkettGame&>(form.game()), form.shell().sheet, host);
      }) {
  // Where the editor first appears on the screen.
  move(465, 113);
}

}  // namespace dinkett
