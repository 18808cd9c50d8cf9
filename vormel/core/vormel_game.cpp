#include "vormel/core/vormel_game.h"

#include <cstdio>

namespace vormel {

void VormelGame::ShowTitle() {
  if (shell_.testPlay) shell_.fireLatch = true;
  shell_.testPlay = false;
  gameState = 0;
  shell_.platform.EnableTimer();
}

void VormelGame::Step() {
  shell::FillBlack(shell_.display, 0, 0, shell::kScreenSize, shell::kScreenSize);
  char text[32];
  std::snprintf(text, sizeof text, "HS-%d0", int(progress_.highScore));
  shell_.DrawStringCentred(2, text);
  shell_.DrawStringCentred(8, "Vormel");
}

void VormelGame::Dump(shell::JsonWriter& json) const {
  json.Field("gameState", gameState);
  json.Field("highScore", progress_.highScore);
  json.Field("levelReached", progress_.levelReached);
  json.Field("continuesLeft", progress_.continuesLeft);
  json.Field("titleChoice", titleChoice);
  json.Field("fireLatch", shell_.fireLatch);
}

}  // namespace vormel
