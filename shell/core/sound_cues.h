#pragma once
// Numbered sound cues under the Sound switch and a per-tick quota.
#include <string>

namespace shell {

constexpr int kCueQuotaPerTick = 4;

class SoundCues {
 public:
  // files: the game's cue table; play: starts a WAV by path (one voice).
  SoundCues(const char* const* files, int count) : files_(files), count_(count) {}

  void SetProgramDir(const std::string& dir) { programDir_ = dir; }
  void RestoreQuota() { quota_ = kCueQuotaPerTick; }
  int quota() const { return quota_; }
  bool enabled() const { return enabled_; }
  void Toggle() { enabled_ = !enabled_; }

  // Returns the WAV path to start, or an empty string when the cue is refused.
  std::string Request(int cue);

 private:
  const char* const* files_;
  int count_;
  std::string programDir_;
  int quota_ = 0;  // nothing sounds before the first tick
  bool enabled_ = true;
};

}  // namespace shell
