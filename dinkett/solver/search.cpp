/*
 * Solve plays the opening, then searches breadth-first, one tick per level, over packed states.
 * Each frontier state is unpacked into the one FloorGame, and every key choice is ticked from a
 * copy of its values. States whose hash StateIndex has not seen join the next level as Nodes. Each
 * Node records its parent and its keys, so the first clear found is a shortest run, rebuilt by
 * walking parents back to node 0.
 */
#include "search.h"

#include <algorithm>

#include "packed_state.h"
#include "shell/core/state_key.h"

namespace dinkett_solver {
namespace {

// Node 0 is the state after the opening and is its own parent, which is where finish's walk stops.
struct Node {
  std::uint32_t parent;
  shell::KeySet keys;
};

}  // namespace

SearchResult Solve(const std::uint8_t* floors, int floorIndex, int builtInLevel, const SearchLimits& limits) {
  FloorGame floor(floors, floorIndex, builtInLevel);
  dinkett::DinkettGame& game = floor.game;
  SearchResult result;
  result.reached.assign(dinkett::kCellCount, false);
  if (!floor.Playing()) return result;
  std::vector<shell::KeySet> openingTicks;
  floor.PlayOpening(limits.opening, openingTicks);
  if (!floor.Playing()) return result;

  // Fixed for the whole search: Unpack resets to base before writing a packing, and cells are
  // packed as changes from start.
  const dinkett::DinkettValues base = game;
  const dinkett::Cells start = game.cells;
  const std::vector<shell::KeySet>& choices = Choices(limits.combinedKeys);

  std::vector<Node> nodes{{0, 0}};
  StateIndex seen;
  std::vector<std::pair<std::uint32_t, Packed>> frontier{{0, Pack(game, floor.shell, start)}}, next;
  seen.Find(shell::StateHash(frontier[0].second), 0);
  Packed state;  // reused: no allocation for a state already seen

  // Builds the run backwards, then reverses it: with opening [a,b], path c and last d, it pushes
  // d,c,b,a and turns that into a,b,c,d.
  auto finish = [&](std::uint32_t id, shell::KeySet last) {
    result.cleared = true;
    result.ticks.push_back(last);
    for (; id != 0; id = nodes[id].parent) result.ticks.push_back(nodes[id].keys);
    result.ticks.insert(result.ticks.end(), openingTicks.rbegin(), openingTicks.rend());
    std::reverse(result.ticks.begin(), result.ticks.end());
  };

  for (int depth = 0; !frontier.empty(); ++depth) {
    // Depth counts ticks after the opening.
    result.deepestTick = depth;
    for (const auto& [id, packed] : frontier) {
      Unpack(packed, base, game, floor.shell);
      const dinkett::DinkettValues current = game;
      for (shell::KeySet keys : choices) {
        // Each choice must start from the same state; without this reset the choices would chain
        // one after another.
        static_cast<dinkett::DinkettValues&>(game) = current;
        floor.Tick(keys);
        if (limits.control) {
          limits.control->CountTick();
          if (limits.control->StopNow()) {
            result.statesSeen = seen.size();
            return result;
          }
        }
        if (floor.Cleared()) {
          finish(id, keys);
          result.statesSeen = seen.size();
          return result;
        }
        if (game.gameState != dinkett::StatePlay) continue;  // a life lost: no way on from here
        PackInto(game, floor.shell, start, state);
        bool fresh = false;
        seen.Find(shell::StateHash(state), 0, &fresh);
        if (!fresh) continue;
        if (game.playerX % 10 == 0 && game.playerY % 10 == 0)
          result.reached[std::size_t(game.playerY / 10 * dinkett::kColumns + game.playerX / 10)] = true;
        nodes.push_back({id, keys});
        next.emplace_back(std::uint32_t(nodes.size() - 1), state);
      }
      // This is checked once a state's choices are done, so the count can pass maxStates by up to
      // the number of choices.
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
