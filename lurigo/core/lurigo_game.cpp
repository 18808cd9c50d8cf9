#include "lurigo/core/lurigo_game.h"

#include <cstdio>

namespace lurigo {

void LurigoGame::ShowTitle() {
  if (shell_.testPlay) shell_.fireLatch = true;
  shell_.testPlay = false;
  gameState = 0;
  shell_.platform.EnableTimer();
}

void LurigoGame::Step() {
  shell::FillBlack(shell_.display, 0, 0, shell::kScreenSize, shell::kScreenSize);
  char text[32];
  std::snprintf(text, sizeof text, "HS-%d0", int(record_.highScore()));
  shell_.DrawStringCentred(2, text);
  shell_.DrawStringCentred(8, "Lurigo");
}

void LurigoGame::Dump(shell::JsonWriter& json) const {
  json.Field("gameState", gameState);
  json.Field("highScore", record_.highScore());
  json.Field("fireLatch", shell_.fireLatch);
}

}  // namespace lurigo
