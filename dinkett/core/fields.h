#pragma once
// Every value of a running Dinkett game under the name its rules use, in the
// order the dump writes them (shell/core/field_list.h has the visitor). The
// values marked Decides::Yes are the ones the solver tells states apart by:
// pictures, animation and the pieces of a lost life are left out.
#include <concepts>
#include <type_traits>

#include "dinkett/core/dinkett_game.h"
#include "shell/core/field_list.h"

namespace dinkett {

// Game is DinkettGame, const or not; Shell is shell::Shell, const or not.
template <typename Game, typename Shell, typename Visit>
requires std::same_as<std::remove_const_t<Game>, DinkettGame>
void VisitFields(Game& game, Shell& shellValues, Visit& visit) {
  constexpr shell::Decides yes = shell::Decides::Yes, no = shell::Decides::No;
  // Kept in the save record's bytes; read only.
  const int levelReached = game.levelReached();
  const std::int32_t highScore = game.highScore();

  visit.Field("gameState", game.gameState, no);
  visit.Field("level", game.level, no);
  visit.Field("editFloor", game.editFloor, no);
  visit.Field("power", game.power, no);
  visit.Field("levelReached", levelReached, no);
  visit.Field("highScore", highScore, no);
  visit.Field("testPlay", shellValues.testPlay, no);
  visit.Field("fireLatch", shellValues.fireLatch, no);
  visit.Field("endingStarted", game.endingStarted, no);

  visit.Field("playerX", game.playerX, yes);
  visit.Field("playerY", game.playerY, yes);
  visit.Field("facing", game.facing, yes);
  visit.Field("frameBase", game.frameBase, no);
  visit.Field("animTick", game.animTick, no);
  visit.Field("climbDir", game.climbDir, yes);
  visit.Field("jumpPhase", game.jumpPhase, yes);
  visit.Field("jumpDx", game.jumpDx, yes);
  visit.Field("slideCount", game.slideCount, yes);
  visit.Field("slideDir", game.slideDir, yes);
  visit.Field("latchA", game.latchA, yes);
  visit.Field("latchB", game.latchB, yes);
  visit.Field("pickupsLeft", game.pickupsLeft, yes);
  visit.Field("playerHit", game.playerHit, no);
  visit.Field("floorCleared", game.floorCleared, no);
  visit.Cells("cells", game.cells, yes);

  visit.Pool(
      "actors", game.actors, yes, [](const Actor& actor) { return actor.kind != ActorFree; },
      [=](auto& actor, auto& slot) {
        slot.Field("kind", actor.kind, yes);
        slot.Field("x", actor.x, yes);
        slot.Field("y", actor.y, yes);
      });
  visit.Pool(
      "rotors", game.rotors, yes, [](const Rotor& rotor) { return rotor.state != 0; },
      [=](auto& rotor, auto& slot) {
        slot.Field("state", rotor.state, yes);
        slot.Field("x", rotor.x, yes);
        slot.Field("y", rotor.y, yes);
        slot.Field("mode", rotor.mode, yes);
        slot.Field("picture", rotor.picture, yes);
      });
  visit.Pool(
      "fragments", game.fragments, no, [](const Fragment& piece) { return piece.life != 0; },
      [=](auto& piece, auto& slot) {
        slot.Field("life", piece.life, no);
        slot.Field("x", piece.x, no);
        slot.Field("y", piece.y, no);
        slot.Field("dx", piece.dx, no);
        slot.Field("dy", piece.dy, no);
        slot.Field("srcX", piece.srcX, no);
        slot.Field("srcY", piece.srcY, no);
      });
}

}  // namespace dinkett
