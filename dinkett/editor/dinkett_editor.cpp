#include "dinkett/editor/dinkett_editor.h"

#include "dinkett/core/profile.h"

namespace dinkett {
namespace {

// The palette's pictures by the names of the floor legend
// (dinkett/floors/legend.txt, which goes up to 41) and the docs; past it,
// by what the pictures show. Every code from 35 up is a wall.
constexpr const char* kCodeNames[64] = {
    "empty", "pickup", "lift at rest", "twinkle", "window", "pipe, across", "pipe, upright", "potted plant", "grass",
    "lamp", "hanging chain", "arm above its hub", "arm right of its hub", "arm below its hub", "arm left of its hub",
    "ladder",
    // 16 to 31
    "ring, the usual hub", "plain block", "red brick", "blue brick", "crate", "stone floor", "green block",
    "hazard stripes", "pillar", "girder", "pipe block", "circuit block", "steel plate", "vent", "gold block",
    "dark block",
    // 32 to 47
    "the player's start", "mine", "rising lift", "rock", "plank", "rivet plate", "moss stone", "boulder",
    "treasure block", "support", "logo piece", "logo piece", "logo piece", "logo piece", "logo piece", "logo piece",
    // 48 to 63
    "turning arm wall", "turning arm wall", "turning arm wall", "turning arm wall", "dark brick", "ice block",
    "teal block", "purple block", "wood wall", "mesh", "logo piece", "logo piece", "logo piece", "logo piece",
    "logo piece", "logo piece"};

// Mirrored, an arm right of its hub stands left of it and the other way
// round; arms above and below stay.
std::uint8_t Mirrored(std::uint8_t code) {
  if (code == TileArmRight) return TileArmLeft;
  if (code == TileArmLeft) return TileArmRight;
  return code;
}

}  // namespace

const shell::editor::EditorLayout kEditorLayout = {
    /*floorCount*/ kFloorCount,
    /*paletteRows*/ 4,
    /*pictureTop*/ 10,
    /*cursorMask*/ {140, 80},
    /*cursorFrame*/ {130, 80},
    /*fontOffset*/ kProfile.fontOffset,
    /*names*/ kCodeNames,
    /*mirrored*/ &Mirrored,
    /*builtInFile*/ "dinkett-floors.dat",
};

}  // namespace dinkett
