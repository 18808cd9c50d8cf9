#include "vormel/core/profile.h"

namespace vormel {
namespace {

const char* const kCueFiles[] = {"TAK.WAV", "WA6.WAV",  "CLIA.WAV", "FALL.WAV", "JUMPING.WAV", "BOM3.WAV",
                                 "DIE.WAV", "KACH.WAV", "STA.WAV",  "FOOD.WAV", "EG.WAV"};

}  // namespace

const shell::GameProfile kProfile = {
    "vormel",     "Vormel",  {/*hasUp*/ true, /*readsE*/ true, /*button2Alone*/ false},
    54,           kCueFiles, int(std::size(kCueFiles)),
    true,         false,     shell::SaveNaming::FixedName,
    &SpriteSheet,
};

}  // namespace vormel
