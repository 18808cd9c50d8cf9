#include "traps.h"

#include <algorithm>

#include "packed_state.h"
#include "shell/core/state_key.h"

namespace dinkett_solver {

TrapReport FindTraps(const std::uint8_t* floors, int floorIndex, int builtInLevel, std::size_t maxStates,
                     bool combinedKeys) {
  FloorGame floor(floors, floorIndex, builtInLevel);
  dinkett::DinkettGame& game = floor.game;
  TrapReport report;
  if (!floor.Playing()) return report;
  const dinkett::DinkettValues base = game;
  const dinkett::Cells start = game.cells;
  const std::vector<shell::KeySet>& choices = Choices(combinedKeys);
  const std::size_t fan = choices.size();

  // Every reachable state in breadth-first order, with its successors: a
  // clear, a lost life or another state.
  constexpr std::uint32_t kClear = 0xFFFFFFFF, kLost = 0xFFFFFFFE;
  std::vector<Packed> states{Pack(game, floor.shell, start)};
  std::vector<std::uint32_t> parent{0};
  std::vector<shell::KeySet> via{0};
  std::vector<std::uint32_t> successors;
  StateIndex index;
  index.Find(shell::StateHash(states[0]), 0);
  Packed state;  // reused: no allocation for a state already seen
  for (std::size_t id = 0; id < states.size(); ++id) {
    if (states.size() > maxStates) return report;
    Unpack(states[id], base, game, floor.shell);
    const dinkett::DinkettValues current = game;
    for (shell::KeySet keys : choices) {
      static_cast<dinkett::DinkettValues&>(game) = current;
      floor.Tick(keys);
      if (floor.Cleared()) {
        successors.push_back(kClear);
        continue;
      }
      if (!floor.Playing()) {
        successors.push_back(kLost);
        continue;
      }
      PackInto(game, floor.shell, start, state);
      bool fresh = false;
      const std::uint32_t to = index.Find(shell::StateHash(state), std::uint32_t(states.size()), &fresh);
      if (fresh) {
        states.push_back(state);
        parent.push_back(std::uint32_t(id));
        via.push_back(keys);
      }
      successors.push_back(to);
    }
    states[id].clear();
    states[id].shrink_to_fit();
  }
  const std::size_t count = states.size();
  report.complete = true;
  report.states = count;

  // Work back from the clears: a state is free when one of its moves leads
  // to a clear or to a free state.
  std::vector<std::uint32_t> firstBack(count + 1, 0), back;
  for (std::uint32_t to : successors)
    if (to < count) ++firstBack[to + 1];
  for (std::size_t i = 0; i < count; ++i) firstBack[i + 1] += firstBack[i];
  back.resize(firstBack[count]);
  std::vector<std::uint32_t> fill(firstBack.begin(), firstBack.end() - 1);
  for (std::size_t from = 0; from < count; ++from)
    for (std::size_t k = 0; k < fan; ++k) {
      const std::uint32_t to = successors[from * fan + k];
      if (to < count) back[fill[to]++] = std::uint32_t(from);
    }
  std::vector<bool> free(count, false);
  std::vector<std::uint32_t> work;
  for (std::size_t from = 0; from < count; ++from)
    for (std::size_t k = 0; k < fan; ++k)
      if (successors[from * fan + k] == kClear && !free[from]) {
        free[from] = true;
        work.push_back(std::uint32_t(from));
      }
  while (!work.empty()) {
    const std::uint32_t to = work.back();
    work.pop_back();
    for (std::uint32_t i = firstBack[to]; i < firstBack[to + 1]; ++i)
      if (!free[back[i]]) {
        free[back[i]] = true;
        work.push_back(back[i]);
      }
  }
  // A state whose every way leads to a lost life is no trap: the floor
  // starts again. Work back from the lost lives the same way.
  std::vector<std::uint32_t> waysOn(count, 0);
  std::vector<bool> doomed(count, false);
  for (std::size_t from = 0; from < count; ++from) {
    for (std::size_t k = 0; k < fan; ++k) waysOn[from] += successors[from * fan + k] != kLost;
    if (waysOn[from] == 0) {
      doomed[from] = true;
      work.push_back(std::uint32_t(from));
    }
  }
  while (!work.empty()) {
    const std::uint32_t to = work.back();
    work.pop_back();
    for (std::uint32_t i = firstBack[to]; i < firstBack[to + 1]; ++i)
      if (!doomed[back[i]] && --waysOn[back[i]] == 0) {
        doomed[back[i]] = true;
        work.push_back(back[i]);
      }
  }
  // Breadth-first order: the first trapped state is one of the nearest.
  std::size_t first = count;
  for (std::size_t id = 0; id < count; ++id)
    if (!free[id] && !doomed[id]) {
      ++report.trapped;
      if (first == count) first = id;
    }
  if (first < count) {
    for (std::size_t id = first; id != 0; id = parent[id]) report.shortest.push_back(via[id]);
    std::reverse(report.shortest.begin(), report.shortest.end());
    // Where it ends: replay it.
    static_cast<dinkett::DinkettValues&>(game) = base;
    for (shell::KeySet keys : report.shortest) floor.Tick(keys);
    report.playerX = game.playerX;
    report.playerY = game.playerY;
  }
  return report;
}

}  // namespace dinkett_solver
