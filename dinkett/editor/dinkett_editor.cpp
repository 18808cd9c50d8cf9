#include "dinkett/editor/dinkett_editor.h"

#include "dinkett/core/profile.h"

namespace dinkett {

const shell::editor::EditorLayout kEditorLayout = {
    /*floorCount*/ kFloorCount,
    /*paletteRows*/ 4,
    /*pictureTop*/ 10,
    /*cursorMask*/ {140, 80},
    /*cursorFrame*/ {130, 80},
    /*fontOffset*/ kProfile.fontOffset,
};

}  // namespace dinkett
