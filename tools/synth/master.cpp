#include "master.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace synth {
namespace {

double Db(double level) { return 20 * std::log10(std::max(level, 1e-12)); }
double FromDb(double db) { return std::pow(10.0, db / 20); }

double Rms(const std::vector<double>& x) {
  double energy = 0;
  for (double v : x) energy += v * v;
  return x.empty() ? 0 : std::sqrt(energy / double(x.size()));
}

double Peak(const std::vector<double>& x) {
  double peak = 0;
  for (double v : x) peak = std::max(peak, std::abs(v));
  return peak;
}

// A one-pole high-pass at about 20 Hz: removes any offset the layers add
// up to without touching what is heard.
void BlockDc(std::vector<double>& x, int rate) {
  const double r = std::exp(-2 * 3.141592653589793 * 20.0 / rate);
  double previousIn = 0, previousOut = 0;
  for (double& v : x) {
    const double out = v - previousIn + r * previousOut;
    previousIn = v;
    previousOut = out;
    v = out;
  }
}

// Pulls down only the moments that would pass the ceiling. The gain needed
// at each sample is held over a short window and then averaged over the
// same window, so it is already down when the loud moment comes and
// moves smoothly enough not to be heard as a click.
void Limit(std::vector<double>& x, double ceiling, int rate) {
  const std::size_t window = std::size_t(rate / 500);  // 2 ms
  // Quiet lead-in so the first samples have a full window before them.
  const std::size_t n = x.size() + window;
  std::vector<double> need(n, 1.0);
  for (std::size_t i = 0; i < x.size(); ++i)
    need[window + i] = std::min(1.0, ceiling / std::max(std::abs(x[i]), 1e-12));

  // Lowest need over [i, i + window): a sliding minimum.
  std::vector<double> held(n);
  std::deque<std::size_t> lows;
  for (std::size_t i = n; i-- > 0;) {
    while (!lows.empty() && need[lows.back()] >= need[i]) lows.pop_back();
    lows.push_back(i);
    while (lows.front() >= i + window) lows.pop_front();
    held[i] = need[lows.front()];
  }
  // Average over (i - window, i]: never above the need of sample i, since
  // each value averaged had sample i inside its minimum.
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += held[i];
    if (i >= window) sum -= held[i - window];
    if (i >= window) x[i - window] *= sum / double(window);
  }
}

}  // namespace

Mastered Master(const std::vector<double>& mix, int sampleRate, const Loudness& target) {
  std::vector<double> x = mix;
  x.resize(x.size() + std::size_t(std::lround(target.tailSeconds * sampleRate)), 0.0);
  BlockDc(x, sampleRate);

  const double ceiling = FromDb(target.ceilingDb);
  Mastered out;
  if (Peak(x) == 0) {
    out.fault = "the sound is silent";
    return out;
  }
  // Limiting lowers the average a little; a few rounds settle it.
  const double rawPeak = Peak(x);
  double totalGain = 1;
  for (int round = 0; round < 6; ++round) {
    const double gain = FromDb(target.rmsDb) / Rms(x);
    totalGain *= gain;
    for (double& v : x) v *= gain;
    Limit(x, ceiling, sampleRate);
  }

  out.samples.reserve(x.size());
  for (double v : x) out.samples.push_back(std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
  std::vector<double> written(out.samples.begin(), out.samples.end());
  for (double& v : written) v /= 32767;
  out.rmsDb = Db(Rms(written));
  out.peakDb = Db(Peak(written));
  // A little limiting only rounds off a peak; much of it flattens the
  // sound's loudest moment into a buzz.
  out.squashDb = Db(rawPeak * totalGain / ceiling);
  if (out.squashDb > target.mostSquashDb || out.rmsDb < target.rmsDb - 1) {
    out.fault = "the sound is too uneven to reach the common loudness: its loudest moment would be squashed by " +
                std::to_string(int(std::lround(out.squashDb))) +
                " dB; give it a steadier body, a quieter peak or a shorter quiet tail";
  }
  return out;
}

}  // namespace synth
