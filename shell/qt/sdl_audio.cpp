#include "shell/qt/sdl_audio.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <iostream>
#include <type_traits>

namespace shell::qt {
namespace {

// The SDL functions the voice calls, taken from the library once loaded; the
// header gives their types, so a call through them is checked as a direct one.
// clang-format off
#define GAMES_SDL_FUNCTIONS(X) \
  X(SetHintWithPriority) X(InitSubSystem) X(QuitSubSystem) \
  X(OpenAudioDevice) X(CloseAudioDevice) X(PauseAudioDevice) X(GetAudioDeviceStatus) \
  X(RWFromFile) X(LoadWAV_RW) X(FreeWAV) X(BuildAudioCVT) X(ConvertAudio) \
  X(ClearQueuedAudio) X(QueueAudio) X(GetQueuedAudioSize)
// clang-format on

struct SdlFunctions {
#define GAMES_SDL_SLOT(name) decltype(&SDL_##name) name = nullptr;
  GAMES_SDL_FUNCTIONS(GAMES_SDL_SLOT)
#undef GAMES_SDL_SLOT
};

// SDL2's name is the same on every Linux; null when it is not installed.
const SdlFunctions* Sdl() {
  static const SdlFunctions* const loaded = []() -> const SdlFunctions* {
    void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      std::cerr << program_invocation_short_name << ": no sound: " << ::dlerror() << "\n";
      return nullptr;
    }
    static SdlFunctions functions;
    bool complete = true;
    const auto find = [library, &complete](auto& slot, const char* name) {
      void* symbol = ::dlsym(library, name);
      complete = complete && symbol != nullptr;
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(symbol);
    };
#define GAMES_SDL_FIND(name) find(functions.name, "SDL_" #name);
    GAMES_SDL_FUNCTIONS(GAMES_SDL_FIND)
#undef GAMES_SDL_FIND
    if (!complete)
      std::cerr << program_invocation_short_name << ": no sound: this SDL2 lacks functions the game uses\n";
    return complete ? &functions : nullptr;
  }();
  return loaded;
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

void SdlAudio::Open() {
  tried_ = true;
  const SdlFunctions* sdl = Sdl();
  if (!sdl) return;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  device_ = Quietly([&] {
    // SDL must not take over SIGINT/SIGTERM from the program.
    sdl->SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    sdl->InitSubSystem(SDL_INIT_AUDIO);
    return sdl->OpenAudioDevice(nullptr, 0, &want, &spec_,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  });
}

SdlAudio::~SdlAudio() {
  if (!tried_ || !Sdl()) return;
  if (device_ != 0) Sdl()->CloseAudioDevice(device_);
  Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
}

const std::vector<Uint8>* SdlAudio::Load(const std::string& path) {
  if (auto it = converted_.find(path); it != converted_.end()) return &it->second;
  const SdlFunctions& sdl = *Sdl();
  SDL_AudioSpec fileSpec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  // A missing or unreadable file is silent, and is tried again next time.
  if (!sdl.LoadWAV_RW(sdl.RWFromFile(path.c_str(), "rb"), 1, &fileSpec, &data, &length)) return nullptr;
  SDL_AudioCVT cvt;
  if (sdl.BuildAudioCVT(&cvt, fileSpec.format, fileSpec.channels, fileSpec.freq, spec_.format, spec_.channels,
                        spec_.freq) < 0) {
    sdl.FreeWAV(data);
    return nullptr;
  }
  std::vector<Uint8> buffer(std::size_t(length) * std::size_t(cvt.len_mult));
  std::copy(data, data + length, buffer.begin());
  sdl.FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = int(length);
  if (cvt.needed && sdl.ConvertAudio(&cvt) < 0) return nullptr;
  buffer.resize(std::size_t(cvt.needed ? cvt.len_cvt : int(length)));
  return &converted_.emplace(path, std::move(buffer)).first->second;
}

void SdlAudio::Play(const std::string& path) {
  if (!tried_) Open();
  if (device_ == 0) return;
  const std::vector<Uint8>* sound = Load(path);
  if (!sound) return;
  const SdlFunctions& sdl = *Sdl();
  sdl.ClearQueuedAudio(device_);
  sdl.QueueAudio(device_, sound->data(), Uint32(sound->size()));
  sdl.PauseAudioDevice(device_, 0);
}

void SdlAudio::PauseWhenIdle() {
  if (device_ == 0) return;
  const SdlFunctions& sdl = *Sdl();
  if (sdl.GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING && sdl.GetQueuedAudioSize(device_) == 0)
    sdl.PauseAudioDevice(device_, 1);
}

}  // namespace shell::qt
