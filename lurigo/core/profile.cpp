#include "lurigo/core/profile.h"

namespace lurigo {
namespace {

const char* const kCueFiles[] = {"BUY.WAV", "CLIA.WAV", "DIE.WAV", "ERA.WAV",  "ITM.WAV",
                                 "TAK.WAV", "KICK.WAV", "WIN.WAV", "FOOD.WAV", "UTU.WAV"};

}  // namespace

const shell::GameProfile kProfile = {
    "lurigo",     "Lurigo",  {/*hasUp*/ false, /*readsE*/ false, /*button2Alone*/ false},
    34,           kCueFiles, int(std::size(kCueFiles)),
    false,        true,      shell::SaveNaming::ProgramExtension,
    &SpriteSheet,
};

}  // namespace lurigo
