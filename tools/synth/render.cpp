#include "render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Every segment fades in and out over at least this long, so hard edges
// do not click.
constexpr double kDeclickSeconds = 0.001;

double Shape(Wave wave, double phase, double duty) {
  switch (wave) {
    case Wave::Square:
      return phase < duty ? 1.0 : -1.0;
    case Wave::Triangle:  // starts at 0 and rises, like the sine
      if (phase < 0.25) return 4 * phase;
      if (phase < 0.75) return 2 - 4 * phase;
      return 4 * phase - 4;
    case Wave::Saw:
      return phase < 0.5 ? 2 * phase : 2 * phase - 2;
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * phase);
    case Wave::Noise:
      break;
  }
  return 0;
}

// A 15-bit shift register: cheap, repeatable noise, the same on every run.
class NoiseSource {
 public:
  double Level() const { return (state_ & 1) ? 1.0 : -1.0; }
  void Step() {
    unsigned bit = (state_ ^ (state_ >> 1)) & 1u;
    state_ = (state_ >> 1) | (bit << 14);
  }

 private:
  unsigned state_ = 0x4A5Du;
};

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
  const double ceiling = seg.wave == Wave::Noise ? rate : rate / 2.0;
  NoiseSource noise;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / rate;
    const double progress = double(i) / double(count);

    double semitones = 0;
    if (seg.vibratoSemitones > 0) {
      semitones += seg.vibratoSemitones * std::sin(2 * std::numbers::pi * seg.vibratoRate * t);
    }
    if (!seg.arp.empty()) {
      std::size_t step = std::size_t(t / seg.arpStep) % seg.arp.size();
      semitones += seg.arp[step];
    }
    double freq = seg.freqFrom * std::pow(seg.freqTo / seg.freqFrom, progress) * std::exp2(semitones / 12);
    freq = std::min(freq, ceiling);

    const double duty = seg.dutyFrom + (seg.dutyTo - seg.dutyFrom) * progress;
    const double value = seg.wave == Wave::Noise ? noise.Level() : Shape(seg.wave, phase, duty);

    double gain = seg.volFrom + (seg.volTo - seg.volFrom) * progress;
    if (t < attack) gain *= t / attack;
    const double left = double(count - i) / rate;
    if (left < release) gain *= left / release;

    mix[first + i] += value * gain;

    phase += freq / rate;
    if (phase >= 1) {
      phase -= std::floor(phase);
      noise.Step();
    }
  }
}

}  // namespace

Rendered Render(const Description& description, int sampleRate) {
  std::vector<double> mix(std::size_t(std::lround(description.seconds * sampleRate)), 0.0);
  for (const Segment& seg : description.segments) DrawSegment(seg, sampleRate, mix);

  Rendered out;
  out.samples.reserve(mix.size());
  for (double v : mix) {
    out.peak = std::max(out.peak, std::abs(v));
    out.samples.push_back(std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
  }
  return out;
}

}  // namespace synth
