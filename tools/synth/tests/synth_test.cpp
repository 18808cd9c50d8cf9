#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "description.h"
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
      "triangle 1000 10ms arp 0,-12,7 2ms\n");
  ASSERT_EQ(d.segments.size(), 4u);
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

TEST(SynthRender, VolumeDutyAndFadesShapeTheLevel) {
  const struct {
    const char* text;
    double duty;  // share of positive samples
    double peak;  // loudest sample, as a share of full scale
  } cases[] = {
      {"square 500 200ms", 0.5, 0.5},
      {"square 500 200ms duty 25% vol 0.9", 0.25, 0.9},
      {"square 500 200ms duty 10% vol 40%", 0.10, 0.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Rendered r = RenderText(c.text);
    int positive = 0, loudest = 0;
    for (std::int16_t s : r.samples) {
      positive += s > 0;
      loudest = std::max(loudest, std::abs(int(s)));
    }
    EXPECT_NEAR(double(positive) / double(r.samples.size()), c.duty, 0.02);
    EXPECT_NEAR(loudest / 32767.0, c.peak, 0.01);
  }

  // A fade from full to nothing, with a slow attack and the automatic soft ends.
  const Rendered fade = RenderText("square 500 400ms vol 1 -> 0 attack 100ms");
  auto loudestIn = [&](std::size_t from, std::size_t to) {
    int m = 0;
    for (std::size_t i = from; i < to; ++i) m = std::max(m, std::abs(int(fade.samples[i])));
    return m / 32767.0;
  };
  const std::size_t ms = kSampleRate / 1000;
  EXPECT_EQ(fade.samples.front(), 0);
  EXPECT_NEAR(loudestIn(45 * ms, 50 * ms), 0.5 * 0.89, 0.02);  // half-way up the attack, vol already falling
  EXPECT_NEAR(loudestIn(195 * ms, 200 * ms), 0.5, 0.02);
  EXPECT_NEAR(loudestIn(380 * ms, 385 * ms), 0.05, 0.02);
  EXPECT_LT(std::abs(int(fade.samples.back())), 100);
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

TEST(SynthRender, NoiseIsRepeatableAndFollowsItsRate) {
  const Rendered a = RenderText("noise 22050 200ms vol 0.5");
  EXPECT_EQ(a.samples, RenderText("noise 22050 200ms vol 0.5").samples);

  auto changes = [](const Rendered& r) {
    int n = 0;
    for (std::size_t i = 1; i < r.samples.size(); ++i) n += (r.samples[i] > 0) != (r.samples[i - 1] > 0);
    return n;
  };
  const int fast = changes(a);
  const int slow = changes(RenderText("noise 1000 200ms vol 0.5"));
  // A new level every sample flips sign about every other sample; at 1000 Hz
  // there are only 200 draws to flip at.
  EXPECT_GT(fast, 1500);
  EXPECT_LE(slow, 200);
  EXPECT_GT(slow, 50);
}

TEST(SynthWav, HeaderDescribesMono16BitPcm) {
  const std::vector<std::uint8_t> b = EncodeWav({0, 1, -2, 0x1234}, 22050);
  ASSERT_EQ(b.size(), 44u + 8u);
  auto u32 = [&](std::size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24; };
  auto u16 = [&](std::size_t at) { return b[at] | b[at + 1] << 8; };
  auto tag = [&](std::size_t at) { return std::string(b.begin() + long(at), b.begin() + long(at) + 4); };
  EXPECT_EQ(tag(0), "RIFF");
  EXPECT_EQ(u32(4), b.size() - 8);
  EXPECT_EQ(tag(8), "WAVE");
  EXPECT_EQ(tag(12), "fmt ");
  EXPECT_EQ(u32(16), 16u);
  EXPECT_EQ(u16(20), 1);       // PCM
  EXPECT_EQ(u16(22), 1);       // mono
  EXPECT_EQ(u32(24), 22050u);  // rate
  EXPECT_EQ(u32(28), 44100u);  // bytes per second
  EXPECT_EQ(u16(32), 2);       // bytes per frame
  EXPECT_EQ(u16(34), 16);      // bits
  EXPECT_EQ(tag(36), "data");
  EXPECT_EQ(u32(40), 8u);
  const std::uint8_t data[] = {0, 0, 1, 0, 0xFE, 0xFF, 0x34, 0x12};
  EXPECT_TRUE(std::equal(std::begin(data), std::end(data), b.begin() + 44));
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
  EXPECT_EQ(std::filesystem::file_size(dir_ / "OUT.WAV"), 44u + 2u * std::size_t(std::lround(0.16 * kSampleRate)));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "OUT.WAV.part"));
}

}  // namespace
}  // namespace synth
