#pragma once
// The end state of a run as `--dump` writes it, and a comparison with a
// stored one that names the first field that differs. The replay tests keep
// a clearing run's whole end state, so that any change of a rule shows.
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "shell/core/dump_text.h"

namespace shell::testing {

// What the headless runner prints for --dump after the last tick.
inline nlohmann::ordered_json EndState(const GameProfile& profile, const GameProgram& program, const Game& game) {
  return nlohmann::ordered_json::parse(DumpText(profile, program, game));
}

// A stored end state; error set and a null value when it cannot be read.
inline nlohmann::ordered_json LoadEndState(const std::string& path, std::string& error) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    error = "cannot read " + path;
    return nullptr;
  }
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded()) error = path + " is not JSON";
  return parsed.is_discarded() ? nlohmann::ordered_json(nullptr) : parsed;
}

// "" when both are the same; otherwise where they first differ, in the
// stored order of the fields, with both values ("actors[2].x: 40, not 42").
inline std::string FirstDifference(const nlohmann::ordered_json& expected, const nlohmann::ordered_json& actual,
                                   const std::string& at = "") {
  const std::string here = at.empty() ? "the end state" : at;
  if (expected.type() != actual.type()) return here + ": " + actual.dump() + ", not " + expected.dump();
  if (expected.is_object()) {
    for (auto it = expected.begin(); it != expected.end(); ++it) {
      const std::string field = at.empty() ? it.key() : at + "." + it.key();
      if (!actual.contains(it.key())) return field + ": missing";
      std::string difference = FirstDifference(it.value(), actual.at(it.key()), field);
      if (!difference.empty()) return difference;
    }
    for (auto it = actual.begin(); it != actual.end(); ++it)
      if (!expected.contains(it.key())) return (at.empty() ? it.key() : at + "." + it.key()) + ": not expected";
    return "";
  }
  if (expected.is_array()) {
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
      std::string difference = FirstDifference(expected[i], actual[i], here + "[" + std::to_string(i) + "]");
      if (!difference.empty()) return difference;
    }
    if (expected.size() != actual.size())
      return here + ": " + std::to_string(actual.size()) + " entries, not " + std::to_string(expected.size());
    return "";
  }
  return expected == actual ? "" : here + ": " + actual.dump() + ", not " + expected.dump();
}

}  // namespace shell::testing
