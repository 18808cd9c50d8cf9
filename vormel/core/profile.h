#pragma once
#include "shell/core/game.h"

namespace vormel {

const shell::SheetImage& SpriteSheet();  // compiled from vormel/art
extern const shell::GameProfile kProfile;

}  // namespace vormel
