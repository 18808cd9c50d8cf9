#include "shell/posix/evdev_joystick.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace shell::posix {
namespace {

// The kernel's bit sets come as arrays of longs, lowest bit first.
constexpr std::size_t kLongBits = 8 * sizeof(unsigned long);
template <std::size_t N>
using Words = std::array<unsigned long, (N + kLongBits - 1) / kLongBits>;

// What a device can report, and which of its keys are held now, each asked
// with the size of the caller's buffer.
unsigned long KeysItHas(std::size_t size) { return EVIOCGBIT(EV_KEY, size); }
unsigned long AxesItHas(std::size_t size) { return EVIOCGBIT(EV_ABS, size); }
unsigned long KeysHeld(std::size_t size) { return EVIOCGKEY(size); }

template <std::size_t N>
bool ReadBits(int fd, unsigned long (*request)(std::size_t), std::bitset<N>& bits) {
  Words<N> words{};
  if (::ioctl(fd, request(sizeof words), words.data()) < 0) return false;
  for (std::size_t i = 0; i < N; ++i) bits[i] = (words[i / kLongBits] >> (i % kLongBits)) & 1;
  return true;
}

bool AnyIn(const KeyBits& keys, int from, int to) {
  for (int code = from; code <= to; ++code)
    if (keys[std::size_t(code)]) return true;
  return false;
}

// event0, event1, ... in number order, so joystick 1 is the same at each start.
std::vector<int> EventDeviceNumbers(const std::string& folder) {
  std::vector<int> numbers;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return numbers;
  while (const dirent* entry = ::readdir(dir)) {
    const char* name = entry->d_name;
    if (std::strncmp(name, "event", 5) != 0 || name[5] < '0' || name[5] > '9') continue;
    char* end = nullptr;
    const long number = std::strtol(name + 5, &end, 10);
    if (*end == '\0' && number < 4096) numbers.push_back(int(number));
  }
  ::closedir(dir);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// An axis's reading as 0..65535; false once the device is gone.
bool ReadAxis(int fd, int axis, std::uint32_t& reading) {
  input_absinfo info{};
  if (::ioctl(fd, EVIOCGABS(axis), &info) < 0) return false;
  reading = AxisToRange(info.value, info.minimum, info.maximum);
  return true;
}

}  // namespace

bool LooksLikeJoystick(const KeyBits& keys, const AxisBits& axes) {
  if (!axes[ABS_X] || !axes[ABS_Y]) return false;
  return AnyIn(keys, BTN_JOYSTICK, BTN_DEAD) || AnyIn(keys, BTN_GAMEPAD, BTN_THUMBR);
}

ButtonCodes FirstTwoButtons(const KeyBits& keys) {
  ButtonCodes found;
  auto take = [&found, &keys](int from, int to) {
    for (int code = from; code < to && found.second < 0; ++code) {
      if (!keys[std::size_t(code)]) continue;
      (found.first < 0 ? found.first : found.second) = code;
    }
  };
  take(BTN_JOYSTICK, KEY_CNT);
  take(BTN_MISC, BTN_JOYSTICK);
  return found;
}

std::uint32_t AxisToRange(int value, int min, int max) {
  if (max <= min) return 32768;
  const long long clamped = std::clamp<long long>(value, min, max);
  return std::uint32_t((clamped - min) * 65535 / (static_cast<long long>(max) - min));
}

EvdevJoystick::EvdevJoystick(const std::string& folder) {
  for (const int number : EventDeviceNumbers(folder)) {
    const std::string path = folder + "/event" + std::to_string(number);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    KeyBits keys;
    AxisBits axes;
    if (ReadBits(fd, KeysItHas, keys) && ReadBits(fd, AxesItHas, axes) && LooksLikeJoystick(keys, axes)) {
      fd_ = fd;
      buttons_ = FirstTwoButtons(keys);
      return;
    }
    ::close(fd);
  }
}

EvdevJoystick::~EvdevJoystick() {
  if (fd_ >= 0) ::close(fd_);
}

bool EvdevJoystick::Caps(JoystickRange& range) const {
  if (fd_ < 0) return false;
  range = {0, 65535, 0, 65535};
  return true;
}

bool EvdevJoystick::Position(JoystickPosition& position) {
  if (fd_ < 0) return false;
  // The kernel keeps the latest state of every axis and key; nothing needs
  // reading from the event queue, which simply drops what nobody reads.
  KeyBits held;
  if (!ReadAxis(fd_, ABS_X, position.x) || !ReadAxis(fd_, ABS_Y, position.y) || !ReadBits(fd_, KeysHeld, held)) {
    ::close(fd_);  // unplugged: the games go on keyboard-only
    fd_ = -1;
    return false;
  }
  const auto down = [&held](int code) { return code >= 0 && held[std::size_t(code)]; };
  position.buttons = (down(buttons_.first) ? 1u : 0u) | (down(buttons_.second) ? 2u : 0u);
  return true;
}

}  // namespace shell::posix
