#pragma once
// Numbered sound cues under the Sound switch and a per-tick quota.
#include <string>
#include <vector>

namespace shell {

constexpr int kCueQuotaPerTick = 4;

class SoundCues {
 public:
  // files: the game's cue table; play: starts a WAV by path (one voice).
  SoundCues(const char* const* files, int count) : files_(files), count_(count) {}

  // Forms every cue's path once, so a cue in a tick allocates nothing.
  void SetProgramDir(const std::string& dir);
  void RestoreQuota() { quota_ = kCueQuotaPerTick; }
  int quota() const { return quota_; }
  bool enabled() const { return enabled_; }
  void Toggle() { enabled_ = !enabled_; }

  // Returns the WAV path to start, or null when the cue is refused.
  const std::string* Request(int cue);

 private:
  const char* const* files_;
  int count_;
  std::vector<std::string> paths_;
  int quota_ = 0;  // nothing sounds before the first tick
  bool enabled_ = true;
};

}  // namespace shell
