/*
 * Gives the games sound and a joystick through SDL called directly. SdlAudio opens one output
 * device when it is built and plays WAV files on it, converted once and cached by path.
 * SdlJoystick polls the first joystick for two axes and two buttons. Both start their subsystem
 * through InitSubsystem and quit it in their destructors. A missing device leaves device_ at 0 or
 * joystick_ null, and Play, PauseWhenIdle, Caps and Position then return early.
 */
#include "shell/qt/sdl_devices.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>

namespace shell::qt {
namespace {

void InitSubsystem(Uint32 flags) {
  // SDL must not take over SIGINT/SIGTERM from the program.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  SDL_InitSubSystem(flags);
}

// Runs open with stderr sent to /dev/null: a machine without a sound card
// makes the audio libraries print several lines, and no sound is not an error.
template <typename Open>
auto Quietly(Open open) {
  fflush(stderr);
  int saved = ::dup(2);
  int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved >= 0 && null >= 0) ::dup2(null, 2);
  auto result = open();
  if (saved >= 0) {
    ::dup2(saved, 2);
    ::close(saved);
  }
  if (null >= 0) ::close(null);
  return result;
}

}  // namespace

SdlAudio::SdlAudio() {
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  // Frequency and channel count may differ from want, so spec_ receives the device's real format,
  // which Load converts every file to.
  device_ = Quietly([&] {
    InitSubsystem(SDL_INIT_AUDIO);
    return SDL_OpenAudioDevice(nullptr, 0, &want, &spec_,
                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  });
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const std::vector<Uint8>* SdlAudio::Load(const std::string& path) {
  if (auto it = converted_.find(path); it != converted_.end()) return &it->second;
  SDL_AudioSpec fileSpec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  // A missing or unreadable file is silent, and is tried again next time.
  if (!SDL_LoadWAV(path.c_str(), &fileSpec, &data, &length)) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, fileSpec.format, fileSpec.channels, fileSpec.freq, spec_.format, spec_.channels,
                        spec_.freq) < 0) {
    SDL_FreeWAV(data);
    return nullptr;
  }
  // ConvertAudio works in place in cvt.buf, which must hold len times len_mult bytes; the buffer
  // is cut back to len_cvt afterwards.
  std::vector<Uint8> buffer(std::size_t(length) * std::size_t(cvt.len_mult));
  std::copy(data, data + length, buffer.begin());
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = int(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
  buffer.resize(std::size_t(cvt.needed ? cvt.len_cvt : int(length)));
  return &converted_.emplace(path, std::move(buffer)).first->second;
}

void SdlAudio::Play(const std::string& path) {
  if (device_ == 0) return;
  const std::vector<Uint8>* sound = Load(path);
  if (!sound) return;
  // Clearing first keeps a single voice: a new cue cuts off whatever is still queued.
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, sound->data(), Uint32(sound->size()));
  SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::PauseWhenIdle() {
  if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING && SDL_GetQueuedAudioSize(device_) == 0)
    SDL_PauseAudioDevice(device_, 1);
}

SdlJoystick::SdlJoystick() {
  InitSubsystem(SDL_INIT_JOYSTICK);
  // Read by polling each tick; events would only pile up unread.
  SDL_JoystickEventState(SDL_IGNORE);
  // Only the first joystick found is used; with none, joystick_ stays null.
  if (SDL_NumJoysticks() > 0) joystick_ = SDL_JoystickOpen(0);
}

SdlJoystick::~SdlJoystick() {
  if (joystick_) SDL_JoystickClose(joystick_);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool SdlJoystick::Caps(JoystickRange& range) const {
  // Fewer than two axes cannot give both x and y.
  if (!joystick_ || SDL_JoystickNumAxes(joystick_) < 2) return false;
  range = {0, 65535, 0, 65535};
  return true;
}

bool SdlJoystick::Position(JoystickPosition& position) {
  if (!joystick_) return false;
  SDL_JoystickUpdate();
  if (!SDL_JoystickGetAttached(joystick_)) return false;
  // Axes run from -32768 to 32767; adding 32768 maps them onto the 0 to 65535 range Caps reports,
  // so -32768 becomes 0 and 0 becomes 32768.
  position.x = std::uint32_t(SDL_JoystickGetAxis(joystick_, 0) + 32768);
  position.y = std::uint32_t(SDL_JoystickGetAxis(joystick_, 1) + 32768);
  // Button 0 sets bit 1 and button 1 sets bit 2.
  position.buttons = (SDL_JoystickGetButton(joystick_, 0) ? 1u : 0u) | (SDL_JoystickGetButton(joystick_, 1) ? 2u : 0u);
  return true;
}

}  // namespace shell::qt
