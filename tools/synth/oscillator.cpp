#include "oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kPi = std::numbers::pi;

double HarmonicWeight(double hz) {
  if (hz <= kHarmonicsFullUpTo) return 1;
  if (hz >= kHarmonicsStopAt) return 0;
  const double t = (hz - kHarmonicsFullUpTo) / (kHarmonicsStopAt - kHarmonicsFullUpTo);
  return 0.5 + 0.5 * std::cos(kPi * t);
}

// sin(n x) for n = 1, 2, ... by the recurrence sin((n+1)x) = 2 cos x sin(nx) - sin((n-1)x).
class SineSeries {
 public:
  explicit SineSeries(double x) : twoCos_(2 * std::cos(x)), current_(std::sin(x)) {}
  double Current() const { return current_; }
  void Advance() {
    const double next = twoCos_ * current_ - previous_;
    previous_ = current_;
    current_ = next;
  }

 private:
  double twoCos_, previous_ = 0, current_;
};

int HarmonicCount(double freq) { return freq <= 0 ? 0 : int(kHarmonicsStopAt / freq); }

// A pulse high for DUTY of the period: the difference of two saws a duty
// apart, without the offset, scaled so its taller side reaches 1.
double Pulse(double phase, double freq, double duty) {
  const double x = 2 * kPi * phase;
  SineSeries rising(x), falling(x - 2 * kPi * duty);
  double sum = 0;
  const int count = HarmonicCount(freq);
  for (int n = 1; n <= count; ++n) {
    sum += HarmonicWeight(n * freq) * (rising.Current() - falling.Current()) / n;
    rising.Advance();
    falling.Advance();
  }
  return (2 / kPi) * sum / (2 * std::max(duty, 1 - duty));
}

// Rises from 0 to 1 over the first half period, jumps to -1, rises to 0.
double Saw(double phase, double freq) {
  SineSeries s(2 * kPi * phase);
  double sum = 0;
  const int count = HarmonicCount(freq);
  for (int n = 1; n <= count; ++n) {
    sum += HarmonicWeight(n * freq) * (n % 2 ? 1 : -1) * s.Current() / n;
    s.Advance();
  }
  return (2 / kPi) * sum;
}

// Starts at 0 and rises, like the sine; odd harmonics only.
double Triangle(double phase, double freq) {
  SineSeries s(2 * kPi * phase);
  double sum = 0;
  const int count = HarmonicCount(freq);
  for (int n = 1; n <= count; ++n) {
    if (n % 2) sum += HarmonicWeight(n * freq) * ((n / 2) % 2 ? -1 : 1) * s.Current() / (double(n) * n);
    s.Advance();
  }
  return (8 / (kPi * kPi)) * sum;
}

}  // namespace

double BandLimitedWave(Wave wave, double phase, double freq, double duty) {
  switch (wave) {
    case Wave::Square:
      return Pulse(phase, freq, duty);
    case Wave::Triangle:
      return Triangle(phase, freq);
    case Wave::Saw:
      return Saw(phase, freq);
    case Wave::Sine:
      return std::sin(2 * kPi * phase);
    case Wave::Noise:
      break;
  }
  return 0;
}

double FilteredNoise::Next(double cutoff, double resonance, int rate) {
  // xorshift32: cheap and repeatable.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  const double white = double(state_) / 2147483648.0 - 1.0;  // -1..1, variance 1/3

  // A state-variable filter in its trapezoidal form stays stable up to half the rate.
  const double fc = std::clamp(cutoff, 20.0, 0.45 * rate);
  const double g = std::tan(kPi * fc / rate);
  const double k = 2 - 2 * std::clamp(resonance, 0.0, 0.95);  // damping: 2 is none, near 0 rings
  const double a1 = 1 / (1 + g * (g + k));
  const double v1 = a1 * (band_ + g * (white - low_));
  const double v2 = low_ + g * v1;
  band_ = 2 * v1 - band_;
  low_ = 2 * v2 - low_;

  // The filter passes white noise over pi * cut-off / (2 * damping) Hz of
  // the band; scale to an RMS of 0.35, half a full sine's, so a noise
  // layer's peaks stay near its level whatever its brightness.
  const double passedShare = std::min(1.0, (kPi * fc / (2 * k)) / (rate / 2.0));
  return v2 * 0.35 / std::sqrt(passedShare / 3.0);
}

}  // namespace synth
