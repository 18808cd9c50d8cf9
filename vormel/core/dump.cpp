// The end-of-run dump: every value of the game under its own name, and the
// taken slots of each pool.
#include <string>

#include "vormel/core/vormel_game.h"

namespace vormel {

void VormelGame::Dump(shell::JsonWriter& json) const {
  json.Field("gameState", gameState);
  json.Field("score", score);
  json.Field("lives", lives);
  json.Field("levelIndex", levelIndex);
  json.Field("testFloor", testFloor);
  json.Field("testPlay", shell_.testPlay);
  json.Field("fireLatch", shell_.fireLatch);
  json.Field("highScore", progress.highScore);
  json.Field("levelReached", progress.levelReached);
  json.Field("continuesLeft", progress.continuesLeft);
  json.Field("titleChoice", titleChoice);
  json.Field("latchA", latchA);
  json.Field("latchB", latchB);
  json.Field("bannerText", std::string(bannerText));
  json.Field("bannerTimer", bannerTimer);
  json.Field("endingTick", endingTick);
  json.Field("wingPhase", wingPhase);

  json.Field("playerX", playerX);
  json.Field("playerY", playerY);
  json.Field("playerVX", playerVX);
  json.Field("playerVY", playerVY);
  json.Field("playerFrame", playerFrame);
  json.Field("walkSpeed", walkSpeed);
  json.Field("canAirJump", canAirJump);
  json.Field("onActor", onActor);
  json.Field("warpCooldown", warpCooldown);
  json.Field("playerDead", playerDead);
  json.Field("levelCleared", levelCleared);
  json.Field("touchBase", touchBase);

  json.Field("itemsLeft", itemsLeft);
  json.Field("exitX", exitX);
  json.Field("exitY", exitY);
  json.Field("exitFrame", exitFrame);
  json.Field("combo", combo);
  json.Field("bombTimer", bombTimer);
  json.Bytes("cells", cells.data(), cells.size());

  json.BeginArray("actors");
  for (int i = 0; i < kActorSlots; ++i) {
    const Actor& actor = actors[std::size_t(i)];
    if (actor.kind == ActorNone) continue;
    json.BeginObject();
    json.Field("index", i);
    json.Field("kind", actor.kind);
    json.Field("x", actor.x);
    json.Field("y", actor.y);
    json.Field("dx", actor.dx);
    json.Field("dy", actor.dy);
    json.Field("frame", actor.frame);
    json.EndObject();
  }
  json.EndArray();

  json.BeginArray("bullets");
  for (int i = 0; i < kBulletSlots; ++i) {
    const Bullet& bullet = bullets[std::size_t(i)];
    if (!bullet.active) continue;
    json.BeginObject();
    json.Field("index", i);
    json.Field("active", bullet.active);
    json.Field("x", bullet.x);
    json.Field("y", bullet.y);
    json.Field("dir", bullet.dir);
    json.EndObject();
  }
  json.EndArray();

  json.BeginArray("shots");
  for (int i = 0; i < kShotSlots; ++i) {
    const Shot& shot = shots[std::size_t(i)];
    if (!shot.active) continue;
    json.BeginObject();
    json.Field("index", i);
    json.Field("active", shot.active);
    json.Field("x", shot.x);
    json.Field("y", shot.y);
    json.Field("vx", shot.vx);
    json.Field("vy", shot.vy);
    json.EndObject();
  }
  json.EndArray();

  json.BeginArray("fragments");
  for (int i = 0; i < kFragmentSlots; ++i) {
    const Fragment& fragment = fragments[std::size_t(i)];
    if (fragment.life == 0) continue;
    json.BeginObject();
    json.Field("index", i);
    json.Field("life", fragment.life);
    json.Field("x", fragment.x);
    json.Field("y", fragment.y);
    json.Field("vx", fragment.vx);
    json.Field("vy", fragment.vy);
    json.Field("srcX", fragment.srcX);
    json.Field("srcY", fragment.srcY);
    json.EndObject();
  }
  json.EndArray();

  json.BeginArray("popups");
  for (int i = 0; i < kPopupSlots; ++i) {
    const Popup& popup = popups[std::size_t(i)];
    if (popup.life == 0) continue;
    json.BeginObject();
    json.Field("index", i);
    json.Field("life", popup.life);
    json.Field("x", popup.x);
    json.Field("y", popup.y);
    json.Field("value", popup.value);
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace vormel
