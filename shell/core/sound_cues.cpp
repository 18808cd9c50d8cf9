#include "sound_cues.h"

namespace shell {

void SoundCues::SetProgramDir(const std::string& dir) {
  paths_.clear();
  for (int i = 0; i < count_; ++i) paths_.push_back(dir + files_[i]);
}

const std::string* SoundCues::Request(int cue) {
  if (quota_ == 0) return nullptr;
  if (!enabled_) return nullptr;  // the quota is not touched while sound is off
  --quota_;
  if (cue < 0 || cue >= int(paths_.size())) return nullptr;  // a cue outside the table still spends its unit
  return &paths_[std::size_t(cue)];
}

}  // namespace shell
