/*
 * Gives the shell the game's settings as one constant profile. A table names the wave file for
 * each cue, and a compile-time check stops the build if a cue has no file. The profile points at
 * that table and at the sprite sheet, and also carries the font offset, the poll options and the
 * size of a floor set.
 */
#include "dinkett/core/profile.h"

#include <algorithm>
#include <array>

#include "dinkett/core/sheet_layout.h"
#include "dinkett/core/values.h"

namespace dinkett {
namespace {

constexpr std::array<const char*, kCueCount> kCueFiles = [] {
  std::array<const char*, kCueCount> files{};
  files[CuePickup] = "TAK.WAV";
  files[CueLifeLost] = "KICK.WAV";
  files[CueGameOver] = "WIN.WAV";
  files[CueClear] = "CLIA.WAV";
  files[CueTurnstile] = "EG.WAV";
  files[CueLiftRises] = "JUMPING.WAV";
  return files;
}();
// std::find is constexpr here, so leaving any cue's entry at its nullptr default fails the build.
static_assert(std::find(kCueFiles.begin(), kCueFiles.end(), nullptr) == kCueFiles.end(), "every cue has its file");

}  // namespace

const shell::GameProfile kProfile = {
    .id = "dinkett",
    .caption = "Dinkett",
    .poll = {.hasUp = true, .readsE = true, .button2Alone = true},
    .fontOffset = sheet::kFontOffset,
    .cueFiles = kCueFiles.data(),
    .cueCount = kCueCount,
    .hasEditor = true,
    .hasSuicideItem = true,
    .saveNaming = shell::SaveNaming::ProgramExtension,
    .sheet = &SpriteSheet,
    .levelFileBytes = kFloorSetBytes,
};

}  // namespace dinkett
