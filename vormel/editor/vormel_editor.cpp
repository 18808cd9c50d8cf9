#include "vormel/editor/vormel_editor.h"

#include "vormel/core/profile.h"

namespace vormel {
namespace {

// The palette's pictures by the names of the level legend
// (vormel/levels/legend.txt) and the docs.
constexpr const char* kCodeNames[48] = {
    "empty",
    "ring",
    "spike ball",
    "exit door",
    "spring",
    "balloon",
    "warp up and down its column",
    "warp across its row",
    "gun",
    "speed",
    "air jump",
    "bomb",
    "burst",
    "cross",
    "cross",
    "cross",
    "stone",
    "crumble block",
    "ice block",
    "red bricks",
    "brown bricks",
    "blue block",
    "pipe across",
    "pipe up-down",
    "yellow block",
    "violet block",
    "metal plate",
    "teal tiles",
    "yellow bird",
    "yellow bird",
    "yellow cup",
    "yellow cup",
    "player start",
    "balloon",
    "walker",
    "lift",
    "ball",
    "runner",
    "spike ball across",
    "spike ball up-down",
    "circler",
    "dasher",
    "ring across",
    "ring up-down",
    "boulder",
    "shooter",
    "sparkle up-down",
    "sparkle across",
};

// Mirrored, the bird and the cup keep their halves together. Every actor
// code keeps its meaning: a decoded level starts each actor moving the same
// way (dx 1) wherever it stands, so no code stands for a direction.
std::uint8_t Mirrored(std::uint8_t code) {
  switch (code) {
    case 28:
      return 29;
    case 29:
      return 28;
    case 30:
      return 31;
    case 31:
      return 30;
    default:
      return code;
  }
}

}  // namespace

const shell::editor::EditorLayout kEditorLayout = {
    /*floorCount*/ kEditorFloors,
    /*paletteRows*/ 3,
    /*pictureTop*/ 20,
    /*cursorMask*/ {140, 100},
    /*cursorFrame*/ {130, 100},
    /*fontOffset*/ kProfile.fontOffset,
    /*names*/ kCodeNames,
    /*mirrored*/ &Mirrored,
    /*builtInFile*/ "vormel-levels.dat",
};

}  // namespace vormel
