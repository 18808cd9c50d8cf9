/*
 * Parses a text description of a sound into timed segments, one line at a time. SplitWords cuts
 * each line into words, dropping any '#' comment, and a LineReader hands them out in order,
 * turning durations, levels and pitches into numbers and throwing DescriptionError with the line's
 * number at the first bad word. A "rest" line moves the time cursor on; any other line gives a
 * wave, a pitch or slide, a duration and options read by ParseOptions, and starts at the cursor,
 * or with "with" at the previous sound's start.
 */
#include "description.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>

namespace synth {
namespace {

// Pitch limits in Hz for both the start and the slide target; the upper one depends on whether the
// wave is noise.
constexpr double kLowestPitch = 20;
constexpr double kHighestTone = 10000;   // well below half the output rate
constexpr double kHighestNoise = 20000;  // the filter's cut-off, below half the output rate

// No '\n' here, since ParseDescription has already cut lines at it; '\r' counts so lines ending in
// CRLF read the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Words of one line, comment removed, with "->" always a word of its own
// so "880->1320" and "880 -> 1320" read the same.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    // '#' ends the line only where a word would start, so "440#x" stays one word.
    if (i >= line.size() || line[i] == '#') break;
    std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    std::string_view word = line.substr(start, i - start);
    // Each "->" inside a word splits it: "a->->b" gives a, ->, -> and b.
    for (std::size_t arrow; (arrow = word.find("->")) != std::string_view::npos;) {
      if (arrow > 0) words.emplace_back(word.substr(0, arrow));
      words.emplace_back("->");
      word.remove_prefix(arrow + 2);
    }
    if (!word.empty()) words.emplace_back(word);
  }
  return words;
}

// The whole text must be the number: "12x" fails because ptr stops short, and "inf" or "nan" fail
// the finite check.
bool ToNumber(std::string_view text, double& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Reads one line's words in order and turns bad ones into errors that say
// what was expected.
class LineReader {
 public:
  LineReader(int line, std::vector<std::string> words) : line_(line), words_(std::move(words)) {}

  bool AtEnd() const { return next_ >= words_.size(); }
  bool NextIs(std::string_view word) const { return !AtEnd() && words_[next_] == word; }

  // what names the expected thing for the message. The reference points into words_, so it lasts
  // as long as the reader.
  const std::string& Take(const std::string& what) {
    if (AtEnd()) Fail("expected " + what + " at the end of the line");
    return words_[next_++];
  }

  [[noreturn]] void Fail(const std::string& message) const { throw DescriptionError(line_, message); }

  double Number(const std::string& what, double low, double high) {
    const std::string& word = Take(what);
    double value;
    if (!ToNumber(word, value)) Fail("expected " + what + ", found '" + word + "'");
    CheckRange(word, value, low, high);
    return value;
  }

  // "60ms" or "0.25s".
  double Duration(const std::string& what, bool allowZero) {
    const std::string& word = Take(what);
    std::string lower = Lower(word);
    double scale = 1;
    std::string_view digits = lower;
    // ms is tested before s because "60ms" also ends in s. The suffix check runs on the lowered
    // word, so "60MS" reads as 0.06, while messages quote the word as written.
    if (lower.ends_with("ms")) {
      scale = 0.001;
      digits.remove_suffix(2);
    } else if (lower.ends_with("s")) {
      digits.remove_suffix(1);
    } else {
      Fail("expected " + what + " such as 60ms or 0.2s, found '" + word + "'");
    }
    double value;
    if (!ToNumber(digits, value)) Fail("expected " + what + " such as 60ms or 0.2s, found '" + word + "'");
    value *= scale;
    // Zero is allowed only where the caller asks, as for attack and release; the upper bound is
    // kMaxSeconds.
    if (value < 0 || (value == 0 && !allowZero) || value > kMaxSeconds) {
      Fail(what + " '" + word + "' is out of range (" + (allowZero ? "0" : "above 0") + " to " + Format(kMaxSeconds) +
           "s)");
    }
    return value;
  }

  // "0.4" or "40%".
  double Level(const std::string& what, double low, double high) {
    const std::string& word = Take(what);
    std::string_view digits = word;
    double scale = 1;
    // A percentage becomes a fraction before the range check: "40%" gives 0.4, and "150%" fails
    // against 0 to 1.
    if (digits.ends_with('%')) {
      digits.remove_suffix(1);
      scale = 0.01;
    }
    double value;
    if (!ToNumber(digits, value)) Fail("expected " + what + " such as 0.5 or 50%, found '" + word + "'");
    value *= scale;
    CheckRange(word, value, low, high);
    return value;
  }

  // Hz ("440", "440hz") or, where notes make sense, a note name ("A4", "C#5", "Eb3").
  double Pitch(const std::string& what, double low, double high, bool notes = true) {
    const std::string& word = Take(what);
    double value;
    std::string lower = Lower(word);
    std::string_view digits = lower;
    if (digits.ends_with("hz")) digits.remove_suffix(2);
    // Hz is tried first; then, if notes are allowed, a note name read from the word as written. A
    // bare "hz" leaves no digits and fails.
    if (!ToNumber(digits, value) && !(notes && NoteToHz(word, value))) {
      Fail("expected " + what + (notes ? " in Hz or as a note such as A4" : " in Hz") + ", found '" + word + "'");
    }
    CheckRange(word, value, low, high);
    return value;
  }

 private:
  void CheckRange(const std::string& word, double value, double low, double high) const {
    if (value < low || value > high) {
      Fail("'" + word + "' is out of range (" + Format(low) + " to " + Format(high) + ")");
    }
  }

  // to_string gives six decimals, trimmed here: "0.950000" becomes "0.95", "12.000000" becomes
  // "12", and 0 becomes "0".
  static std::string Format(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.ends_with('.')) s.pop_back();
    return s;
  }

  static bool NoteToHz(std::string_view word, double& hz) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (word.size() < 2) return false;
    char letter = char(std::toupper(static_cast<unsigned char>(word[0])));
    if (letter < 'A' || letter > 'G') return false;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (word[i] == '#') {
      ++semitone;
      ++i;
    } else if (word[i] == 'b') {
      --semitone;
      ++i;
    }
    // Exactly one octave digit must end the word, so octaves run 0 to 9, and "C#" or "EB3" fail;
    // only a lowercase 'b' is a flat.
    if (i + 1 != word.size() || word[i] < '0' || word[i] > '9') return false;
    int octave = word[i] - '0';
    // A4 is 69 here: 12 * 5 + 9 = 69 gives 440 Hz; C4 gives 60 and 440 * 2^(-9/12), about 261.63
    // Hz. "Cb4" gives 59, the same as B3.
    int midi = 12 * (octave + 1) + semitone;
    hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
  }

  int line_;
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

