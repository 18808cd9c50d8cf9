#include "vormel/editor/vormel_editor.h"

#include "vormel/core/profile.h"

namespace vormel {

const shell::editor::EditorLayout kEditorLayout = {
    /*floorCount*/ kEditorFloors,
    /*paletteRows*/ 3,
    /*pictureTop*/ 20,
    /*cursorMask*/ {140, 100},
    /*cursorFrame*/ {130, 100},
    /*fontOffset*/ kProfile.fontOffset,
};

}  // namespace vormel
