/*
 * Builds the shell's sheet surface and sound cues from the game profile. PlayCue hands the
 * platform a wave path only when the sound cues return one. The draw calls pass the profile's font
 * offset to text.h.
 */
#include "game.h"

#include "text.h"

namespace shell {

Shell::Shell(const GameProfile& gameProfile, Platform& platform)
    : profile(gameProfile),
      sheet(ExpandSheet(gameProfile.sheet())),
      sound(gameProfile.cueFiles, gameProfile.cueCount),
      platform_(platform) {}

void Shell::PlayCue(int cue) {
  if (const std::string* path = sound.Request(cue)) platform_.PlayWave(*path);
}

void Shell::DrawString(int column, int row, const char* text) {
  shell::DrawString(display, sheet, profile.fontOffset, column, row, text);
}

void Shell::DrawStringCentred(int row, const char* text) {
  shell::DrawStringCentred(display, sheet, profile.fontOffset, row, text);
}

}  // namespace shell
