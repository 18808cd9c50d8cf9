#include "solver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "search_game.h"
#include "shell/core/replay.h"

namespace vormel_solver {
namespace {

using shell::KeySet;

struct Candidate {
  int parent;
  std::uint8_t action;
  std::uint64_t key;     // the state as far as the way ahead is concerned
  std::uint64_t bucket;  // alike states share one
  int itemsLeft;
  int distance;  // in cells, to the nearest thing still to reach
  int changes;   // input changes so far: fewer reads better
};

// Long enough for any fall to end: a run that loses every way within this
// many ticks of the opening was lost by the opening.
constexpr int kDoomedTicks = 40;

struct Step {
  int parent;
  std::uint8_t action;
};

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xFF51AFD7ED558CCDull;
}

std::uint64_t CellsHash(const vormel::VormelValues& v) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint8_t c : v.cells) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Cells (in steps of one cell either way) to the nearest ring, or to the
// door once it is open.
int Distance(const vormel::VormelValues& v) {
  const int px = (v.playerX + 5) / vormel::kCellSize;
  const int py = (v.playerY + 5) / vormel::kCellSize;
  int best = 1000;
  auto consider = [&](int cx, int cy) {
    const int d = std::abs(cx - px) + 2 * std::abs(cy - py);
    best = std::min(best, d);
  };
  if (v.itemsLeft == 0) {
    consider(v.exitX / vormel::kCellSize, v.exitY / vormel::kCellSize);
    return best;
  }
  for (int cy = 0; cy < vormel::kRows; ++cy)
    for (int cx = 0; cx < vormel::kColumns; ++cx) {
      const int code = v.cells[std::size_t(cy * vormel::kColumns + cx)];
      if (code == vormel::CellItem || code == vormel::CellBurst) consider(cx, cy);
    }
  for (const vormel::Actor& a : v.actors)
    if (a.kind == vormel::ActorRingH || a.kind == vormel::ActorRingV)
      consider((a.x + 5) / vormel::kCellSize, (a.y + 5) / vormel::kCellSize);
  return best;
}

int Sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// States that look alike to a player: the same half cell, moving the same
// way, on the same level.
std::uint64_t Bucket(const vormel::VormelValues& v, std::uint64_t cellsHash) {
  std::uint64_t h = Mix(cellsHash, std::uint64_t(v.playerX / 5 + 64 * (v.playerY / 5 + 8)));
  return Mix(h, std::uint64_t(4 + Sign(v.playerVX) + 3 * (Sign(v.playerVY) + 1) + 9 * v.onActor));
}

class Search {
 public:
  explicit Search(const SolverOptions& options) : options_(options), game_(options.level, options.seed, options.map) {}

  SolverResult Run() {
    SolverResult result;
    game_.StartFromTitle(prefix_);
    if (game_.values().gameState != vormel::StatePlay) return result;
    const std::size_t titleTicks = prefix_.size();
    game_.PlayOpening(options_.opening, prefix_);
    openingTicks_ = int(prefix_.size() - titleTicks);
    if (game_.values().gameState != vormel::StatePlay) return result;
    Snapshot start;
    game_.Save(start);
    if (SearchFrom(start, result) || !everyWayLost_ || options_.opening.empty()) return result;

    // The opening left the player with no way but to lose a life (falling
    // into a pit, say): let it go, start the level again and search on.
    game_.Load(start);
    for (int t = 0; t < kDoomedTicks && game_.values().gameState == vormel::StatePlay; ++t) {
      game_.Tick(0);
      prefix_.push_back(0);
    }
    for (shell::KeySet keys : {KeySet(0), shell::KeyBit(shell::KeySpace)}) {
      game_.Tick(keys);
      prefix_.push_back(keys);
    }
    openingTicks_ = int(prefix_.size() - titleTicks);
    if (game_.values().gameState != vormel::StatePlay) return result;
    history_.clear();
    game_.Save(start);
    SearchFrom(start, result);
    return result;
  }

 private:
  // Searches from start; true, with result filled in, when a way was found.
  bool SearchFrom(const Snapshot& start, SolverResult& result) {
    everyWayLost_ = false;
    std::vector<Snapshot> layer(1, start);
    std::vector<int> layerChanges(1, 0);
    std::vector<std::uint8_t> layerAction(1, 0);
    std::vector<Candidate> candidates;
    std::unordered_map<std::uint64_t, int> seen;
    bool narrowed = false;  // some state was left out: an empty layer then proves nothing

    for (int tick = 0; tick < options_.maxTicks; ++tick) {
      candidates.clear();
      seen.clear();
      for (int n = 0; n < int(layer.size()); ++n) {
        for (int a = 0; a < kActionCount; ++a) {
          game_.Load(layer[std::size_t(n)]);
          game_.Tick(kActions[a]);
          ++result.statesTried;
          if (Stopped()) return false;
          const vormel::VormelValues& v = game_.values();
          if (game_.Cleared()) {
            history_.push_back({Step{n, std::uint8_t(a)}});
            Finish(result, tick + 1);
            return true;
          }
          if (v.gameState != vormel::StatePlay) continue;  // lost a life
          const std::uint64_t cellsHash = CellsHash(v);
          const int changes = layerChanges[std::size_t(n)] + (tick > 0 && layerAction[std::size_t(n)] != a);
          Candidate c{n,
                      std::uint8_t(a),
                      game_.StateKey(start.values.cells, packed_),
                      Bucket(v, cellsHash),
                      v.itemsLeft,
                      Distance(v),
                      changes};
          auto [it, fresh] = seen.emplace(c.key, int(candidates.size()));
          if (fresh)
            candidates.push_back(c);
          else if (changes < candidates[std::size_t(it->second)].changes)
            candidates[std::size_t(it->second)] = c;
        }
      }
      if (candidates.empty()) {
        // Every state kept lost a life: proof when none was left out, and
        // taken as such right after the opening, when a fall is still on.
        everyWayLost_ = !narrowed || tick < kDoomedTicks;
        return false;
      }
      if (options_.maxStates > 0 && result.statesTried >= options_.maxStates) return false;
      std::vector<int> kept = Select(candidates);
      narrowed = narrowed || kept.size() < candidates.size();
      // Replay the kept ones to get their snapshots.
      std::vector<Snapshot> next(kept.size());
      std::vector<int> nextChanges(kept.size());
      std::vector<std::uint8_t> nextAction(kept.size());
      std::vector<Step> steps(kept.size());
      for (std::size_t k = 0; k < kept.size(); ++k) {
        const Candidate& c = candidates[std::size_t(kept[k])];
        game_.Load(layer[std::size_t(c.parent)]);
        game_.Tick(kActions[c.action]);
        if (Stopped()) return false;
        game_.Save(next[k]);
        nextChanges[k] = c.changes;
        nextAction[k] = c.action;
        steps[k] = Step{c.parent, c.action};
      }
      history_.push_back(std::move(steps));
      layer.swap(next);
      layerChanges.swap(nextChanges);
      layerAction.swap(nextAction);
      if (options_.verbose && tick % 25 == 0) {
        const Candidate& best = candidates[std::size_t(kept[0])];
        const vormel::VormelValues& v = layer[0].values;
        std::fprintf(stderr, "tick %d: %zu states, best has %d rings left, %d cells away, at (%d, %d)\n", tick + 1,
                     kept.size(), best.itemsLeft, best.distance, v.playerX, v.playerY);
      }
    }
    return false;
  }

