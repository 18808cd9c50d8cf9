#include "vormel/editor/window/vormel_editor_window.h"

namespace vormel {

TForm2::TForm2(shell::qt::TForm1& form, VormelGame& game) : GameEditorWindow(form, game) {}

}  // namespace vormel
