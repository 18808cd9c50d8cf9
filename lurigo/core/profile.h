#pragma once
#include "shell/core/game.h"

namespace lurigo {

const shell::SheetImage& SpriteSheet();  // compiled from lurigo/art
extern const shell::GameProfile kProfile;

}  // namespace lurigo
