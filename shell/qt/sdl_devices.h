#pragma once
// Sound and joystick 1 through SDL2 (no SDL video). A missing audio device
// or joystick is not an error: the games run silent or keyboard-only.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "shell/core/input.h"

namespace shell::qt {

class SdlAudio {
 public:
  SdlAudio();
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool available() const { return device_ != 0; }
  // The open device, 0 when there is none; the tests watch its queue.
  SDL_AudioDeviceID device() const { return device_; }
  // One voice: the new sound replaces whatever is still sounding.
  void Play(const std::string& path);
  // Pauses the device once its queue has run dry, so a silent game costs no
  // audio wake-ups; Play starts it again.
  void PauseWhenIdle();

 private:
  const std::vector<Uint8>* Load(const std::string& path);

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  std::map<std::string, std::vector<Uint8>> converted_;  // by path, in the device's format
};

class SdlJoystick {
 public:
  SdlJoystick();
  ~SdlJoystick();
  SdlJoystick(const SdlJoystick&) = delete;
  SdlJoystick& operator=(const SdlJoystick&) = delete;

  // Axes are reported as 0..65535, buttons 1 and 2 as bits 1 and 2.
  bool Caps(JoystickRange& range) const;
  bool Position(JoystickPosition& position);

 private:
  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace shell::qt
