#pragma once
// Sound through SDL2's audio alone. SDL is loaded when the first cue plays,
// not at start: Debian's libSDL2 brings some forty libraries with it, which a
// game sitting at its title, or one with its sound off, never needs. A
// missing library or audio device is not an error: the game runs silent.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace shell::qt {

class SdlAudio {
 public:
  SdlAudio() = default;
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // The open device, 0 before the first cue or when there is none; the
  // tests watch its queue.
  SDL_AudioDeviceID device() const { return device_; }
  // One voice: the new sound replaces whatever is still sounding.
  void Play(const std::string& path);
  // Pauses the device once its queue has run dry, so a silent game costs no
  // audio wake-ups; Play starts it again.
  void PauseWhenIdle();

 private:
  void Open();
  const std::vector<Uint8>* Load(const std::string& path);

  bool tried_ = false;  // SDL and the device are looked for once
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  std::map<std::string, std::vector<Uint8>> converted_;  // by path, in the device's format
};

}  // namespace shell::qt