// Exact, case-sensitive names; on no match wave is left as it was and the caller fails.
bool ParseWave(const std::string& word, Wave& wave) {
  static const std::pair<const char*, Wave> kWaves[] = {
      {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
      {"sine", Wave::Sine},     {"noise", Wave::Noise},
  };
  for (const auto& [name, value] : kWaves) {
    if (word == name) {
      wave = value;
      return true;
    }
  }
  return false;
}

void ParseOptions(LineReader& in, Segment& seg) {
  // Options may come in any order, each at most once per line.
  std::set<std::string> seen;
  while (!in.AtEnd()) {
    const std::string option = in.Take("an option");
    if (!seen.insert(option).second) in.Fail("'" + option + "' is given twice");
    if (option == "vol") {
      seg.volFrom = seg.volTo = in.Level("a volume", 0, 1);
      if (in.NextIs("->")) {
        in.Take("->");
        seg.volTo = in.Level("a volume", 0, 1);
      }
    } else if (option == "attack") {
      seg.attack = in.Duration("an attack time", true);
    } else if (option == "release") {
      seg.release = in.Duration("a release time", true);
    } else if (option == "duty") {
      if (seg.wave != Wave::Square) in.Fail("'duty' applies to square waves only");
      seg.dutyFrom = seg.dutyTo = in.Level("a duty cycle", 0.01, 0.99);
      if (in.NextIs("->")) {
        in.Take("->");
        seg.dutyTo = in.Level("a duty cycle", 0.01, 0.99);
      }
    } else if (option == "vibrato") {
      seg.vibratoSemitones = in.Number("a vibrato depth in semitones", 0, 12);
      seg.vibratoRate = in.Pitch("a vibrato rate", 0.1, 100, false);
    } else if (option == "arp") {
      // A comma list with no spaces, each item -48 to 48 semitones; an empty item, as in "0,,7" or
      // after a trailing comma, fails ToNumber. The step time that follows must be above 0.
      const std::string list = in.Take("arpeggio offsets such as 0,4,7");
      std::size_t start = 0;
      while (true) {
        std::size_t comma = list.find(',', start);
        std::string_view item =
            std::string_view(list).substr(start, comma == std::string::npos ? comma : comma - start);
        double offset;
        if (!ToNumber(item, offset) || offset < -48 || offset > 48) {
          in.Fail("expected arpeggio offsets in semitones (-48 to 48) such as 0,4,7, found '" + list + "'");
        }
        seg.arp.push_back(offset);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      seg.arpStep = in.Duration("an arpeggio step time", false);
    } else if (option == "curve") {
      seg.curve = in.Number("a slide curve", 0.1, 10);
    } else if (option == "res") {
      if (seg.wave != Wave::Noise) in.Fail("'res' applies to noise only");
      seg.resonance = in.Number("a resonance", 0, 0.95);
    } else {
      in.Fail("unknown option '" + option + "' (expected vol, attack, release, duty, vibrato, arp, curve or res)");
    }
  }
  // Runs even when no option is given. The 1e-9 slack absorbs rounding: a 0.1s attack plus a 0.2s
  // release sums to 0.30000000000000004, which must still fit a 0.3s sound.
  if (seg.attack + seg.release > seg.seconds + 1e-9) in.Fail("attack and release together are longer than the sound");
}

}  // namespace

// Lines are numbered from 1 counting blank and comment lines. Timing traced: "square A4 0.2s"
// starts at 0 and moves the cursor to 0.2; "with sine 880 0.5s" also starts at 0 and moves it to
// 0.5; "rest 0.1s" makes it 0.6, where the next sound starts.
Description ParseDescription(std::string_view text) {
  Description out;
  double cursor = 0;     // where the next line starts
  double lastStart = 0;  // start of the last sound line, for "with"
  bool lastWasSound = false;
  int number = 0;
  while (!text.empty()) {
    ++number;
    std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // A last line without '\n' is taken whole.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);

    std::vector<std::string> words = SplitWords(line);
    if (words.empty()) continue;
    LineReader in(number, std::move(words));

    bool with = false;
    if (in.NextIs("with")) {
      in.Take("with");
      with = true;
      // A rest clears lastWasSound, and so does the start of the text, so "with" can only join a
      // sound line; several "with" lines in a row all share one start.
      if (!lastWasSound) in.Fail("'with' must follow a sound line");
    }
    const std::string first = in.Take("a wave");
    if (first == "rest") {
      if (with) in.Fail("'with' cannot start a rest");
      cursor += in.Duration("a rest length", false);
      if (!in.AtEnd()) in.Fail("unexpected '" + in.Take("") + "' after the rest length");
      lastWasSound = false;
    } else {
      Segment seg;
      seg.line = number;
      if (!ParseWave(first, seg.wave)) {
        in.Fail("unknown wave '" + first + "' (expected square, triangle, saw, sine, noise or rest)");
      }
      const double high = seg.wave == Wave::Noise ? kHighestNoise : kHighestTone;
      seg.freqFrom = seg.freqTo = in.Pitch("a pitch", kLowestPitch, high);
      if (in.NextIs("->")) {
        in.Take("->");
        seg.freqTo = in.Pitch("a pitch to slide to", kLowestPitch, high);
      }
      seg.seconds = in.Duration("a duration", false);
      ParseOptions(in, seg);
      seg.startSeconds = with ? lastStart : cursor;
      lastStart = seg.startSeconds;
      // The cursor only moves forward, so a short "with" sound inside a longer one does not pull
      // it back.
      cursor = std::max(cursor, seg.startSeconds + seg.seconds);
      out.segments.push_back(std::move(seg));
      lastWasSound = true;
    }
    // Checked after every line, rests included, so the error names the line that went past the
    // limit.
    if (cursor > kMaxSeconds) in.Fail("the sound is longer than " + std::to_string(int(kMaxSeconds)) + "s");
  }
  out.seconds = cursor;
  if (out.segments.empty()) throw DescriptionError(0, "the description has no sound line");
  return out;
}

}  // namespace synth
