#include "shell/web/web_platform.h"

#include <emscripten/emscripten.h>

// clang-format off
// The page's script keeps these on the module object it made.
EM_JS(void, PagePlayWave, (const char* path), { Module["playWave"](UTF8ToString(path)); });
EM_JS(void, PageEnableTimer, (), { Module["enableTimer"](); });
// clang-format on

namespace shell::web {

std::uint32_t AxisPosition(double axis) {
  // NaN and values past the ends (some pads overshoot) stay in range.
  if (!(axis > -1.0)) return 0;
  if (axis >= 1.0) return 65535;
  return std::uint32_t((axis + 1.0) * 32767.5 + 0.5);
}

void WebPlatform::SetGamepad(bool connected, double x, double y, unsigned buttons) {
  gamepadConnected_ = connected;
  gamepad_ = {AxisPosition(x), AxisPosition(y), buttons & 3u};
}

bool WebPlatform::JoystickCaps(JoystickRange& range) {
  // A browser shows a pad only after its first button press, so the page
  // cannot tell at start whether one is there: it calibrates for the
  // standard range always, and a tick without a pad reads nothing.
  if (!useGamepads_) return false;
  range = {0, 65535, 0, 65535};
  return true;
}

bool WebPlatform::JoystickPosition(shell::JoystickPosition& position) {
  if (!useGamepads_ || !gamepadConnected_) return false;
  position = gamepad_;
  return true;
}

void WebPlatform::PlayWave(const std::string& path) { PagePlayWave(path.c_str()); }

void WebPlatform::CloseMainWindow() {
  // As the window's close: the save is written now, the tick runs on, and
  // the page stops after it.
  closeRequested_ = true;
  if (program_) program_->Close();
}

void WebPlatform::EnableTimer() { PageEnableTimer(); }

void WebPlatform::Present() {
  if (!display_) return;
  const std::uint32_t* rgb = display_->pixels();
  for (int i = 0; i < kFramePixels; ++i) {
    const std::uint32_t p = rgb[i];
    // 0x00RRGGBB to the bytes R, G, B, 255 in memory.
    frame_[std::size_t(i)] = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
  }
}

}  // namespace shell::web
