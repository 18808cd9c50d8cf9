/*
 * Describes Lurigo to the shell: its sound files by cue, the font offset, the sprite sheet and the
 * save naming.
 */
#include "lurigo/core/profile.h"

#include <algorithm>
#include <array>

#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/sheet_layout.h"

namespace lurigo {
namespace {

// Filled by index inside a constexpr lambda, so each file sits at its Cue value whatever order the
// lines are in.
constexpr std::array<const char*, kCueCount> kCueFiles = [] {
  std::array<const char*, kCueCount> files{};
  files[CueFruit] = "BUY.WAV";
  files[CueClear] = "CLIA.WAV";
  files[CueShatter] = "DIE.WAV";
  files[CueExtraPower] = "ERA.WAV";
  files[CueSprout] = "ITM.WAV";
  files[CueOrangeTaken] = "TAK.WAV";
  files[CueHurt] = "KICK.WAV";
  files[CueGameOver] = "WIN.WAV";
  files[CueCrumble] = "FOOD.WAV";
  files[CueThrow] = "UTU.WAV";
  return files;
}();
// A cue left without a file stays nullptr from files{} and stops the build here.
static_assert(std::find(kCueFiles.begin(), kCueFiles.end(), nullptr) == kCueFiles.end(), "every cue has its file");

}  // namespace

const shell::GameProfile kProfile = {
    .id = "lurigo",
    .caption = "Lurigo",
    .poll = {.hasUp = false, .readsE = false, .button2Alone = false},
    .fontOffset = kFontOffset,
    .cueFiles = kCueFiles.data(),
    .cueCount = kCueCount,
    .hasEditor = false,
    .hasSuicideItem = true,
    .saveNaming = shell::SaveNaming::ProgramExtension,
    .sheet = &SpriteSheet,
};

}  // namespace lurigo
