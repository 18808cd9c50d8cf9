#include "dinkett/editor/window/dinkett_editor_window.h"

#include "dinkett/solver/floor_checker.h"

namespace dinkett {

TForm2::TForm2(shell::qt::TForm1& form, DinkettGame& game) : GameEditorWindow(form, game) {
  // Where the editor first appears on the screen.
  move(465, 113);
  SetFloorChecker(dinkett_solver::kFloorChecker);
}

}  // namespace dinkett
