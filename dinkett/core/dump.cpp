// The end-of-run dump: every value of the game under its own name.
#include "dinkett/core/dinkett_game.h"

namespace dinkett {

void DinkettGame::Dump(shell::JsonWriter& json) const {
  json.Field("gameState", int(gameState));
  json.Field("level", level);
  json.Field("editFloor", editFloor);
  json.Field("power", power);
  json.Field("levelReached", int(levelReached()));
  json.Field("highScore", highScore());
  json.Field("testPlay", shell_.testPlay);
  json.Field("fireLatch", shell_.fireLatch);
  json.Field("endingStarted", endingStarted);

  json.Field("playerX", playerX);
  json.Field("playerY", playerY);
  json.Field("facing", facing);
  json.Field("frameBase", frameBase);
  json.Field("animTick", animTick);
  json.Field("climbDir", climbDir);
  json.Field("jumpPhase", jumpPhase);
  json.Field("jumpDx", jumpDx);
  json.Field("slideCount", slideCount);
  json.Field("slideDir", slideDir);
  json.Field("latchA", latchA);
  json.Field("latchB", latchB);
  json.Field("pickupsLeft", pickupsLeft);
  json.Field("playerHit", playerHit);
  json.Field("floorCleared", floorCleared);
  json.Bytes("cells", cells.data(), cells.size());

  json.Pool(
      "actors", actors, [](const Actor& actor) { return actor.kind != ActorFree; },
      [&](const Actor& actor) {
        json.Field("kind", int(actor.kind));
        json.Field("x", actor.x);
        json.Field("y", actor.y);
      });

  json.Pool(
      "rotors", rotors, [](const Rotor& rotor) { return rotor.state != 0; },
      [&](const Rotor& rotor) {
        json.Field("state", int(rotor.state));
        json.Field("x", rotor.x);
        json.Field("y", rotor.y);
        json.Field("mode", rotor.mode);
        json.Field("picture", rotor.picture);
      });

  json.Pool(
      "fragments", fragments, [](const Fragment& piece) { return piece.life != 0; },
      [&](const Fragment& piece) {
        json.Field("life", int(piece.life));
        json.Field("x", piece.x);
        json.Field("y", piece.y);
        json.Field("dx", piece.dx);
        json.Field("dy", piece.dy);
        json.Field("srcX", piece.srcX);
        json.Field("srcY", piece.srcY);
      });
}

}  // namespace dinkett
