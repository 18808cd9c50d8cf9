/*
 * Builds the profile the shell reads for Vormel: a table of sound file names indexed by cue, plus
 * the caption, input, font, editor, save and sheet settings.
 */
#include "vormel/core/profile.h"

#include <algorithm>
#include <array>

#include "vormel/core/sheet_layout.h"
#include "vormel/core/vormel_game.h"

namespace vormel {
namespace {

// Filled in a constexpr lambda so each cue is set at its own index; any index left unset stays
// nullptr.
constexpr std::array<const char*, kCueCount> kCueFiles = [] {
  std::array<const char*, kCueCount> files{};
  files[CueItem] = "TAK.WAV";
  files[CueLifeLost] = "WA6.WAV";
  files[CueClear] = "CLIA.WAV";
  files[CueSpeed] = "FALL.WAV";
  files[CueAirJump] = "JUMPING.WAV";
  files[CueBomb] = "BOM3.WAV";
  files[CueShotDown] = "DIE.WAV";
  files[CueBurst] = "KACH.WAV";
  files[CueDoorOpens] = "STA.WAV";
  files[CueWalkerHit] = "FOOD.WAV";
  files[CueWarp] = "EG.WAV";
  return files;
}();
// Fails the build if any cue from 0 to kCueCount - 1 has no file.
static_assert(std::find(kCueFiles.begin(), kCueFiles.end(), nullptr) == kCueFiles.end(), "every cue has its file");

}  // namespace

const shell::GameProfile kProfile = {
    .id = "vormel",
    .caption = "Vormel",
    .poll = {.hasUp = true, .readsE = true, .button2Alone = false},
    .fontOffset = sheet::kFontOffset,
    .cueFiles = kCueFiles.data(),
    .cueCount = kCueCount,
    .hasEditor = true,
    .hasSuicideItem = false,
    .saveNaming = shell::SaveNaming::FixedName,
    .sheet = &SpriteSheet,
    .levelFileBytes = kEditorFloors * kLevelBytes,
};

}  // namespace vormel
