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

  json.Pool(
      "actors", actors, [](const Actor& actor) { return actor.kind != ActorNone; },
      [&](const Actor& actor) {
        json.Field("kind", actor.kind);
        json.Field("x", actor.x);
        json.Field("y", actor.y);
        json.Field("dx", actor.dx);
        json.Field("dy", actor.dy);
        json.Field("frame", actor.frame);
      });

  json.Pool(
      "bullets", bullets, [](const Bullet& bullet) { return bullet.active; },
      [&](const Bullet& bullet) {
        json.Field("active", bullet.active);
        json.Field("x", bullet.x);
        json.Field("y", bullet.y);
        json.Field("dir", bullet.dir);
      });

  json.Pool(
      "shots", shots, [](const Shot& shot) { return shot.active; },
      [&](const Shot& shot) {
        json.Field("active", shot.active);
        json.Field("x", shot.x);
        json.Field("y", shot.y);
        json.Field("vx", shot.vx);
        json.Field("vy", shot.vy);
      });

  json.Pool(
      "fragments", fragments, [](const Fragment& fragment) { return fragment.life != 0; },
      [&](const Fragment& fragment) {
        json.Field("life", fragment.life);
        json.Field("x", fragment.x);
        json.Field("y", fragment.y);
        json.Field("vx", fragment.vx);
        json.Field("vy", fragment.vy);
        json.Field("srcX", fragment.srcX);
        json.Field("srcY", fragment.srcY);
      });

  json.Pool(
      "popups", popups, [](const Popup& popup) { return popup.life != 0; },
      [&](const Popup& popup) {
        json.Field("life", popup.life);
        json.Field("x", popup.x);
        json.Field("y", popup.y);
        json.Field("value", popup.value);
      });
}

}  // namespace vormel
