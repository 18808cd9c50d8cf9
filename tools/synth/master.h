#pragma once
// The last step before a sound is written: it is centred on zero, brought
// to the loudness all the games' sounds share, kept below a ceiling, and
// given a moment of silence at its end.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

struct Loudness {
  double rmsDb = -18;       // average level, dB of full scale
  double ceilingDb = -3.5;  // no sample louder than this
  double tailSeconds = 0.01;
  double mostSquashDb = 8;  // how far the ceiling may pull the loudest moment down
};

struct Mastered {
  std::vector<std::int16_t> samples;
  double rmsDb = 0, peakDb = 0;  // as written
  double squashDb = 0;           // how far the ceiling pulled the loudest moment down
  std::string fault;             // why the sound cannot reach the loudness; empty if it did
};

Mastered Master(const std::vector<double>& mix, int sampleRate, const Loudness& target = {});

}  // namespace synth
