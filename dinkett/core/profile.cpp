#include "dinkett/core/profile.h"

namespace dinkett {
namespace {

const char* const kCueFiles[] = {"TAK.WAV", "KICK.WAV", "WIN.WAV", "CLIA.WAV", "EG.WAV", "JUMPING.WAV"};

}  // namespace

const shell::GameProfile kProfile = {
    "dinkett",    "Dinkett", {/*hasUp*/ true, /*readsE*/ true, /*button2Alone*/ true},
    34,           kCueFiles, int(std::size(kCueFiles)),
    true,         true,      shell::SaveNaming::ProgramExtension,
    &SpriteSheet,
};

}  // namespace dinkett
