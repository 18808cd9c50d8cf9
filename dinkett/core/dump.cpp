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

  json.BeginArray("actors");
  for (int i = 0; i < kActorSlots; ++i) {
    const Actor& actor = actors[std::size_t(i)];
    if (actor.kind == ActorFree) continue;
    json.BeginObject();
    json.Field("index", i);
    json.Field("kind", int(actor.kind));
    json.Field("x", actor.x);
    json.Field("y", actor.y);
    json.EndObject();
  }
  json.EndArray();

  json.BeginArray("rotors");
  for (int i = 0; i < kRotorSlots; ++i) {
    const Rotor& rotor = rotors[std::size_t(i)];
    if (rotor.state == 0) continue;
    json.BeginObject();
    json.Field("index", i);
    json.Field("state", int(rotor.state));
    json.Field("x", rotor.x);
    json.Field("y", rotor.y);
    json.Field("mode", rotor.mode);
    json.Field("picture", rotor.picture);
    json.EndObject();
  }
  json.EndArray();

  json.BeginArray("fragments");
  for (int i = 0; i < kFragmentSlots; ++i) {
    const Fragment& piece = fragments[std::size_t(i)];
    if (piece.life == 0) continue;
    json.BeginObject();
    json.Field("index", i);
    json.Field("life", int(piece.life));
    json.Field("x", piece.x);
    json.Field("y", piece.y);
    json.Field("dx", piece.dx);
    json.Field("dy", piece.dy);
    json.Field("srcX", piece.srcX);
    json.Field("srcY", piece.srcY);
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace dinkett
