// A long play of each game with random held keys, random start levels and
// (Vormel, Dinkett) test plays of random floor sets, to shake out crashes,
// sanitizer reports and hangs that short tests miss. Built and run by
// tools/soak under ASan and UBSan:
//   soak <vormel|dinkett|lurigo|all> <ticks per game> [seed]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/profile.h"
#include "shell/core/game_rig.h"
#include "vormel/core/profile.h"
#include "vormel/core/vormel_game.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFloorBytes = 240;
constexpr int kHangSeconds = 10;  // no tick may take this long
constexpr long long kProgressTicks = 1000000;

std::atomic<long long> ticksDone{0};
std::atomic<bool> soaking{true};

// Stops the run when a tick never returns: a hang is a finding too.
void Watchdog() {
  long long seen = -1;
  auto since = Clock::now();
  while (soaking) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long long now = ticksDone;
    if (now != seen) {
      seen = now;
      since = Clock::now();
    } else if (Clock::now() - since > std::chrono::seconds(kHangSeconds)) {
      std::fprintf(stderr, "soak: hang, no tick finished for %d s after tick %lld\n", kHangSeconds, now);
      std::abort();
    }
  }
}

class SoakPlatform : public shell::QuietPlatform {
 public:
  void PlayWave(const std::string&) override { ++cues; }
  long cues = 0;
};

struct GameChoice {
  const char* name;
  int levels;  // the 1-based start levels SetStartLevel is given, 1 to levels
  int floors;  // the editor's floors; 0 when the game has no editor
  int paletteCodes;
};

// Mostly keys that play; now and then Escape or F1, as a restless player.
shell::KeySet RandomKeys(std::mt19937& rng) {
  static const shell::Key playing[] = {shell::KeyUp,    shell::KeyRight, shell::KeyDown, shell::KeyLeft,
                                       shell::KeySpace, shell::KeyZ,     shell::KeyX};
  shell::KeySet keys = 0;
  const int count = int(rng() % 4);
  for (int i = 0; i < count; ++i) keys |= shell::KeyBit(playing[rng() % std::size(playing)]);
  if (rng() % 400 == 0) keys |= shell::KeyBit(shell::KeyF1);
  if (rng() % 400 == 0) keys |= shell::KeyBit(shell::KeyEscape);
  if (rng() % 400 == 0) keys |= shell::KeyBit(shell::KeyE);
  return keys;
}

// Half the sets are any bytes at all (as a level file may hold); the rest
// are mostly empty floors of palette codes, which a player can move in.
void RandomFloorSet(std::mt19937& rng, std::vector<std::uint8_t>& set, int paletteCodes) {
  const bool anyBytes = rng() % 2 == 0;
  for (std::uint8_t& cell : set) {
    if (anyBytes)
      cell = std::uint8_t(rng());
    else
      cell = rng() % 3 == 0 ? std::uint8_t(rng() % unsigned(paletteCodes)) : std::uint8_t(0);
  }
}

template <typename GameType>
void Soak(const shell::GameProfile& profile, const GameChoice& choice, long long ticks, std::uint32_t seed) {
  std::mt19937 rng(seed);
  auto rig = std::make_unique<shell::GameRig<GameType, SoakPlatform>>(
      profile, shell::RigStart().WithSeed(seed).WithProgramPath("/nowhere/soak"));
  GameType& game = rig->game;
  shell::GameProgram& program = rig->program;
  SoakPlatform& platform = rig->platform;
  std::vector<std::uint8_t> floors(std::size_t(choice.floors > 0 ? choice.floors : 1) * kFloorBytes, 0);
  if constexpr (requires { game.SetEditorFloors(floors.data()); }) game.SetEditorFloors(floors.data());

  long long levelStarts = 0, testPlays = 0;
  const auto start = Clock::now();
  for (long long done = 0; done < ticks;) {
    // Every so often, a new start level from the title, or a test play.
    const auto what = rng() % 100;
    if (what < 3) {
      game.SetStartLevel(1 + int(rng() % unsigned(choice.levels)));
      program.Reset();
      ++levelStarts;
    } else if (what < 6 && choice.floors > 0) {
      if constexpr (requires { game.StartTestPlay(0); }) {
        RandomFloorSet(rng, floors, choice.paletteCodes);
        game.StartTestPlay(int(rng() % unsigned(choice.floors)));
        ++testPlays;
      }
    } else if (what < 7) {
      program.Suicide();
    }
    platform.keys = RandomKeys(rng);
    const long long run = std::min<long long>(1 + rng() % 40, ticks - done);
    for (long long t = 0; t < run; ++t) {
      program.Tick();
      ++ticksDone;
    }
    done += run;
    // A line per million ticks, so a run cut short still tells how far it got.
    if (done / kProgressTicks != (done - run) / kProgressTicks) {
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      std::printf("%-8s %lld ticks, %.0f ticks/s so far\n", choice.name, done, double(done) / seconds);
      std::fflush(stdout);
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%-8s ticks %lld  seconds %.1f  ticks/s %.0f  level starts %lld  test plays %lld  cues %ld\n",
              choice.name, ticks, seconds, double(ticks) / seconds, levelStarts, testPlays, platform.cues);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: soak <vormel|dinkett|lurigo|all> <ticks per game> [seed]\n");
    return 2;
  }
  const std::string which = argv[1];
  const long long ticks = std::atoll(argv[2]);
  const std::uint32_t seed = argc > 3 ? std::uint32_t(std::strtoul(argv[3], nullptr, 10)) : 1;
  if (ticks <= 0 || (which != "all" && which != "vormel" && which != "dinkett" && which != "lurigo")) {
    std::fprintf(stderr, "soak: bad game or tick count\n");
    return 2;
  }
  std::thread watchdog(Watchdog);
  // Lurigo's rounds go on past its table: start levels up to round index 300.
  if (which == "all" || which == "vormel")
    Soak<vormel::VormelGame>(vormel::kProfile, {"vormel", vormel::kLastLevel + 1, vormel::kEditorFloors, 48}, ticks,
                             seed);
  if (which == "all" || which == "dinkett")
    Soak<dinkett::DinkettGame>(dinkett::kProfile, {"dinkett", dinkett::kFloorCount, dinkett::kFloorCount, 64}, ticks,
                               seed);
  if (which == "all" || which == "lurigo")
    Soak<lurigo::LurigoGame>(lurigo::kProfile, {"lurigo", 301, 0, 0}, ticks, seed);
  soaking = false;
  watchdog.join();
  std::printf("soak: done, no findings\n");
  return 0;
}