  // Counts a tick searched; true when the caller's deadline or cancel flag
  // ends the search.
  bool Stopped() const {
    if (!options_.control) return false;
    options_.control->CountTick();
    return options_.control->StopNow();
  }

  // The most promising states, spread over the player's cells: first the
  // best state of every cell, then the second best, and so on, so the
  // search keeps looking everywhere it can reach.
  std::vector<int> Select(const std::vector<Candidate>& candidates) {
    std::vector<int> order(candidates.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    auto better = [&](int a, int b) {
      const Candidate& x = candidates[std::size_t(a)];
      const Candidate& y = candidates[std::size_t(b)];
      if (x.itemsLeft != y.itemsLeft) return x.itemsLeft < y.itemsLeft;
      if (x.distance != y.distance) return x.distance < y.distance;
      if (x.changes != y.changes) return x.changes < y.changes;
      return a < b;
    };
    std::sort(order.begin(), order.end(), better);
    std::unordered_map<std::uint64_t, int> perBucket;
    std::vector<int> rank(candidates.size());
    for (int i : order) rank[std::size_t(i)] = perBucket[candidates[std::size_t(i)].bucket]++;
    order.erase(
        std::remove_if(order.begin(), order.end(), [&](int i) { return rank[std::size_t(i)] >= options_.perBucket; }),
        order.end());
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const Candidate& x = candidates[std::size_t(a)];
      const Candidate& y = candidates[std::size_t(b)];
      if (x.itemsLeft != y.itemsLeft) return x.itemsLeft < y.itemsLeft;
      if (rank[std::size_t(a)] != rank[std::size_t(b)]) return rank[std::size_t(a)] < rank[std::size_t(b)];
      // Exploring: places kept often before come last, so a crowd waiting
      // under a ring it cannot reach gives way to states going round.
      return options_.explore && Visits(x.bucket) < Visits(y.bucket);
    });
    if (int(order.size()) > options_.beamWidth) order.resize(std::size_t(options_.beamWidth));
    if (options_.explore)
      for (int i : order) ++visits_[candidates[std::size_t(i)].bucket];
    return order;
  }

  int Visits(std::uint64_t bucket) const {
    auto it = visits_.find(bucket);
    return it == visits_.end() ? 0 : it->second;
  }

  void Finish(SolverResult& result, int searchTicks) {
    std::vector<std::uint8_t> actions;
    int node = history_.back()[0].parent;
    actions.push_back(history_.back()[0].action);
    for (int layer = int(history_.size()) - 2; layer >= 0; --layer) {
      const Step& step = history_[std::size_t(layer)][std::size_t(node)];
      actions.push_back(step.action);
      node = step.parent;
    }
    std::reverse(actions.begin(), actions.end());
    result.solved = true;
    result.playTicks = openingTicks_ + searchTicks;
    result.ticks = prefix_;
    for (std::uint8_t a : actions) result.ticks.push_back(kActions[a]);
  }

  SolverOptions options_;
  SearchGame game_;
  std::vector<KeySet> prefix_;  // the title's ticks and the opening's
  int openingTicks_ = 0;
  bool everyWayLost_ = false;
  std::unordered_map<std::uint64_t, int>
      visits_;  // exploring: times each bucket was kept  // the last search ended because every way lost a life
  std::vector<std::vector<Step>> history_;
  std::string packed_;  // the state keys' bytes, reused to spare an allocation each time
};

}  // namespace

SolverResult Solve(const SolverOptions& options) { return Search(options).Run(); }

std::string ReplayText(const SolverOptions& options, const SolverResult& result) {
  shell::ReplayRecorder recorder;
  for (KeySet keys : result.ticks) recorder.Add(keys);
  return "# Vormel, level " + std::to_string(options.level) + ": clears it from the title with --level " +
         std::to_string(options.level) + " --seed " + std::to_string(options.seed) + " (" +
         std::to_string(result.playTicks) + " ticks of play).\n# Found by tools/vormel-solver.\n" + recorder.Text();
}

}  // namespace vormel_solver
