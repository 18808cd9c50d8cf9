#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "description.h"
#include "master.h"
#include "oscillator.h"
#include "render.h"
#include "wav.h"

namespace synth {
namespace {

struct BadCase {
  const char* text;
  int line;
  const char* says;
};

TEST(SynthDescription, FaultsNameTheLineAndTheProblem) {
  const BadCase cases[] = {
      {"square 440 100ms\nsquare 440 100\n", 2, "expected a duration"},
      {"\n# a comment\n  buzz 440 100ms", 3, "unknown wave 'buzz'"},
      {"sine 440 100ms duty 25%", 1, "square waves only"},
      {"square 440 100ms vol 2", 1, "out of range"},
      {"square 440 100ms vol 0.5 vol 0.4", 1, "'vol' is given twice"},
      {"square H4 100ms", 1, "expected a pitch"},
      {"square 440 100ms wobble 3", 1, "unknown option 'wobble'"},
      {"square 440 -> 100ms", 1, "expected a pitch to slide to"},
      {"sine 440 10ms\nrest 10ms\nwith sine 440 10ms", 3, "'with' must follow a sound line"},
      {"square 440 100ms attack 80ms release 30ms", 1, "longer than the sound"},
      {"square 440 100ms arp 0,x,7 20ms", 1, "arpeggio offsets"},
      {"square 440 100ms vibrato 0.5", 1, "expected a vibrato rate at the end of the line"},
      {"square 440 11s", 1, "out of range"},
      {"square 440 6s\nsquare 440 6s", 2, "longer than 10s"},
      {"sine 440 10ms\nrest 10ms extra", 2, "unexpected 'extra'"},
      {"square 20000 10ms", 1, "out of range"},
      {"square 440 0ms", 1, "out of range"},
      {"square 440 100ms res 0.5", 1, "noise only"},
      {"noise 4000 100ms res 1.5", 1, "out of range"},
      {"sine 440 100ms curve 0", 1, "out of range"},
      {"", 0, "no sound line"},
      {"# only rests\nrest 10ms\n", 0, "no sound line"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseDescription(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const DescriptionError& e) {
      EXPECT_EQ(e.line(), c.line);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(SynthDescription, ReadsPitchesNotesAndTiming) {
  const Description d = ParseDescription(
      "# header comment\n"
      "square A4 100ms duty 25% -> 50% vol 80% -> 0.2 attack 5ms release 10ms\n"
      "with sine C#5->Eb3 50ms   # layered on the line above\n"
      "rest 20ms\n"
      "noise 8000hz 0.03s vibrato 0.5 6hz\n"
      "triangle 1000 10ms arp 0,-12,7 2ms curve 2.5\n"
      "with noise 3000 10ms res 0.6\n");
  ASSERT_EQ(d.segments.size(), 5u);
  const Segment& a = d.segments[0];
  EXPECT_EQ(a.wave, Wave::Square);
  EXPECT_DOUBLE_EQ(a.freqFrom, 440);
  EXPECT_DOUBLE_EQ(a.seconds, 0.1);
  EXPECT_DOUBLE_EQ(a.dutyFrom, 0.25);
  EXPECT_DOUBLE_EQ(a.dutyTo, 0.5);
  EXPECT_DOUBLE_EQ(a.volFrom, 0.8);
  EXPECT_DOUBLE_EQ(a.volTo, 0.2);
  EXPECT_DOUBLE_EQ(a.attack, 0.005);
  EXPECT_DOUBLE_EQ(a.release, 0.01);

  const Segment& b = d.segments[1];
  EXPECT_EQ(b.wave, Wave::Sine);
  EXPECT_NEAR(b.freqFrom, 554.365, 0.01);
  EXPECT_NEAR(b.freqTo, 155.563, 0.01);
  EXPECT_DOUBLE_EQ(b.startSeconds, 0);  // "with" shares the start
  EXPECT_EQ(b.line, 3);

  const Segment& c = d.segments[2];
  EXPECT_EQ(c.wave, Wave::Noise);
  EXPECT_NEAR(c.startSeconds, 0.12, 1e-12);  // after the longer layer and the rest
  EXPECT_DOUBLE_EQ(c.vibratoSemitones, 0.5);
  EXPECT_DOUBLE_EQ(c.vibratoRate, 6);

  const Segment& e = d.segments[3];
  EXPECT_EQ(e.arp, (std::vector<double>{0, -12, 7}));
  EXPECT_DOUBLE_EQ(e.arpStep, 0.002);
  EXPECT_DOUBLE_EQ(e.curve, 2.5);
  EXPECT_DOUBLE_EQ(d.segments[4].resonance, 0.6);
  EXPECT_DOUBLE_EQ(a.curve, 1);
  EXPECT_NEAR(d.seconds, 0.16, 1e-12);
}

// Rising zero crossings per second over samples [from, to).
double MeasureHz(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int crossings = 0;
  std::size_t firstCross = 0, lastCross = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      if (crossings == 0) firstCross = i;
      lastCross = i;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return double(crossings - 1) * kSampleRate / double(lastCross - firstCross);
}

Rendered RenderText(const char* text) { return Render(ParseDescription(text)); }

TEST(SynthRender, EveryWaveSoundsAtItsPitchForItsLength) {
  const struct {
    const char* text;
    double hz;
  } cases[] = {
      {"square 440 500ms", 440},  {"square 1500 500ms duty 20%", 1500},
      {"triangle A3 500ms", 220}, {"saw 880 500ms", 880},
      {"sine 300 500ms", 300},    {"sine 2000 500ms vol 0.1", 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Rendered r = RenderText(c.text);
    ASSERT_EQ(r.samples.size(), std::size_t(kSampleRate / 2));
    EXPECT_NEAR(MeasureHz(r.samples, 0, r.samples.size()), c.hz, c.hz * 0.01);
  }
}

TEST(SynthRender, SlidesArpeggiosAndVibratoMoveThePitch) {
  const std::size_t tenth = kSampleRate / 10;

  const Rendered slide = RenderText("sine 200 -> 1600 1s");
  // Even in pitch: halfway through a three-octave slide is 1.5 octaves up.
  EXPECT_NEAR(MeasureHz(slide.samples, 0, tenth / 2), 200 * std::exp2(3 * 0.025), 10);
  EXPECT_NEAR(MeasureHz(slide.samples, 5 * tenth - tenth / 4, 5 * tenth + tenth / 4), 200 * std::exp2(1.5), 20);
  EXPECT_NEAR(MeasureHz(slide.samples, 10 * tenth - tenth / 2, 10 * tenth), 1600 * std::exp2(-3 * 0.025), 40);

  const Rendered arp = RenderText("square 400 300ms arp 0,12,7 100ms");
  const double expected[] = {400, 800, 400 * std::exp2(7.0 / 12)};
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    EXPECT_NEAR(MeasureHz(arp.samples, step * tenth + 50, (step + 1) * tenth - 50), expected[step],
                expected[step] * 0.02);
  }

  // One semitone up and down at 2 Hz: the peak of the wobble is a quarter of the way into its cycle.
  const Rendered vib = RenderText("sine 1000 500ms vibrato 1 2");
  const std::size_t quarter = kSampleRate / 8, window = kSampleRate / 50;
  EXPECT_NEAR(MeasureHz(vib.samples, quarter - window, quarter + window), 1000 * std::exp2(1.0 / 12), 15);
  EXPECT_NEAR(MeasureHz(vib.samples, 3 * quarter - window, 3 * quarter + window), 1000 * std::exp2(-1.0 / 12), 15);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
  return v[v.size() / 2];
}

TEST(SynthRender, VolumeDutyAndFadesShapeTheLevel) {
  // A square has no offset: its taller side sits at the level, the other
  // side as far below zero as keeps the mean at zero.
  const struct {
    const char* text;
    double duty;  // share of positive samples
    double high, low;
  } cases[] = {
      {"square 500 200ms", 0.5, 0.5, -0.5},
      {"square 500 200ms duty 25% vol 0.9", 0.25, 0.9, -0.3},
      {"square 500 200ms duty 10% vol 40%", 0.10, 0.4, -0.4 / 9},
      {"square 500 200ms duty 80% vol 0.5", 0.80, 0.125, -0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Rendered r = RenderText(c.text);
    std::vector<double> positive, negative;
    double sum = 0;
    for (double v : r.levels) {
      (v > 0 ? positive : negative).push_back(v);
      sum += v;
    }
    EXPECT_NEAR(double(positive.size()) / double(r.levels.size()), c.duty, 0.02);
    EXPECT_NEAR(Median(positive), c.high, 0.01);
    EXPECT_NEAR(Median(negative), c.low, 0.01);
    EXPECT_NEAR(sum / double(r.levels.size()), 0, 0.002);
  }

  // A fade from full to nothing, with a slow attack and the automatic soft ends.
  const Rendered fade = RenderText("sine 500 400ms vol 1 -> 0 attack 100ms");
  auto loudestIn = [&](std::size_t from, std::size_t to) {
    double m = 0;
    for (std::size_t i = from; i < to; ++i) m = std::max(m, std::abs(fade.levels[i]));
    return m;
  };
  const std::size_t ms = kSampleRate / 1000;
  EXPECT_EQ(fade.samples.front(), 0);
  EXPECT_NEAR(loudestIn(45 * ms, 50 * ms), 0.5 * 0.88, 0.02);  // half-way up the attack, vol already falling
  EXPECT_NEAR(loudestIn(195 * ms, 200 * ms), 0.5, 0.02);
  EXPECT_NEAR(loudestIn(380 * ms, 385 * ms), 0.05, 0.02);
  EXPECT_LT(std::abs(int(fade.samples.back())), 100);

  // Every segment starts and ends softly, even without attack and release.
  const Rendered bare = RenderText("square 300 100ms vol 1");
  double firstMs = 0, lastMs = 0;
  for (std::size_t i = 0; i < ms; ++i) {
    firstMs = std::max(firstMs, std::abs(bare.levels[i]));
    lastMs = std::max(lastMs, std::abs(bare.levels[bare.levels.size() - 1 - i]));
  }
  EXPECT_LT(firstMs, 0.3);
  EXPECT_LT(lastMs, 0.3);

  // A curve bends the slide: slow at first above 1, fast at first below it.
  const struct {
    const char* text;
    double halfwayHz;
  } curves[] = {
      {"sine 200 -> 800 1s", 400},
      {"sine 200 -> 800 1s curve 2", 200 * std::pow(4.0, 0.25)},
      {"sine 200 -> 800 1s curve 0.5", 200 * std::pow(4.0, std::sqrt(0.5))},
  };
  for (const auto& c : curves) {
    SCOPED_TRACE(c.text);
    const Rendered r = RenderText(c.text);
    EXPECT_NEAR(MeasureHz(r.samples, kSampleRate / 2 - kSampleRate / 100, kSampleRate / 2 + kSampleRate / 100),
                c.halfwayHz, c.halfwayHz * 0.03);
  }
}

TEST(SynthRender, RestsAreSilentAndLayersAdd) {
  const Rendered withRest = RenderText("sine 500 50ms\nrest 50ms\nsine 500 50ms");
  auto at = [](double seconds) { return std::size_t(std::lround(seconds * kSampleRate)); };
  ASSERT_EQ(withRest.samples.size(), at(0.15));
  for (std::size_t i = at(0.05); i < at(0.1); ++i) ASSERT_EQ(withRest.samples[i], 0) << i;
  EXPECT_NE(withRest.samples[at(0.1) + 20], 0);

  // "with" starts a layer together with the line before; the layers sum.
  // (Lengths are whole samples, so rounding cannot shift a layer.)
  const struct {
    const char* mixed;
    std::vector<const char*> layers;
    double seconds;
  } cases[] = {
      {"sine 300 100ms vol 0.3\nwith saw 1700 40ms vol 0.4", {"sine 300 100ms vol 0.3", "saw 1700 40ms vol 0.4"}, 0.1},
      {"sine 300 100ms vol 0.3\nrest 20ms\nsaw 1700 40ms vol 0.4\nwith noise 5000 80ms vol 0.2",
       {"sine 300 100ms vol 0.3", "rest 120ms\nsaw 1700 40ms vol 0.4", "rest 120ms\nnoise 5000 80ms vol 0.2"},
       0.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mixed);
    const Rendered both = RenderText(c.mixed);
    ASSERT_EQ(both.samples.size(), at(c.seconds));
    EXPECT_LE(both.peak, 1.0);
    std::vector<int> sum(both.samples.size(), 0);
    for (const char* layer : c.layers) {
      const Rendered alone = RenderText(layer);
      for (std::size_t i = 0; i < alone.samples.size() && i < sum.size(); ++i) sum[i] += alone.samples[i];
    }
    for (std::size_t i = 0; i < sum.size(); ++i) ASSERT_NEAR(both.samples[i], sum[i], 2) << i;
  }
  EXPECT_GT(RenderText("square 300 50ms vol 0.8\nwith square 300 50ms vol 0.8").peak, 1.5);
}

// Power spectrum of the first SIZE (a power of 2) samples; bin i is i * rate / size Hz.
// A Blackman-Harris window keeps a strong partial's leakage below -90 dB a few bins away.
std::vector<double> PowerSpectrum(const std::vector<double>& x, std::size_t size) {
  std::vector<std::complex<double>> a(size);
  for (std::size_t i = 0; i < size && i < x.size(); ++i) {
    const double t = 2 * std::numbers::pi * double(i) / double(size);
    a[i] = x[i] * (0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t));
  }
  for (std::size_t i = 1, j = 0; i < size; ++i) {  // bit-reversed order
    std::size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= size; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / double(len));
    for (std::size_t i = 0; i < size; i += len) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
  std::vector<double> power(size / 2);
  for (std::size_t i = 0; i < size / 2; ++i) power[i] = std::norm(a[i]);
  return power;
}

constexpr std::size_t kSpectrumSize = 16384;
double BinHz(std::size_t bin) { return double(bin) * kSampleRate / double(kSpectrumSize); }

// Share of the power (in dB) that lies away from the harmonics of F0: a tone
// whose partials fold back past half the rate puts them between harmonics.
double PowerBetweenHarmonicsDb(const std::vector<double>& x, double f0) {
  const std::vector<double> power = PowerSpectrum(x, kSpectrumSize);
  double on = 0, off = 0;
  for (std::size_t bin = 1; bin < power.size(); ++bin) {
    const double hz = BinHz(bin);
    const double nearest = std::max(1.0, std::round(hz / f0)) * f0;
    (std::abs(hz - nearest) < 30 ? on : off) += power[bin];
  }
  return 10 * std::log10(off / on);
}

// Power of harmonic N relative to the fundamental, in dB.
double HarmonicDb(const std::vector<double>& x, double f0, int n) {
  const std::vector<double> power = PowerSpectrum(x, kSpectrumSize);
  auto around = [&](double hz) {
    double sum = 0;
    for (std::size_t bin = 1; bin < power.size(); ++bin) sum += std::abs(BinHz(bin) - hz) < 30 ? power[bin] : 0;
    return sum;
  };
  return 10 * std::log10(around(n * f0) / around(f0));
}

TEST(SynthOscillators, NoPartialFoldsBackBelowHalfTheRate) {
  // High tones whose naive forms fold many strong partials back into the audible band.
  const struct {
    const char* text;
    double f0;
    int harmonic;       // one that the wave must still carry...
    double harmonicDb;  // ...at about this level, so it is still that wave and not a sine
  } cases[] = {
      {"square 3000 500ms", 3000, 3, -9.5},
      {"square 1764 500ms duty 25%", 1764, 2, -3.0},
      {"saw 2450 500ms", 2450, 2, -6.0},
      {"triangle 4410 500ms", 4410, 3, -19.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Rendered r = RenderText(c.text);
    EXPECT_LT(PowerBetweenHarmonicsDb(r.levels, c.f0), -70);
    EXPECT_NEAR(HarmonicDb(r.levels, c.f0, c.harmonic), c.harmonicDb, 1.0);
  }

  // The measure itself: a square drawn by its sign, as a naive oscillator
  // does, folds back and fails it by far.
  std::vector<double> naive(kSpectrumSize);
  for (std::size_t i = 0; i < naive.size(); ++i)
    naive[i] = std::fmod(double(i) * 3000 / kSampleRate, 1.0) < 0.5 ? 0.5 : -0.5;
  EXPECT_GT(PowerBetweenHarmonicsDb(naive, 3000), -30);
}

TEST(SynthOscillators, NothingIsDrawnAboveTheTopHarmonic) {
  // A sliding, wobbling pulse still leaves the top of the band empty.
  const Rendered r = RenderText("square 900 -> 5000 500ms duty 12% -> 40% vibrato 2 9");
  const std::vector<double> power = PowerSpectrum(r.levels, kSpectrumSize);
  double below = 0, above = 0;
  for (std::size_t bin = 1; bin < power.size(); ++bin) (BinHz(bin) < kHarmonicsStopAt ? below : above) += power[bin];
  EXPECT_LT(10 * std::log10(above / below), -70);
}

TEST(SynthRender, NoiseIsRepeatableAndFollowsItsCutOff) {
  const Rendered a = RenderText("noise 8000 300ms vol 0.5");
  EXPECT_EQ(a.samples, RenderText("noise 8000 300ms vol 0.5").samples);
  // Two noise lines of one sound are not the same noise.
  const Rendered two = RenderText("noise 8000 300ms vol 0.5\nnoise 8000 300ms vol 0.5");
  const std::size_t half = a.levels.size();
  int same = 0;
  for (std::size_t i = 0; i < half; ++i) same += std::abs(two.levels[i] - two.levels[half + i]) < 0.01;
  EXPECT_LT(same, int(half / 10));

  // Share of the power above 4 kHz: most of it for a bright noise, almost none for a dark one.
  auto shareAbove4k = [](const char* text) {
    const std::vector<double> power = PowerSpectrum(RenderText(text).levels, kSpectrumSize);
    double low = 0, high = 0;
    for (std::size_t bin = 1; bin < power.size(); ++bin) (BinHz(bin) > 4000 ? high : low) += power[bin];
    return high / (low + high);
  };
  EXPECT_GT(shareAbove4k("noise 16000 500ms vol 0.5"), 0.6);
  EXPECT_LT(shareAbove4k("noise 800 500ms vol 0.5"), 0.02);

  // About as loud as its level says, whatever its brightness.
  for (const char* text :
       {"noise 16000 500ms vol 0.5", "noise 800 500ms vol 0.5", "noise 3000 500ms vol 0.5 res 0.8"}) {
    SCOPED_TRACE(text);
    double energy = 0;
    const Rendered r = RenderText(text);
    for (double v : r.levels) energy += v * v;
    EXPECT_NEAR(std::sqrt(energy / double(r.levels.size())), 0.5 * 0.35, 0.5 * 0.35 * 0.5);
  }
}

double MeanOf(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (std::int16_t v : s) sum += v;
  return sum / double(s.size()) / 32767;
}

double LoudestOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int m = 0;
  for (std::size_t i = from; i < to; ++i) m = std::max(m, std::abs(int(s[i])));
  return m / 32767.0;
}

double RmsDbOf(const std::vector<std::int16_t>& s) {
  double energy = 0;
  for (std::int16_t v : s) energy += double(v) * v;
  return 20 * std::log10(std::sqrt(energy / double(s.size())) / 32767);
}

TEST(SynthMaster, CentresEvensOutAndEndsInSilence) {
  const std::size_t ms = kSampleRate / 1000;
  const struct {
    const char* what;
    const char* text;
    bool limited;  // louder than the ceiling once at the common loudness
  } cases[] = {
      {"a quiet lopsided pulse", "square 150 300ms duty 10% vol 0.05", false},
      {"a loud steady tone", "triangle 440 300ms vol 1", false},
      {"a hit then a softer tail", "noise 9000 20ms vol 1\nsine 300 400ms vol 0.15 -> 0.05", true},
      {"a sum with an offset", "square 90 200ms duty 5% vol 0.6\nwith sine 2000 200ms vol 0.3", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered raw = RenderText(c.text);
    const Mastered m = Master(raw.levels, kSampleRate);
    EXPECT_EQ(m.fault, "");
    EXPECT_EQ(m.squashDb > 0.5, c.limited) << m.squashDb;
    ASSERT_EQ(m.samples.size(), raw.levels.size() + std::size_t(kSampleRate / 100));  // the silent tail
    EXPECT_LT(std::abs(MeanOf(m.samples)), 0.001);
    EXPECT_NEAR(RmsDbOf(m.samples), -18, 1.0);
    EXPECT_NEAR(m.rmsDb, RmsDbOf(m.samples), 0.01);
    const double peak = LoudestOf(m.samples, 0, m.samples.size());
    EXPECT_LE(20 * std::log10(peak), -3.4);
    EXPECT_LT(LoudestOf(m.samples, m.samples.size() - 5 * ms, m.samples.size()), peak / 100);
  }

  const Mastered silent = Master(std::vector<double>(1000, 0.0), kSampleRate);
  EXPECT_EQ(silent.fault, "the sound is silent");
  // One click in a long silence cannot be made as loud as the others.
  std::vector<double> click(kSampleRate / 2, 0.0);
  click[100] = 0.9;
  EXPECT_NE(Master(click, kSampleRate).fault.find("too uneven"), std::string::npos);
}

TEST(SynthWav, WritesMono16BitPcmThatReadsBack) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("synth_wav_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".wav");
  const std::vector<std::int16_t> samples = {0, 1, -2, 0x1234, -32768, 32767};
  ASSERT_EQ(WriteWav(path, samples, 44100), "");

  WavFile wav;
  ASSERT_EQ(ReadWav(path, wav), "");
  EXPECT_EQ(wav.sampleRate, 44100);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_TRUE(wav.pcm16);
  EXPECT_EQ(wav.samples, samples);

  // The header as SDL reads it: RIFF/WAVE, PCM, mono, 16 bits, 44100 a second.
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GE(b.size(), 44u);
  auto u32 = [&](std::size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24; };
  auto u16 = [&](std::size_t at) { return b[at] | b[at + 1] << 8; };
  auto tag = [&](std::size_t at) { return std::string(b.begin() + long(at), b.begin() + long(at) + 4); };
  EXPECT_EQ(tag(0), "RIFF");
  EXPECT_EQ(u32(4), b.size() - 8);
  EXPECT_EQ(tag(8), "WAVE");
  EXPECT_EQ(tag(12), "fmt ");
  EXPECT_EQ(u16(20), 1);       // PCM
  EXPECT_EQ(u16(22), 1);       // mono
  EXPECT_EQ(u32(24), 44100u);  // rate
  EXPECT_EQ(u16(34), 16);      // bits
  std::filesystem::remove(path);

  WavFile missing;
  EXPECT_NE(ReadWav(path, missing), "");
  EXPECT_NE(WriteWav(path.parent_path() / "no such folder" / "x.wav", samples, 44100), "");
}

// The tool itself: exit status, message naming file and line, file written or not.
class SynthTool : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("synth_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs synth on the text; returns the exit status and fills errors with what it printed.
  int Run(const std::string& text, std::string& errors) {
    std::ofstream(dir_ / "in.sfx") << text;
    const std::string command = std::string("\"") + SYNTH_EXE + "\" \"" + (dir_ / "in.sfx").string() + "\" \"" +
                                (dir_ / "OUT.WAV").string() + "\" 2> \"" + (dir_ / "err.txt").string() + "\"";
    const int status = std::system(command.c_str());
    std::ifstream err(dir_ / "err.txt");
    std::stringstream all;
    all << err.rdbuf();
    errors = all.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path dir_;
};

TEST_F(SynthTool, RejectsFaultyDescriptionsWithFileAndLine) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"# pickup\nsquare 880 40ms\nsquare 880 40ms duty 150%\n", "in.sfx:3: error: '150%' is out of range"},
      {"sine 440 40ms vol 0\n", "in.sfx: error: the sound is silent"},
      {"square 440 40ms vol 0.7\nwith saw 440 40ms vol 0.7\n",
       "in.sfx: error: the layers add up to more than full volume"},
      {"noise 9000 5ms vol 1\nrest 2s\nsine 440 5ms vol 0.01\n", "in.sfx: error: the sound is too uneven"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string errors;
    EXPECT_EQ(Run(c.text, errors), 1);
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "OUT.WAV"));
  }
}

TEST_F(SynthTool, WritesTheWav) {
  std::string errors;
  ASSERT_EQ(Run("square C5 100ms\nrest 10ms\ntriangle C6 50ms\n", errors), 0) << errors;
  EXPECT_EQ(errors, "");
  WavFile wav;
  ASSERT_EQ(ReadWav(dir_ / "OUT.WAV", wav), "");
  EXPECT_EQ(wav.sampleRate, kSampleRate);
  EXPECT_TRUE(wav.pcm16);
  // The sound, then its silent tail.
  EXPECT_EQ(wav.samples.size(), std::size_t(std::lround(0.17 * kSampleRate)));
  EXPECT_NEAR(RmsDbOf(wav.samples), -18, 1.0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "OUT.WAV.part"));
}

}  // namespace
}  // namespace synth
