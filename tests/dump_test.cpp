// The three games' dumps, read back as JSON: each names every value of its
// game's field list once, in the list's order, with the values the game
// holds; a pool shows its taken slots only. The solvers' state keys come
// from the same field lists: a packing tells states apart by the deciding
// values alone and unpacks to the state it was taken from.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dinkett/core/fields.h"
#include "dinkett/core/profile.h"
#include "lurigo/core/fields.h"
#include "lurigo/core/profile.h"
#include "shell/core/game_rig.h"
#include "shell/core/state_key.h"
#include "shell/core/tests/dump_json.h"
#include "vormel/core/fields.h"
#include "vormel/core/profile.h"

namespace {

using shell::testing::Json;
using shell::testing::ReadDump;

// A game started as its program starts it, driven by held keys.
template <typename Game>
struct Running : shell::GameRig<Game> {
  explicit Running(const shell::GameProfile& profile) : shell::GameRig<Game>(profile) {}
  // From the title: fire let go for a tick, then pressed.
  void StartGame() {
    this->Tick(0);
    this->Tick(shell::KeyBit(shell::KeySpace));
  }
};

// The names a field list gives, in its order, and those of them that decide.
struct Names {
  std::vector<std::string> names, deciding;
  template <typename T>
  void Field(const char* name, const T&, shell::Decides decides) {
    Add(name, decides);
  }
  template <std::size_t N>
  void Text(const char* name, const char (&)[N], shell::Decides decides) {
    Add(name, decides);
  }
  template <typename Array>
  void Cells(const char* name, const Array&, shell::Decides decides) {
    Add(name, decides);
  }
  template <typename Slots, typename Taken, typename SlotFields>
  void Pool(const char* name, const Slots&, shell::Decides decides, Taken, SlotFields) {
    Add(name, decides);
  }
  void Add(const char* name, shell::Decides decides) {
    names.push_back(name);
    if (decides == shell::Decides::Yes) deciding.push_back(name);
  }
};

// What a case leaves to be checked.
struct Dumped {
  std::string text;
  std::vector<std::string> fieldNames;  // from the game's field list
  Json cells;                           // the playfield the game holds
  std::function<void(const Json&)> alsoCheck;
};

template <typename Game>
Dumped DumpOf(Running<Game>& run) {
  Names names;
  VisitFields(run.game, run.shell, names);
  Json cells = Json::array();
  for (auto cell : run.game.cells) cells.push_back(int(cell));
  return Dumped{shell::testing::DumpText(run.game), names.names, cells, nullptr};
}

struct DumpCase {
  const char* label;
  Dumped (*make)();
  const char* expected;  // the values the case knows, as JSON; each must be in the dump as given
};

void PrintTo(const DumpCase& c, std::ostream* os) { *os << c.label; }

// Eight pieces, in the pool's first eight slots and no further.
void ExpectEightFragments(const Json& dump) {
  ASSERT_EQ(dump["fragments"].size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(dump["fragments"][std::size_t(i)]["index"], i);
}

const DumpCase kDumpCases[] = {
    {"vormel_level_one_with_a_walker_and_a_popup",
     [] {
       Running<vormel::VormelGame> run(vormel::kProfile);
       run.StartGame();
       run.game.actors[3] = vormel::Actor{vormel::ActorWalker, 10, 20, -1, 0, 1};
       run.game.popups[9] = vormel::Popup{4, 5, 6, 7};
       return DumpOf(run);
     },
     R"({"gameState": 1, "lives": 5, "levelIndex": 0, "testPlay": false, "bannerText": "Level 1",
         "playerX": 20, "playerY": 90,
         "actors": [{"index": 3, "kind": 2, "x": 10, "y": 20, "dx": -1, "dy": 0, "frame": 1}],
         "bullets": [], "shots": [], "fragments": [],
         "popups": [{"index": 9, "life": 4, "x": 5, "y": 6, "value": 7}]})"},
    {"dinkett_lifts_a_mine_a_turning_arm_and_the_pieces_of_a_life",
     [] {
       Running<dinkett::DinkettGame> run(dinkett::kProfile);
       run.StartGame();
       run.game.actors = {};
       run.game.actors[0] = dinkett::Actor{dinkett::ActorLift, 100, 120};
       run.game.actors[1] = dinkett::Actor{dinkett::ActorMine, 80, 130};
       run.game.rotors[3] = dinkett::Rotor{1, 20, 30, 2, 2};
       run.game.SpawnFragments(50, 50, 0, 0);
       run.game.latchA = true;
       run.game.latchB = false;
       Dumped dumped = DumpOf(run);
       dumped.alsoCheck = ExpectEightFragments;
       return dumped;
     },
     R"({"gameState": 1, "level": 0, "power": 5, "testPlay": false, "latchA": true, "latchB": false,
         "actors": [{"index": 0, "kind": 2, "x": 100, "y": 120}, {"index": 1, "kind": 1, "x": 80, "y": 130}],
         "rotors": [{"index": 3, "state": 1, "x": 20, "y": 30, "mode": 2, "picture": 2}]})"},
    {"lurigo_round_four_with_every_pool_taken",
     [] {
       Running<lurigo::LurigoGame> run(lurigo::kProfile);
       run.StartGame();
       run.game.roundIndex = 3;
       run.game.StartRound();
       lurigo::FreeAll(run.game.creatures);
       run.game.creatures[4] = lurigo::Creature{lurigo::Lion, 33, 44, -1, 7, 3};
       run.game.oranges[2] = lurigo::Orange{1, 12, 34, -1};
       run.game.SpawnPopup(20, 30, 5);
       run.game.StartCrumble(50, 140);
       run.game.SpawnFragments(60, 70, 80, 20);
       Dumped dumped = DumpOf(run);
       dumped.alsoCheck = ExpectEightFragments;
       return dumped;
     },
     R"({"gameState": 1, "roundIndex": 3, "message": "Round 4", "anyCreatureAlive": false,
         "creatures": [{"index": 4, "kind": 2, "x": 33, "y": 44, "dirA": -1, "dirB": 7, "frame": 3}],
         "oranges": [{"index": 2, "active": 1, "x": 12, "y": 34, "dir": -1}],
         "popups": [{"index": 0, "life": 10, "x": 21, "y": 31, "value": 5}],
         "crumbles": [{"index": 0, "frame": 1, "x": 50, "y": 140}]})"},
};

