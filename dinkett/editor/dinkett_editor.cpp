#include "dinkett/editor/dinkett_editor.h"

#include "dinkett/core/profile.h"

namespace dinkett {

const shell::editor::EditorLayout kEditorLayout = {
    /*floorCount*/ 16,
    /*paletteRows*/ 4,
    /*pictureTop*/ 10,
    /*cursorMask*/ {140, 80},
    /*cursorFrame*/ {130, 80},
    /*fontOffset*/ kProfile.fontOffset,
};

DinkettEditor::DinkettEditor(DinkettGame& game, const shell::Surface& sheet, shell::editor::EditorHost& host)
    : FloorEditor(kEditorLayout, sheet, host), game_(game) {
  game_.SetEditorFloors(floors());
}

DinkettEditor::~DinkettEditor() { game_.SetEditorFloors(nullptr); }

void DinkettEditor::StartTestPlay(int floorIndex) { game_.StartTestPlay(floorIndex); }

}  // namespace dinkett
