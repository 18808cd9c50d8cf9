/*
 * Builds one JSON object: the profile id as "game", the program's tick count as "tick", then
 * whatever fields the game's Dump writes.
 */
#include "dump_text.h"

#include "json_writer.h"

namespace shell {

std::string DumpText(const GameProfile& profile, const GameProgram& program, const Game& game) {
  JsonWriter json;
  json.BeginObject();
  json.Field("game", std::string(profile.id));
  json.Field("tick", program.ticks());
  game.Dump(json);
  json.EndObject();
  return json.text();
}

}  // namespace shell
