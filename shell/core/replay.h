#pragma once
// Replays: the held keys of each tick, one line per run of ticks:
//   <count> <key names...>   or   <count> -
// with '#' starting a comment.
#include <cstdint>
#include <string>
#include <vector>

#include "input.h"

namespace shell {

struct ReplayRun {
  std::uint32_t ticks;
  KeySet keys;
};

struct Replay {
  std::vector<ReplayRun> runs;
};

// False on a bad line; error then names the problem and the line number.
bool ParseReplay(const std::string& text, Replay& replay, std::string& error);
std::string FormatKeys(KeySet keys);

// Hands out one tick's keys after another.
class ReplayCursor {
 public:
  explicit ReplayCursor(const Replay* replay) : replay_(replay) {}
  bool finished() const;
  KeySet Next();

 private:
  const Replay* replay_;
  std::size_t run_ = 0;
  std::uint32_t used_ = 0;
};

// Collects held keys tick by tick and writes them back as runs.
class ReplayRecorder {
 public:
  void Add(KeySet keys);
  std::string Text() const;

 private:
  Replay replay_;
};

}  // namespace shell
