#pragma once
// The page's platform: the keys and gamepad the page's script hands over
// before each tick, cues and the tick clock passed back to the script, and
// the display turned into canvas pixels at each Present.
#include <array>
#include <cstdint>

#include "shell/core/game.h"
#include "shell/core/program.h"
#include "shell/core/surface.h"

namespace shell::web {

constexpr int kFramePixels = kScreenSize * kScreenSize;

class WebPlatform final : public Platform {
 public:
  // The display Present copies from, and the program Escape closes.
  void Attach(const Surface& display, GameProgram& program) {
    display_ = &display;
    program_ = &program;
  }
  // Scripted runs read no gamepad, as the headless runner reads no joystick.
  void UseGamepads(bool on) { useGamepads_ = on; }
  void SetHeldKeys(KeySet keys) { keys_ = keys; }
  // The first gamepad's stick (axes from -1 to 1) and its first two buttons
  // as bits 1 and 2; connected false when the page sees none.
  void SetGamepad(bool connected, double x, double y, unsigned buttons);

  bool closeRequested() const { return closeRequested_; }
  // 160x160 pixels as canvas bytes: red, green, blue, alpha.
  const std::uint8_t* frame() const { return reinterpret_cast<const std::uint8_t*>(frame_.data()); }

  KeySet HeldKeys() override { return keys_; }
  bool JoystickCaps(JoystickRange& range) override;
  bool JoystickPosition(shell::JoystickPosition& position) override;
  void PlayWave(const std::string& path) override;
  void CloseMainWindow() override;
  void ShowEditor() override {}  // the editors stay on the desktop
  void EnableTimer() override;
  void Present() override;

 private:
  const Surface* display_ = nullptr;
  GameProgram* program_ = nullptr;
  KeySet keys_ = 0;
  bool useGamepads_ = false;
  bool gamepadConnected_ = false;
  shell::JoystickPosition gamepad_{};
  bool closeRequested_ = false;
  std::array<std::uint32_t, kFramePixels> frame_{};
};

// An axis from -1 to 1 as a joystick position from 0 to 65535, the range
// JoystickCaps reports, so the rules' thirds fall at -1/3 and 1/3.
std::uint32_t AxisPosition(double axis);

}  // namespace shell::web
