#pragma once
// A sound described as text: a run of tones, noises and rests, one per line.
//
//   # a blip, a pause, then a rising tone over a burst of hiss
//   square E6 40ms duty 25% release 20ms
//   rest 10ms
//   square B6 -> E7 60ms vol 0.5 -> 0.2 vibrato 0.3 12
//   with noise 4000 30ms vol 0.2      # starts together with the line above
//
// A sound line is: [with] WAVE PITCH [-> PITCH] DURATION [OPTION...]
//   WAVE      square, triangle, saw, sine or noise
//   PITCH     Hz ("440", "440hz") or a note ("A4", "C#5", "Eb3"); for noise,
//             its brightness: the cut-off of the low-pass it is heard through
//   DURATION  "60ms" or "0.25s"
// Options:
//   vol L [-> L]          level over the segment, 0..1 or a percentage: the
//                         wave's highest swing (the tool then sets the whole
//                         sound to the games' common loudness)
//   attack D, release D   smooth fade in at the start, fade out at the end
//   duty P [-> P]         square only: share of the period spent high
//   vibrato SEMI RATE     pitch wobble of +-SEMI semitones at RATE Hz
//   arp A,B,... STEP      cycle the pitch through these semitone offsets
//   curve K               bends the slides of pitch, level and duty: below 1
//                         they move fast at first, above 1 slowly at first
//   res R                 noise only: resonance of its filter, 0..0.95, a
//                         whistle at the cut-off that grows with R
// Words are lower case. "rest DURATION" is silence. "with" starts a line at the same time as the
// line before it instead of after it, so layers mix. '#' at the start of a
// word begins a comment, so "C#5" stays a note.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

struct Segment {
  Wave wave = Wave::Square;
  double startSeconds = 0;
  double seconds = 0;
  double freqFrom = 440, freqTo = 440;  // slides are even in pitch
  double volFrom = 0.5, volTo = 0.5;
  double attack = 0, release = 0;
  double dutyFrom = 0.5, dutyTo = 0.5;
  double vibratoSemitones = 0, vibratoRate = 0;
  std::vector<double> arp;  // semitone offsets; empty means none
  double arpStep = 0;
  double curve = 1;  // slides follow progress^curve
  double resonance = 0;
  int line = 0;
};

struct Description {
  std::vector<Segment> segments;  // in the order written
  double seconds = 0;             // total length, rests included
};

// A fault in the text, with the 1-based line it is on.
class DescriptionError : public std::runtime_error {
 public:
  DescriptionError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Longest sound the tool will make; the games' sounds are all far shorter.
constexpr double kMaxSeconds = 10.0;

Description ParseDescription(std::string_view text);

}  // namespace synth
