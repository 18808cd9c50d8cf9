#pragma once
// Joystick 1 read straight from the kernel's input event devices, so a game
// needs no joystick library loaded to find one. Joystick 1 is the first
// /dev/input/event* (in number order) with a stick and joystick or gamepad
// buttons; none, or one that cannot be opened, is not an error: the games
// are keyboard-only then. Linux only.
#include <linux/input.h>

#include <bitset>
#include <string>

#include "shell/core/input.h"

namespace shell::posix {

using KeyBits = std::bitset<KEY_CNT>;
using AxisBits = std::bitset<ABS_CNT>;

// A stick (X and Y) and at least one joystick or gamepad button: not a
// touchpad, a tablet or an accelerometer, which have the axes too.
bool LooksLikeJoystick(const KeyBits& keys, const AxisBits& axes);

// The key codes of buttons 1 and 2, -1 where the device has fewer: the
// joystick and gamepad buttons in code order, then the miscellaneous ones.
struct ButtonCodes {
  int first = -1, second = -1;
};
ButtonCodes FirstTwoButtons(const KeyBits& keys);

// A reading between the axis's reported limits as 0..65535, clamped.
std::uint32_t AxisToRange(int value, int min, int max);

class EvdevJoystick {
 public:
  explicit EvdevJoystick(const std::string& folder = "/dev/input");
  ~EvdevJoystick();
  EvdevJoystick(const EvdevJoystick&) = delete;
  EvdevJoystick& operator=(const EvdevJoystick&) = delete;

  bool found() const { return fd_ >= 0; }
  // Axes are reported as 0..65535, buttons 1 and 2 as bits 1 and 2.
  bool Caps(JoystickRange& range) const;
  // False once the joystick is unplugged.
  bool Position(JoystickPosition& position);

 private:
  int fd_ = -1;
  ButtonCodes buttons_;
};

}  // namespace shell::posix