class Dump : public ::testing::TestWithParam<DumpCase> {};

TEST_P(Dump, NamesEveryFieldOnceWithTheValuesTheGameHolds) {
  const DumpCase& c = GetParam();
  const Dumped dumped = c.make();
  const Json dump = ReadDump(dumped.text);
  ASSERT_TRUE(dump.is_object()) << dumped.text;

  std::vector<std::string> keys;
  for (const auto& [key, value] : dump.items()) keys.push_back(key);
  EXPECT_EQ(keys, dumped.fieldNames) << "the dump's keys against the field list";

  const Json expected = Json::parse(c.expected);
  for (const auto& [key, value] : expected.items()) {
    ASSERT_TRUE(dump.contains(key)) << key;
    EXPECT_EQ(dump[key], value) << key << ": " << shell::testing::Difference(value, dump[key]);
  }
  EXPECT_EQ(dump["cells"], dumped.cells);
  if (dumped.alsoCheck) dumped.alsoCheck(dump);
}

INSTANTIATE_TEST_SUITE_P(Games, Dump, ::testing::ValuesIn(kDumpCases),
                         [](const ::testing::TestParamInfo<DumpCase>& test) { return std::string(test.param.label); });

// The solvers' state keys, from the same field lists.
template <typename Game, typename Cells>
std::string Pack(const Game& game, const shell::Shell& shell, const Cells& start) {
  std::string packed;
  shell::StatePacker<Cells> packer(packed, start);
  VisitFields(game, shell, packer);
  return packed;
}

template <typename Game>
struct KeyCase {
  std::function<void(Game&)> atStart;         // the state a packing is unpacked onto
  std::function<void(Game&)> play;            // what happened since
  std::function<void(Game&)> changeShown;     // values that decide nothing
  std::function<void(Game&)> changeDeciding;  // one value that does
  std::function<void(const Game&)> expectUnpacked;
};

