// Two copies of a game on one save file: the copy closed last keeps the
// progress the other saved (the higher high score and level reached), and
// writes the rest of its record as its game's rules say.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dinkett/core/dinkett_game.h"
#include "dinkett/core/profile.h"
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/profile.h"
#include "shell/core/game_rig.h"
#include "shell/posix/posix_system.h"
#include "vormel/core/profile.h"
#include "vormel/core/vormel_game.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

template <typename Game>
using Rig = shell::GameRig<Game, shell::QuietPlatform, shell::posix::PosixSystem>;

// Both copies start from saved; first closes after firstPlays, then second
// after secondPlays. Returns the file the second one left.
template <typename Game>
Bytes PlayTwoCopies(const shell::GameProfile& profile, const Bytes& saved, const std::function<void(Game&)>& firstPlays,
                    const std::function<void(Game&)>& secondPlays) {
  const fs::path path = fs::temp_directory_path() / ("progress-" + std::to_string(::getpid()) + ".sav");
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(saved.data()), std::streamsize(saved.size()));
  const auto start = shell::RigStart().WithSave(path.string());
  Rig<Game> first(profile, start), second(profile, start);
  firstPlays(first.game);
  EXPECT_TRUE(first.program.Close()) << first.program.saveError();
  secondPlays(second.game);
  EXPECT_TRUE(second.program.Close()) << second.program.saveError();
  std::ifstream file(path, std::ios::binary);
  Bytes left{std::istreambuf_iterator<char>(file), {}};
  fs::remove(path);
  return left;
}

Bytes Vormel(std::int32_t highScore, std::int8_t levelReached, std::int8_t continuesLeft) {
  const vormel::VormelRecord record = vormel::EncodeSaveRecord({highScore, levelReached, continuesLeft});
  return {record.begin(), record.end()};
}

TEST(TwoCopies, TheLaterCloseKeepsTheOtherCopysProgress) {
  struct Case {
    const char* name;
    std::function<Bytes()> play;  // the file the second copy left
    Bytes expected;
  } cases[] = {
      {"Vormel: the first reached level 7, the second scored more and used a continue",
       [] {
         return PlayTwoCopies<vormel::VormelGame>(
             vormel::kProfile, Vormel(100, 2, 5),
             [](vormel::VormelGame& game) {
               game.progress.highScore = 300;
               game.progress.levelReached = 6;
             },
             [](vormel::VormelGame& game) {
               game.progress.highScore = 500;
               game.progress.levelReached = 3;
               game.progress.continuesLeft = 4;
             });
       },
       Vormel(500, 6, 4)},
      {"Dinkett: the first reached floor 10 and scored more; the reserved bytes as read",
       [] {
         return PlayTwoCopies<dinkett::DinkettGame>(
             dinkett::kProfile, {100, 0, 0, 0, 0xA1, 0xA2, 0xA3, 0xA4, 2, 0xB1, 0xB2, 0xB3},
             [](dinkett::DinkettGame& game) {
               game.record.setHighScore(70000);
               game.record.setLevelReached(9);
             },
             [](dinkett::DinkettGame& game) {
               game.record.setHighScore(500);
               game.record.setLevelReached(4);
             });
       },
       {0x70, 0x11, 0x01, 0, 0xA1, 0xA2, 0xA3, 0xA4, 9, 0xB1, 0xB2, 0xB3}},
      {"Lurigo: the first scored more; the reserved bytes as read",
       [] {
         return PlayTwoCopies<lurigo::LurigoGame>(
             lurigo::kProfile, {100, 0, 0, 0, 1, 2, 3, 4}, [](lurigo::LurigoGame& game) { game.highScore = 900; },
             [](lurigo::LurigoGame& game) { game.highScore = 500; });
       },
       {0x84, 0x03, 0, 0, 1, 2, 3, 4}},
      {"Lurigo: the second scored more",
       [] {
         return PlayTwoCopies<lurigo::LurigoGame>(
             lurigo::kProfile, {100, 0, 0, 0, 1, 2, 3, 4}, [](lurigo::LurigoGame& game) { game.highScore = 300; },
             [](lurigo::LurigoGame& game) { game.highScore = 500; });
       },
       {0xF4, 0x01, 0, 0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.play(), c.expected);
  }
}

TEST(TwoCopies, AVormelRecordThatFailsItsTestIsNotMergedIn) {
  // Its two copies of the score disagree: the game ignores it whole, at the
  // start and at the close, level reached and all.
  Bytes broken = Vormel(900, 9, 1);
  broken[0] ^= 0xFF;
  const Bytes left = PlayTwoCopies<vormel::VormelGame>(
      vormel::kProfile, broken, [](vormel::VormelGame& game) { game.progress.highScore = 20; },
      [](vormel::VormelGame& game) { game.progress.highScore = 40; });
  EXPECT_EQ(left, Vormel(40, 0, 5));
}

}  // namespace
