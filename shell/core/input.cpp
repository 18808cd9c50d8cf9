/*
 * Maps key names to Key values and turns joystick 1 into flags: CalibrateJoystick cuts each axis
 * into thirds, and ReadJoystick only ever sets flags, adding to what the caller holds.
 */
#include "input.h"

#include <cstring>

namespace shell {

const char* const kKeyNames[kKeyCount] = {"up", "right", "down", "left", "space", "esc", "f1", "z", "x", "e"};

Key KeyFromName(const char* name, std::size_t length) {
  // Lengths are compared first, so a prefix such as "u" matches nothing, and name need not end
  // with a null: "esc" with length 3 gives KeyEscape.
  for (unsigned k = 0; k < kKeyCount; ++k) {
    if (std::strlen(kKeyNames[k]) == length && std::strncmp(kKeyNames[k], name, length) == 0) return Key(k);
  }
  return kKeyCount;
}

JoystickLimits CalibrateJoystick(const JoystickRange& range) {
  JoystickLimits limits;
  limits.present = true;
  // With xMin 0 and xMax 65535 the third is 21845, so left is 21845 and right 43690.
  const std::uint32_t xThird = (range.xMax - range.xMin) / 3;
  const std::uint32_t yThird = (range.yMax - range.yMin) / 3;
  limits.left = range.xMin + xThird;
  limits.right = range.xMax - xThird;
  limits.up = range.yMin + yThird;
  limits.down = range.yMax - yThird;
  return limits;
}

void ReadJoystick(const JoystickLimits& limits, const JoystickPosition& position, const PollRules& rules,
                  InputState& input) {
  if (position.x < limits.left) input.left = true;
  if (position.x > limits.right) input.right = true;
  if (position.y < limits.up && rules.hasUp) input.up = true;
  if (position.y > limits.down) input.down = true;
  // Only a button alone counts; both together give nothing.
  if (position.buttons == 1) {
    input.buttonA = true;
    input.fire = true;
  } else if (position.buttons == 2 && rules.button2Alone) {
    input.buttonB = true;
    input.fire = true;
  }
}

}  // namespace shell
