/*
 * Walks each named value of a VormelGame and of the shell values through one visitor, so the same
 * code can read or write them: Game and Shell may each be const. Plain values go to Field, the
 * banner string to Text, the cell grid to Cells, and each fixed pool to Pool. Pool gets a test for
 * a taken slot and a lambda that names that slot's fields to a per-slot visitor. The call order is
 * the dump's order, so moving a line changes what the dump writes.
 */
#pragma once
// Every value of a running Vormel game under the name its rules use, in the
// order the dump writes them (shell/core/field_list.h has the visitor). The
// values marked Decides::Yes are the ones the solver tells states apart by.
#include <concepts>
#include <type_traits>

#include "shell/core/field_list.h"
#include "vormel/core/vormel_game.h"

namespace vormel {

// Game is VormelGame, const or not; Shell is shell::Shell, const or not.
template <typename Game, typename Shell, typename Visit>
requires std::same_as<std::remove_const_t<Game>, VormelGame>
void VisitFields(Game& game, Shell& shellValues, Visit& visit) {
  // Short aliases for the Decides flag that every call below passes last.
  constexpr shell::Decides yes = shell::Decides::Yes, no = shell::Decides::No;
  visit.Field("gameState", game.gameState, no);
  visit.Field("score", game.score, no);
  visit.Field("lives", game.lives, no);
  visit.Field("levelIndex", game.levelIndex, no);
  visit.Field("testFloor", game.testFloor, no);
  // testPlay and fireLatch live in the shell's values, not in the game.
  visit.Field("testPlay", shellValues.testPlay, no);
  visit.Field("fireLatch", shellValues.fireLatch, no);
  visit.Field("highScore", game.progress.highScore, no);
  visit.Field("levelReached", game.progress.levelReached, no);
  visit.Field("continuesLeft", game.progress.continuesLeft, no);
  visit.Field("titleChoice", game.titleChoice, no);
  // latchA decides because the jump in StepPlayer only starts while it is clear.
  visit.Field("latchA", game.latchA, yes);
  visit.Field("latchB", game.latchB, no);
  visit.Text("bannerText", game.bannerText, no);
  visit.Field("bannerTimer", game.bannerTimer, no);
  visit.Field("endingTick", game.endingTick, no);
  visit.Field("wingPhase", game.wingPhase, no);

  visit.Field("playerX", game.playerX, yes);
  visit.Field("playerY", game.playerY, yes);
  visit.Field("playerVX", game.playerVX, yes);
  visit.Field("playerVY", game.playerVY, yes);
  visit.Field("playerFrame", game.playerFrame, yes);
  // walkSpeed starts each level at 5 and a speed cell raises it to 8, so it changes how far
  // walking moves the player.
  visit.Field("walkSpeed", game.walkSpeed, yes);
  visit.Field("canAirJump", game.canAirJump, yes);
  visit.Field("onActor", game.onActor, yes);
  // warpCooldown gates both the warps and the gun cells, so two states that differ only in it can
  // play differently.
  visit.Field("warpCooldown", game.warpCooldown, yes);
  visit.Field("playerDead", game.playerDead, no);
  visit.Field("levelCleared", game.levelCleared, no);
  visit.Field("touchBase", game.touchBase, no);

  visit.Field("itemsLeft", game.itemsLeft, yes);
  // The door's place is set once when the level is decoded; only its frame, which must reach 4
  // before the exit lets the player out, tells states apart.
  visit.Field("exitX", game.exitX, no);
  visit.Field("exitY", game.exitY, no);
  visit.Field("exitFrame", game.exitFrame, yes);
  visit.Field("combo", game.combo, no);
  visit.Field("bombTimer", game.bombTimer, yes);
  visit.Cells("cells", game.cells, yes);

  // An actor's frame is only its picture.
  visit.Pool(
      "actors", game.actors, yes, [](const Actor& actor) { return actor.kind != ActorNone; },
      [=](auto& actor, auto& slot) {
        // Slot is the per-slot visitor that Pool hands this lambda; yes and no reach the lambda
        // through its copy capture.
        slot.Field("kind", actor.kind, yes);
        slot.Field("x", actor.x, yes);
        slot.Field("y", actor.y, yes);
        slot.Field("dx", actor.dx, yes);
        slot.Field("dy", actor.dy, yes);
        slot.Field("frame", actor.frame, no);
      });
  visit.Pool(
      "bullets", game.bullets, yes, [](const Bullet& bullet) { return bullet.active != 0; },
      [=](auto& bullet, auto& slot) {
        slot.Field("active", bullet.active, yes);
        slot.Field("x", bullet.x, yes);
        slot.Field("y", bullet.y, yes);
        slot.Field("dir", bullet.dir, yes);
      });
  visit.Pool(
      "shots", game.shots, yes, [](const Shot& shot) { return shot.active != 0; },
      [=](auto& shot, auto& slot) {
        slot.Field("active", shot.active, yes);
        slot.Field("x", shot.x, yes);
        slot.Field("y", shot.y, yes);
        slot.Field("vx", shot.vx, yes);
        slot.Field("vy", shot.vy, yes);
      });
  // Fragments and popups stay out of the solver's comparison entirely, pool and fields alike.
  visit.Pool(
      "fragments", game.fragments, no, [](const Fragment& fragment) { return fragment.life != 0; },
      [=](auto& fragment, auto& slot) {
        slot.Field("life", fragment.life, no);
        slot.Field("x", fragment.x, no);
        slot.Field("y", fragment.y, no);
        slot.Field("vx", fragment.vx, no);
        slot.Field("vy", fragment.vy, no);
        slot.Field("srcX", fragment.srcX, no);
        slot.Field("srcY", fragment.srcY, no);
      });
  visit.Pool(
      "popups", game.popups, no, [](const Popup& popup) { return popup.life != 0; },
      [=](auto& popup, auto& slot) {
        slot.Field("life", popup.life, no);
        slot.Field("x", popup.x, no);
        slot.Field("y", popup.y, no);
        slot.Field("value", popup.value, no);
      });
}

}  // namespace vormel
