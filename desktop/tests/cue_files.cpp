// Prints "<game> <file>" for every sound cue of the three games, from their
// own cue tables: the files an installed program looks for beside itself.
#include <cstdio>

#include "dinkett/core/profile.h"
#include "lurigo/core/profile.h"
#include "vormel/core/profile.h"

int main() {
  for (const shell::GameProfile* profile : {&vormel::kProfile, &dinkett::kProfile, &lurigo::kProfile})
    for (int cue = 0; cue < profile->cueCount; ++cue) std::printf("%s %s\n", profile->id, profile->cueFiles[cue]);
  return 0;
}
