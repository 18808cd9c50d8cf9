#pragma once
// Band-limited waves: each is summed from its harmonics, and only harmonics
// well below half the output rate are drawn, so none folds back as a false
// lower tone however high the pitch slides.
#include "description.h"

namespace synth {

// Harmonics fade out between these frequencies; nothing is drawn above the top one.
constexpr double kHarmonicsFullUpTo = 15000;
constexpr double kHarmonicsStopAt = 19000;

// One sample of WAVE at PHASE (0..1 of a period) for a tone of FREQ Hz.
// Square, saw and triangle swing at most +-1 before their ripple at the
// edges; a square has no offset whatever its duty, its taller side at +-1.
double BandLimitedWave(Wave wave, double phase, double freq, double duty);

// White noise heard through a resonant two-pole low-pass; the same on
// every run for the same seed.
class FilteredNoise {
 public:
  explicit FilteredNoise(unsigned seed) : state_(seed | 1u) {}
  // The next sample for a cut-off of CUTOFF Hz at RATE samples a second;
  // about as loud, whatever the cut-off, as a sine of the same level.
  double Next(double cutoff, double resonance, int rate);

 private:
  unsigned state_;
  double low_ = 0, band_ = 0;
};

}  // namespace synth
