/*
 * Lists every value of a running game for a visitor, in one fixed order. VisitFields reports the
 * game's scalars, the shell's fireLatch and testPlay, the message text, the cell grid and then
 * five slot pools. Each VisitSlot overload reports the fields of one pool slot. Every value
 * carries a Decides flag: Yes where it shapes how the round goes on, No for timers, pictures and
 * effects. Game, Shell and the slot types may each be const or not, so one list serves both const
 * and non-const visitors.
 */
#pragma once
// Every value of a running Lurigo game under the name its rules use, in the
// order the dump writes them (shell/core/field_list.h has the visitor).
// Lurigo has no solver; Decides::Yes marks what decides the rest of a round
// all the same (score does: it brings the extra power).
#include <concepts>
#include <type_traits>

#include "lurigo/core/lurigo_game.h"
#include "shell/core/field_list.h"

namespace lurigo {

// Chosen by the requires clause when Slot is Creature or const Creature. Kind, position and both
// directions are marked Yes, and frame is marked No.
template <typename Slot, typename Visit>
void VisitSlot(Slot& creature, Visit& slot) requires std::same_as<std::remove_const_t<Slot>, Creature> {
  constexpr shell::Decides yes = shell::Decides::Yes, no = shell::Decides::No;
  slot.Field("kind", creature.kind, yes);
  slot.Field("x", creature.x, yes);
  slot.Field("y", creature.y, yes);
  slot.Field("dirA", creature.dirA, yes);
  slot.Field("dirB", creature.dirB, yes);
  slot.Field("frame", creature.frame, no);
}

// All four orange fields are Yes; active is also the pool's free mark through kFirstField.
template <typename Slot, typename Visit>
void VisitSlot(Slot& orange, Visit& slot) requires std::same_as<std::remove_const_t<Slot>, Orange> {
  constexpr shell::Decides yes = shell::Decides::Yes;
  slot.Field("active", orange.active, yes);
  slot.Field("x", orange.x, yes);
  slot.Field("y", orange.y, yes);
  slot.Field("dir", orange.dir, yes);
}

// Every fragment field is marked No, and VisitFields also passes the fragments pool as No.
template <typename Slot, typename Visit>
void VisitSlot(Slot& fragment, Visit& slot) requires std::same_as<std::remove_const_t<Slot>, Fragment> {
  constexpr shell::Decides no = shell::Decides::No;
  slot.Field("life", fragment.life, no);
  slot.Field("x", fragment.x, no);
  slot.Field("y", fragment.y, no);
  slot.Field("vx", fragment.vx, no);
  slot.Field("vy", fragment.vy, no);
  slot.Field("srcX", fragment.srcX, no);
  slot.Field("srcY", fragment.srcY, no);
}

// Like fragments, every popup field and the popups pool are marked No.
template <typename Slot, typename Visit>
void VisitSlot(Slot& popup, Visit& slot) requires std::same_as<std::remove_const_t<Slot>, Popup> {
  constexpr shell::Decides no = shell::Decides::No;
  slot.Field("life", popup.life, no);
  slot.Field("x", popup.x, no);
  slot.Field("y", popup.y, no);
  slot.Field("value", popup.value, no);
}

// frame 0 marks a free slot and 1 to 3 the squash stage; unlike fragments and popups, crumbles are
// marked Yes.
template <typename Slot, typename Visit>
void VisitSlot(Slot& crumble, Visit& slot) requires std::same_as<std::remove_const_t<Slot>, Crumble> {
  constexpr shell::Decides yes = shell::Decides::Yes;
  slot.Field("frame", crumble.frame, yes);
  slot.Field("x", crumble.x, yes);
  slot.Field("y", crumble.y, yes);
}

// Game is LurigoGame, const or not; Shell is shell::Shell, const or not.
template <typename Game, typename Shell, typename Visit>
requires std::same_as<std::remove_const_t<Game>, LurigoGame>
void VisitFields(Game& game, Shell& shellValues, Visit& visit) {
  constexpr shell::Decides yes = shell::Decides::Yes, no = shell::Decides::No;
  // Taken works on every slot type, and an overload set cannot be passed as one callable, so a
  // generic lambda wraps it for Pool.
  auto taken = [](const auto& slot) { return Taken(slot); };
  // The generic lambda delays choosing a VisitSlot overload until Pool calls it with a slot of a
  // concrete type.
  auto slotFields = [](auto& slot, auto& slotVisit) { VisitSlot(slot, slotVisit); };

  // The order of these calls is the order the dump writes, so moving a line changes the output.
  visit.Field("gameState", game.gameState, yes);
  visit.Field("roundIndex", game.roundIndex, yes);
  visit.Field("score", game.score, yes);
  visit.Field("power", game.power, yes);
  visit.Field("nextExtraAt", game.nextExtraAt, yes);
  visit.Field("highScore", game.highScore, no);
  // These two live on the shell, not the game: GameOver, CheckClear and ShowTitle set fireLatch,
  // and Step sets testPlay on leaving game over.
  visit.Field("fireLatch", shellValues.fireLatch, yes);
  visit.Field("testPlay", shellValues.testPlay, yes);

  visit.Field("playerX", game.playerX, yes);
  visit.Field("playerY", game.playerY, yes);
  visit.Field("playerDirY", game.playerDirY, yes);
  visit.Field("facing", game.facing, yes);
  // frameOffset is added to holdingOrange to pick the cat's picture column, so it is No.
  visit.Field("frameOffset", game.frameOffset, no);
  visit.Field("holdingOrange", game.holdingOrange, yes);
  visit.Field("hurtTimer", game.hurtTimer, yes);
  visit.Field("playerDown", game.playerDown, yes);
  visit.Field("throwLatch", game.throwLatch, yes);

  visit.Field("fruitLeft", game.fruitLeft, yes);
  visit.Field("fruitCombo", game.fruitCombo, yes);
  visit.Field("hitChain", game.hitChain, yes);
  visit.Field("clearDelay", game.clearDelay, yes);
  // message is a fixed char array, so it goes through Text instead of Field.
  visit.Text("message", game.message, no);
  visit.Field("messageTimer", game.messageTimer, no);
  visit.Field("anyCreatureAlive", game.anyCreatureAlive, yes);
  // The whole 16-by-16 grid is passed as one Cells value.
  visit.Cells("cells", game.cells, yes);

  // Each pool goes with the taken test and the per-slot visitor; fragments and popups are the only
  // pools marked No.
  visit.Pool("creatures", game.creatures, yes, taken, slotFields);
  visit.Pool("oranges", game.oranges, yes, taken, slotFields);
  visit.Pool("fragments", game.fragments, no, taken, slotFields);
  visit.Pool("popups", game.popups, no, taken, slotFields);
  visit.Pool("crumbles", game.crumbles, yes, taken, slotFields);
}

}  // namespace lurigo
