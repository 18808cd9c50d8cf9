#pragma once
#include "shell/core/game.h"

namespace dinkett {

const shell::SheetImage& SpriteSheet();  // compiled from dinkett/art
extern const shell::GameProfile kProfile;

}  // namespace dinkett
