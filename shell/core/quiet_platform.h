#pragma once
// A platform that does nothing but hold the keys it is given: for driving a
// game from code (solvers, benchmarks, soaks) where no window, sound or
// joystick exists.
#include "shell/core/game.h"

namespace shell {

class QuietPlatform : public Platform {
 public:
  KeySet keys = 0;

  KeySet HeldKeys() override { return keys; }
  bool JoystickCaps(JoystickRange&) override { return false; }
  bool JoystickPosition(shell::JoystickPosition&) override { return false; }
  void PlayWave(const std::string&) override {}
  void CloseMainWindow() override {}
  void ShowEditor() override {}
  void EnableTimer() override {}
  void Present() override {}
};

}  // namespace shell