template <typename Game, typename Values>
void CheckStateKey(const shell::GameProfile& profile, const KeyCase<Game>& c) {
  Running<Game> run(profile);
  Game& game = run.game;
  run.StartGame();
  c.atStart(game);
  const Values start = game;
  c.play(game);
  const Values played = game;
  const std::string packed = Pack(game, run.shell, start.cells);
  const Json dump = ReadDump(shell::testing::DumpText(game));

  c.changeShown(game);
  EXPECT_EQ(Pack(game, run.shell, start.cells), packed) << "a value that decides nothing changed the key";
  static_cast<Values&>(game) = played;
  c.changeDeciding(game);
  EXPECT_NE(Pack(game, run.shell, start.cells), packed) << "a deciding value left the key alike";

  // Unpacked onto the start, the deciding values come back.
  static_cast<Values&>(game) = start;
  shell::StateUnpacker unpacker(packed);
  VisitFields(game, run.shell, unpacker);
  EXPECT_EQ(Pack(game, run.shell, start.cells), packed);
  const Json unpacked = ReadDump(shell::testing::DumpText(game));
  Names names;
  VisitFields(game, run.shell, names);
  for (const std::string& name : names.deciding) {
    if (!dump[name].is_array() || name == "cells") {
      EXPECT_EQ(unpacked[name], dump[name]) << name;
      continue;
    }
    // A pool: the same slots are taken (their deciding fields are in the packing above).
    ASSERT_EQ(unpacked[name].size(), dump[name].size()) << name;
    for (std::size_t i = 0; i < dump[name].size(); ++i)
      EXPECT_EQ(unpacked[name][i]["index"], dump[name][i]["index"]) << name;
  }
  c.expectUnpacked(game);
}

TEST(StateKey, VormelTellsStatesApartByWhatDecidesTheLevel) {
  CheckStateKey<vormel::VormelGame, vormel::VormelValues>(
      vormel::kProfile, {[](vormel::VormelGame& game) { game.score = 12; },
                         [](vormel::VormelGame& game) {
                           game.score = 40;
                           game.playerX += 7;
                           game.cells[5] = 1;
                           game.actors[3] = vormel::Actor{vormel::ActorWalker, 10, 20, -1, 0, 1};
                         },
                         [](vormel::VormelGame& game) {
                           game.score += 10;
                           game.actors[3].frame = 2;
                           game.popups[0] = vormel::Popup{3, 1, 2, 3};
                         },
                         [](vormel::VormelGame& game) { game.actors[3].dx = 1; },
                         [](const vormel::VormelGame& game) {
                           EXPECT_EQ(game.score, 12) << "the score decides nothing and stays as the start had it";
                           EXPECT_EQ(game.actors[3].dy, 0);
                         }});
}

TEST(StateKey, DinkettTellsStatesApartByWhatDecidesTheFloor) {
  CheckStateKey<dinkett::DinkettGame, dinkett::DinkettValues>(
      dinkett::kProfile, {[](dinkett::DinkettGame& game) {
                            game.actors[0] = dinkett::Actor{dinkett::ActorLift, 40, 50};
                          },
                          [](dinkett::DinkettGame& game) {
                            game.playerY -= 10;
                            game.cells[17] = 0;
                            game.rotors[2] = dinkett::Rotor{1, 20, 30, 2, 2};
                            game.actors[0] = dinkett::Actor{};  // freed since the start
                          },
                          [](dinkett::DinkettGame& game) {
                            game.animTick += 3;
                            game.SpawnFragments(50, 50, 0, 0);
                          },
                          [](dinkett::DinkettGame& game) { game.latchB = !game.latchB; },
                          [](const dinkett::DinkettGame& game) {
                            EXPECT_EQ(game.actors[0].kind, dinkett::ActorFree)
                                << "a slot freed since the start is free again";
                            EXPECT_EQ(game.rotors[2].mode, 2);
                          }});
}

}  // namespace
