// The end-of-run dump: every value of the rules, and the taken pool slots.
#include "lurigo/core/lurigo_game.h"

namespace lurigo {
namespace {

using shell::JsonWriter;

void Fields(JsonWriter& json, const Creature& s) {
  json.Field("kind", int(s.kind));
  json.Field("x", s.x);
  json.Field("y", s.y);
  json.Field("dirA", s.dirA);
  json.Field("dirB", s.dirB);
  json.Field("frame", s.frame);
}

void Fields(JsonWriter& json, const Orange& s) {
  json.Field("active", int(s.active));
  json.Field("x", s.x);
  json.Field("y", s.y);
  json.Field("dir", s.dir);
}

void Fields(JsonWriter& json, const Fragment& s) {
  json.Field("life", int(s.life));
  json.Field("x", s.x);
  json.Field("y", s.y);
  json.Field("vx", s.vx);
  json.Field("vy", s.vy);
  json.Field("srcX", s.srcX);
  json.Field("srcY", s.srcY);
}

void Fields(JsonWriter& json, const Popup& s) {
  json.Field("life", int(s.life));
  json.Field("x", s.x);
  json.Field("y", s.y);
  json.Field("value", s.value);
}

void Fields(JsonWriter& json, const Crumble& s) {
  json.Field("frame", int(s.frame));
  json.Field("x", s.x);
  json.Field("y", s.y);
}

template <typename Slots>
void WritePool(JsonWriter& json, const char* name, const Slots& pool) {
  json.Pool(
      name, pool, [](const auto& slot) { return Taken(slot); }, [&](const auto& slot) { Fields(json, slot); });
}

}  // namespace

void LurigoGame::Dump(JsonWriter& json) const {
  json.Field("gameState", int(gameState));
  json.Field("roundIndex", roundIndex);
  json.Field("score", score);
  json.Field("power", power);
  json.Field("nextExtraAt", nextExtraAt);
  json.Field("highScore", highScore);
  json.Field("fireLatch", shell_.fireLatch);
  json.Field("testPlay", shell_.testPlay);

  json.Field("playerX", playerX);
  json.Field("playerY", playerY);
  json.Field("playerDirY", playerDirY);
  json.Field("facing", facing);
  json.Field("frameOffset", frameOffset);
  json.Field("holdingOrange", int(holdingOrange));
  json.Field("hurtTimer", hurtTimer);
  json.Field("playerDown", int(playerDown));
  json.Field("throwLatch", int(throwLatch));

  json.Field("fruitLeft", fruitLeft);
  json.Field("fruitCombo", fruitCombo);
  json.Field("hitChain", hitChain);
  json.Field("clearDelay", int(clearDelay));
  json.Field("message", std::string(message));
  json.Field("messageTimer", int(messageTimer));
  json.Field("anyCreatureAlive", anyCreatureAlive);

  json.BeginArray("cells");
  for (std::int8_t code : cells) json.Value(code);
  json.EndArray();

  WritePool(json, "creatures", creatures);
  WritePool(json, "oranges", oranges);
  WritePool(json, "fragments", fragments);
  WritePool(json, "popups", popups);
  WritePool(json, "crumbles", crumbles);
}

}  // namespace lurigo
