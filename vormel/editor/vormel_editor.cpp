#include "vormel/editor/vormel_editor.h"

#include "vormel/core/profile.h"

namespace vormel {

const shell::editor::EditorLayout kEditorLayout = {
    /*floorCount*/ 30,
    /*paletteRows*/ 3,
    /*pictureTop*/ 20,
    /*cursorMask*/ {140, 100},
    /*cursorFrame*/ {130, 100},
    /*fontOffset*/ kProfile.fontOffset,
};

VormelEditor::VormelEditor(VormelGame& game, const shell::Surface& sheet, shell::editor::EditorHost& host)
    : FloorEditor(kEditorLayout, sheet, host), game_(game) {
  game_.SetEditorFloors(floors());
}

VormelEditor::~VormelEditor() { game_.SetEditorFloors(nullptr); }

void VormelEditor::StartTestPlay(int floorIndex) { game_.StartTestPlay(floorIndex); }

}  // namespace vormel
