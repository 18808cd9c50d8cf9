// Joystick 1 from the kernel's event devices: which devices count as a
// joystick, which buttons are 1 and 2, how a reading becomes 0..65535, and
// that a machine without one is keyboard-only.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "shell/posix/evdev_joystick.h"

namespace shell::posix {
namespace {

// A device's capability bits with the given codes set.
template <class Bits>
Bits With(std::initializer_list<int> codes) {
  // Each listed code's bit is set on a default-constructed set, and the set is returned for use as
  // a table cell.
  Bits bits;
  for (int code : codes) bits.set(std::size_t(code));
  return bits;
}
// Function pointers to the two instantiations, so the tables below can read Keys({...}) and
// Axes({...}).
constexpr auto Keys = With<KeyBits>;
constexpr auto Axes = With<AxisBits>;

// A stick needs both joystick axes and joystick or gamepad buttons. The touchpad and tablet have X
// and Y but only pointer buttons, and the pad with a hat lacks X and Y.
TEST(EvdevJoystick, OnlyAStickWithJoystickOrGamepadButtonsCounts) {
  struct Case {
    const char* device;
    KeyBits keys;
    AxisBits axes;
    bool joystick;
  } cases[] = {
      {"gamepad", Keys({BTN_SOUTH, BTN_EAST, BTN_START}), Axes({ABS_X, ABS_Y, ABS_RX, ABS_RY, ABS_HAT0X}), true},
      {"flight stick", Keys({BTN_TRIGGER, BTN_THUMB}), Axes({ABS_X, ABS_Y, ABS_THROTTLE}), true},
      {"touchpad", Keys({BTN_LEFT, BTN_TOUCH, BTN_TOOL_FINGER}), Axes({ABS_X, ABS_Y, ABS_PRESSURE}), false},
      {"tablet", Keys({BTN_TOOL_PEN, BTN_STYLUS, BTN_TOUCH}), Axes({ABS_X, ABS_Y, ABS_PRESSURE}), false},
      {"accelerometer", Keys({}), Axes({ABS_X, ABS_Y, ABS_Z}), false},
      {"pad with a hat only", Keys({BTN_SOUTH, BTN_EAST}), Axes({ABS_HAT0X, ABS_HAT0Y}), false},
      {"keyboard", Keys({KEY_A, KEY_Z, KEY_SPACE}), Axes({}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    EXPECT_EQ(LooksLikeJoystick(c.keys, c.axes), c.joystick);
  }
}

// Order in the key set does not matter. Joystick and gamepad buttons are taken in code order, so
// SOUTH comes before EAST and TRIGGER before THUMB; BTN_0 and similar only fill in after them, and
// -1 marks a missing button.
TEST(EvdevJoystick, ButtonsOneAndTwoAreTheFirstJoystickButtonsThenTheOthers) {
  struct Case {
    const char* device;
    KeyBits keys;
    int first, second;
  } cases[] = {
      {"gamepad", Keys({BTN_START, BTN_EAST, BTN_SOUTH}), BTN_SOUTH, BTN_EAST},
      {"flight stick", Keys({BTN_TOP, BTN_THUMB, BTN_TRIGGER}), BTN_TRIGGER, BTN_THUMB},
      {"numbered buttons after joystick ones", Keys({BTN_0, BTN_1, BTN_TRIGGER}), BTN_TRIGGER, BTN_0},
      {"one button", Keys({BTN_SOUTH}), BTN_SOUTH, -1},
      {"no buttons", Keys({}), -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    const ButtonCodes codes = FirstTwoButtons(c.keys);
    EXPECT_EQ(codes.first, c.first);
    EXPECT_EQ(codes.second, c.second);
  }
}

// A reading is scaled over the axis limits, so 128 in 0..255 gives 128*65535/255 = 32896 and 0 in
// -32768..32767 gives 32768.
TEST(EvdevJoystick, AReadingSpansTheAxisLimitsAsZeroTo65535) {
  struct Case {
    int value, min, max;
    std::uint32_t expected;
  } cases[] = {
      {-32768, -32768, 32767, 0}, {32767, -32768, 32767, 65535},
      {0, -32768, 32767, 32768},  {0, 0, 255, 0},
      {255, 0, 255, 65535},       {128, 0, 255, 32896},
      {-40000, -32768, 32767, 0}, {300, 0, 255, 65535},  // past the limits: clamped
      {5, 7, 7, 32768},                                  // no range: centred
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " in " << c.min << ".." << c.max);
    EXPECT_EQ(AxisToRange(c.value, c.min, c.max), c.expected);
  }
}

TEST(EvdevJoystick, NoDeviceMeansKeyboardOnly) {
  namespace fs = std::filesystem;
  // The process id in the name keeps concurrent test runs from sharing a folder.
  const fs::path folder = fs::temp_directory_path() / ("evdev-test-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // A plain file and a folder named like event nodes must both be passed over as no device.
  std::ofstream(folder / "event0") << "not a device";  // a plain file answers no device question
  fs::create_directories(folder / "event1");
  // Both a folder holding no device and a folder that does not exist must leave the joystick
  // unfound.
  for (const fs::path& where : {folder, folder / "missing"}) {
    SCOPED_TRACE(where.string());
    EvdevJoystick joystick(where.string());
    JoystickRange range{};
    JoystickPosition position{};
    EXPECT_FALSE(joystick.found());
    EXPECT_FALSE(joystick.Caps(range));
    EXPECT_FALSE(joystick.Position(position));
  }
  // Removes the plain file and the sub-folder made above.
  fs::remove_all(folder);
}

}  // namespace
}  // namespace shell::posix
