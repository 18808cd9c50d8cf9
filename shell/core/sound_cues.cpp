#include "sound_cues.h"

namespace shell {

std::string SoundCues::Request(int cue) {
  if (quota_ == 0) return {};
  if (!enabled_) return {};  // the quota is not touched while sound is off
  --quota_;
  if (cue < 0 || cue >= count_) return {};  // a cue outside the table still spends its unit
  return programDir_ + files_[cue];
}

}  // namespace shell
