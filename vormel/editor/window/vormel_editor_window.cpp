/*
 * Builds Vormel's editor window on the shared game editor window and gives it Vormel's floor
 * checker for Check Floor.
 */
#include "vormel/editor/window/vormel_editor_window.h"

#include "vormel/solver/floor_checker.h"

namespace vormel {

TForm2::TForm2(shell::qt::TForm1& form, VormelGame& game) : GameEditorWindow(form, game) {
  SetFloorChecker(vormel_solver::kFloorChecker);
}

}  // namespace vormel
