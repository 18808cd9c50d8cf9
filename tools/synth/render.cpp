#include "render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "oscillator.h"

namespace synth {
namespace {

// Every segment fades in and out over at least this long, so that no edge
// clicks, whether a sound starts, stops or hands over to the next note.
constexpr double kDeclickSeconds = 0.003;

// 0 to 1 along a half cosine: gentle at both ends, no corner to hear.
double SmoothStep(double t) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0)); }

void DrawSegment(const Segment& seg, int rate, std::vector<double>& mix) {
  const std::size_t first = std::size_t(std::lround(seg.startSeconds * rate));
  // Ends are rounded from the timeline, not from the length, so segments
  // butt up against each other and the total length stays exact.
  const std::size_t last = std::size_t(std::lround((seg.startSeconds + seg.seconds) * rate));
  const std::size_t count = std::max<std::size_t>(1, last - std::min(last, first));
  if (mix.size() < first + count) mix.resize(first + count, 0.0);

  const double declick = std::min(kDeclickSeconds, seg.seconds / 2);
  const double attack = std::max(seg.attack, declick);
  const double release = std::max(seg.release, declick);
  // Seeded from what the line says, so two noise layers of one sound differ
  // and the same line sounds the same wherever it is written.
  FilteredNoise noise(unsigned(first * 2654435761u) ^ unsigned(count * 40503u) ^
                      unsigned(seg.freqFrom * 97 + seg.freqTo));
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / rate;
    const double progress = std::pow(double(i) / double(count), seg.curve);

    double semitones = 0;
    if (seg.vibratoSemitones > 0) {
      semitones += seg.vibratoSemitones * std::sin(2 * std::numbers::pi * seg.vibratoRate * t);
    }
    if (!seg.arp.empty()) {
      std::size_t step = std::size_t(t / seg.arpStep) % seg.arp.size();
      semitones += seg.arp[step];
    }
    const double freq = seg.freqFrom * std::pow(seg.freqTo / seg.freqFrom, progress) * std::exp2(semitones / 12);
    const double duty = seg.dutyFrom + (seg.dutyTo - seg.dutyFrom) * progress;
    const double value =
        seg.wave == Wave::Noise ? noise.Next(freq, seg.resonance, rate) : BandLimitedWave(seg.wave, phase, freq, duty);

    double gain = seg.volFrom + (seg.volTo - seg.volFrom) * progress;
    if (t < attack) gain *= SmoothStep(t / attack);
    const double left = double(count - i) / rate;
    if (left < release) gain *= SmoothStep(left / release);

    mix[first + i] += value * gain;

    phase += freq / rate;
    phase -= std::floor(phase);
  }
}

}  // namespace

Rendered Render(const Description& description, int sampleRate) {
  Rendered out;
  out.levels.assign(std::size_t(std::lround(description.seconds * sampleRate)), 0.0);
  for (const Segment& seg : description.segments) DrawSegment(seg, sampleRate, out.levels);

  out.samples.reserve(out.levels.size());
  for (double v : out.levels) {
    out.peak = std::max(out.peak, std::abs(v));
    out.samples.push_back(std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
  }
  return out;
}

}  // namespace synth
