#include "dinkett/core/dinkett_game.h"

#include <cstdio>

namespace dinkett {

void DinkettGame::ShowTitle() {
  if (shell_.testPlay) shell_.fireLatch = true;
  shell_.testPlay = false;
  gameState = 0;
  shell_.platform.EnableTimer();
}

void DinkettGame::Step() {
  shell::FillBlack(shell_.display, 0, 0, shell::kScreenSize, shell::kScreenSize);
  char text[32];
  std::snprintf(text, sizeof text, "HS-%d0", int(record_.highScore()));
  shell_.DrawStringCentred(2, text);
  shell_.DrawStringCentred(8, "Dinkett");
}

void DinkettGame::Dump(shell::JsonWriter& json) const {
  json.Field("gameState", gameState);
  json.Field("highScore", record_.highScore());
  json.Field("fireLatch", shell_.fireLatch);
}

}  // namespace dinkett
