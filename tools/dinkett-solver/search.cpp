#include "search.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "shell/core/memory_system.h"
#include "shell/core/program.h"
#include "shell/core/quiet_platform.h"

namespace dinkett_solver {
namespace {

using dinkett::DinkettValues;
using shell::KeyBit;

using shell::QuietPlatform;

constexpr shell::KeySet kZ = KeyBit(shell::KeyZ), kX = KeyBit(shell::KeyX);
constexpr shell::KeySet kUp = KeyBit(shell::KeyUp), kDown = KeyBit(shell::KeyDown);
constexpr shell::KeySet kLeft = KeyBit(shell::KeyLeft), kRight = KeyBit(shell::KeyRight);

// The order decides between equally short runs: plain walking first, so a
// run reads the way a player would play it.
const std::vector<shell::KeySet> kSingleKeys = {kRight, kLeft, kUp, kDown, 0, kZ, kX};
const std::vector<shell::KeySet> kWithCombined = {kRight, kLeft,       kUp,        kDown,    0,          kZ,
                                                  kX,     kZ | kRight, kZ | kLeft, kZ | kUp, kZ | kDown, kX | kZ};

// What decides the future of a play: pictures, animation and the pieces of
// a lost life are left out, so states that differ only there are one state.
using Packed = std::string;
constexpr unsigned char kEndOfList = 255;

void Put(Packed& p, int value) {
  p.push_back(char(value & 0xFF));
  p.push_back(char((value >> 8) & 0xFF));
}
int Get(const unsigned char*& at) {
  int value = std::int16_t(std::uint16_t(at[0] | at[1] << 8));
  at += 2;
  return value;
}

Packed Pack(const DinkettValues& v, const dinkett::Cells& start) {
  Packed p;
  for (int value :
       {v.playerX, v.playerY, v.facing, v.slideCount, v.slideDir, v.climbDir, v.jumpPhase, v.jumpDx, v.pickupsLeft})
    Put(p, value);
  p.push_back(char(v.latchA | v.latchB << 1));
  for (int i = 0; i < dinkett::kCellCount; ++i) {
    if (v.cells[std::size_t(i)] == start[std::size_t(i)]) continue;
    p.push_back(char(i));
    p.push_back(char(v.cells[std::size_t(i)]));
  }
  p.push_back(char(kEndOfList));
  for (int i = 0; i < dinkett::kActorSlots; ++i) {
    const dinkett::Actor& a = v.actors[std::size_t(i)];
    if (a.kind == dinkett::ActorFree) continue;
    p.push_back(char(i));
    p.push_back(char(a.kind));
    Put(p, a.x);
    Put(p, a.y);
  }
  p.push_back(char(kEndOfList));
  for (int i = 0; i < dinkett::kRotorSlots; ++i) {
    const dinkett::Rotor& r = v.rotors[std::size_t(i)];
    if (r.state == 0) continue;
    p.push_back(char(i));
    p.push_back(char(r.state));
    Put(p, r.x);
    Put(p, r.y);
    p.push_back(char(r.mode));
    p.push_back(char(r.picture));
  }
  p.push_back(char(kEndOfList));
  return p;
}

void Unpack(const Packed& p, const DinkettValues& base, DinkettValues& v) {
  v = base;
  const unsigned char* at = reinterpret_cast<const unsigned char*>(p.data());
  for (int* value : {&v.playerX, &v.playerY, &v.facing, &v.slideCount, &v.slideDir, &v.climbDir, &v.jumpPhase,
                     &v.jumpDx, &v.pickupsLeft})
    *value = Get(at);
  v.latchA = *at & 1;
  v.latchB = (*at++ >> 1) & 1;
  for (; *at != kEndOfList; at += 2) v.cells[at[0]] = at[1];
  ++at;
  while (*at != kEndOfList) {
    dinkett::Actor& a = v.actors[*at++];
    a.kind = *at++;
    a.x = Get(at);
    a.y = Get(at);
  }
  ++at;
  while (*at != kEndOfList) {
    dinkett::Rotor& r = v.rotors[*at++];
    r.state = *at++;
    r.x = Get(at);
    r.y = Get(at);
    r.mode = *at++;
    r.picture = *at++;
  }
}

// 64-bit FNV-1a: states are told apart by their hash alone, so a collision
// could only hide a state; any run found is proved by replaying it.
std::uint64_t Hash(const Packed& p) {
  std::uint64_t h = 1469598103934665603ull;
  for (char c : p) h = (h ^ std::uint8_t(c)) * 1099511628211ull;
  return h;
}

struct Node {
  std::uint32_t parent;
  shell::KeySet keys;
};

}  // namespace

SearchResult Solve(const std::uint8_t* floors, int floorIndex, int builtInLevel, const SearchLimits& limits) {
  QuietPlatform platform;
  shell::Shell shell(dinkett::kProfile, platform);
  // Nothing needs to be seen: blits onto empty surfaces cost nothing.
  shell.display = shell::Surface(0, 0);
  shell.backdrop = shell::Surface(0, 0);
  dinkett::DinkettGame game(shell);
  shell::MemorySystem system;  // no save file is read or written
  shell::GameProgram program(shell, game, system);

  if (builtInLevel > 0) {
    game.SetStartLevel(builtInLevel);
    program.Start(1, "", "");
    platform.keys = 0;
    program.Tick();
    platform.keys = KeyBit(shell::KeySpace);
    program.Tick();
  } else {
    game.SetEditorFloors(floors);
    program.Start(1, "", "");
    game.StartTestPlay(floorIndex);
  }
  SearchResult result;
  result.reached.assign(dinkett::kCellCount, false);
  if (game.gameState != dinkett::StatePlay) return result;

  const DinkettValues base = game;
  const dinkett::Cells start = game.cells;
  const std::vector<shell::KeySet>& choices = limits.combinedKeys ? kWithCombined : kSingleKeys;

  std::vector<Node> nodes{{0, 0}};
  std::unordered_set<std::uint64_t> seen;
  std::vector<std::pair<std::uint32_t, Packed>> frontier{{0, Pack(base, start)}}, next;
  seen.insert(Hash(frontier[0].second));
  DinkettValues current;

  auto finish = [&](std::uint32_t id, shell::KeySet last) {
    result.cleared = true;
    result.ticks.push_back(last);
    for (; id != 0; id = nodes[id].parent) result.ticks.push_back(nodes[id].keys);
    std::reverse(result.ticks.begin(), result.ticks.end());
  };

  for (int depth = 0; !frontier.empty(); ++depth) {
    result.deepestTick = depth;
    for (const auto& [id, packed] : frontier) {
      Unpack(packed, base, current);
      for (shell::KeySet keys : choices) {
        static_cast<DinkettValues&>(game) = current;
        platform.keys = keys;
        program.Tick();
        if (game.gameState == dinkett::StateCleared || game.gameState == dinkett::StateAllCleared) {
          finish(id, keys);
          result.statesSeen = seen.size();
          return result;
        }
        if (game.gameState != dinkett::StatePlay) continue;  // a life lost: no way on from here
        Packed state = Pack(game, start);
        if (!seen.insert(Hash(state)).second) continue;
        if (game.playerX % 10 == 0 && game.playerY % 10 == 0)
          result.reached[std::size_t(game.playerY / 10 * dinkett::kColumns + game.playerX / 10)] = true;
        nodes.push_back({id, keys});
        next.emplace_back(std::uint32_t(nodes.size() - 1), std::move(state));
      }
      if (seen.size() > limits.maxStates) {
        result.statesSeen = seen.size();
        return result;
      }
    }
    frontier.swap(next);
    next.clear();
  }
  result.statesSeen = seen.size();
  return result;
}

}  // namespace dinkett_solver
