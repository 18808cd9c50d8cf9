#include "search.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/fields.h"
#include "dinkett/core/profile.h"
#include "shell/core/memory_system.h"
#include "shell/core/program.h"
#include "shell/core/quiet_platform.h"
#include "shell/core/state_key.h"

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

// A state as far as the rest of the floor is concerned: the values the
// field list marks as deciding it (pictures, animation and the pieces of a
// lost life are left out), so states that differ only there are one state.
using Packed = std::string;

Packed Pack(const dinkett::DinkettGame& game, const shell::Shell& shell, const dinkett::Cells& start) {
  Packed packed;
  shell::StatePacker<dinkett::Cells> packer(packed, start);
  dinkett::VisitFields(game, shell, packer);
  return packed;
}

// Onto a copy of the state the packing started from.
void Unpack(const Packed& packed, dinkett::DinkettGame& game, shell::Shell& shell) {
  shell::StateUnpacker unpacker(packed);
  dinkett::VisitFields(game, shell, unpacker);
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
  std::vector<std::pair<std::uint32_t, Packed>> frontier{{0, Pack(game, shell, start)}}, next;
  seen.insert(shell::StateHash(frontier[0].second));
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
      static_cast<DinkettValues&>(game) = base;
      Unpack(packed, game, shell);
      current = game;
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
        Packed state = Pack(game, shell, start);
        if (!seen.insert(shell::StateHash(state)).second) continue;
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
