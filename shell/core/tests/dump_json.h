#pragma once
// Reading dumps back in tests: one JSON reader for every test, and where
// two dumps part, as a JSON patch, for the failure message.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "shell/core/game.h"

namespace shell::testing {

using Json = nlohmann::ordered_json;

// The dump's JSON; text that is not JSON fails the test and reads as null.
inline Json ReadDump(const std::string& text) {
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    ADD_FAILURE() << "not JSON: " << text;
    return Json();
  }
  return json;
}

// What --dump prints for the game, without the runner's "game" and "tick".
inline std::string DumpText(const Game& game) {
  JsonWriter json;
  json.BeginObject();
  game.Dump(json);
  json.EndObject();
  return json.text();
}

// The changes that turn one dump into the other ("[]" when they are equal).
inline std::string Difference(const Json& from, const Json& to) { return Json::diff(from, to).dump(); }

}  // namespace shell::testing
