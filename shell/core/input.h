#pragma once
// The tick's input: which of the ten keys are held, joystick 1, and the
// flags the games read.
#include <cstddef>
#include <cstdint>

namespace shell {

// In the order the poll reads them.
enum Key : unsigned { KeyUp, KeyRight, KeyDown, KeyLeft, KeySpace, KeyEscape, KeyF1, KeyZ, KeyX, KeyE, kKeyCount };

using KeySet = std::uint16_t;
constexpr KeySet KeyBit(Key key) { return KeySet(1u << key); }
constexpr bool Held(KeySet keys, Key key) { return (keys & KeyBit(key)) != 0; }

// Replay and option names of the keys, indexed by Key.
extern const char* const kKeyNames[kKeyCount];
// Returns kKeyCount for an unknown name.
Key KeyFromName(const char* name, std::size_t length);

struct InputState {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool fire = false;
  bool buttonA = false;
  bool buttonB = false;
};

struct JoystickRange {
  std::uint32_t xMin, xMax, yMin, yMax;
};

struct JoystickPosition {
  std::uint32_t x, y, buttons;
};

struct JoystickLimits {
  bool present = false;
  std::uint32_t left = 0, right = 0, up = 0, down = 0;
};

// The thirds of each axis, in unsigned arithmetic rounding down.
JoystickLimits CalibrateJoystick(const JoystickRange& range);

// Where the games' polls differ.
struct PollRules {
  bool hasUp;         // Lurigo has no up
  bool readsE;        // only the games with an editor
  bool button2Alone;  // joystick button 2 alone fires only in Dinkett
};

// What joystick 1 adds to this tick's flags.
void ReadJoystick(const JoystickLimits& limits, const JoystickPosition& position, const PollRules& rules,
                  InputState& input);

}  // namespace shell
