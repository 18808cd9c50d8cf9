#include "vormel/editor/window/vormel_editor_window.h"

namespace vormel {

TForm2::TForm2(shell::qt::TForm1& form)
    : EditorWindow(form, [&form](shell::editor::EditorHost& host) {
        return std::make_unique<VormelEditor>(static_cast<VormelGame&>(form.game()), form.shell().sheet, host);
      }) {}

}  // namespace vormel
