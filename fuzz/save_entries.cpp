// The three games' save records, and each game started from a save file of
// those bytes.
//
// Input: the file's length (0 to 16), the file's bytes, then 8 runs of held
// keys that each game plays from its title.
#include <algorithm>
#include <vector>

#include "dinkett/core/dinkett_game.h"
#include "fuzz/fuzz_entries.h"
#include "fuzz/game_rig.h"
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/profile.h"
#include "shell/core/game_rig.h"
#include "vormel/core/vormel_game.h"

namespace fuzz {
namespace {

constexpr int kRuns = 8;
constexpr int kTicksPerGame = 300;
const std::string kSavePath = "/nowhere/fuzz.sav";

using Bytes = std::vector<std::uint8_t>;

bool SameProgress(const vormel::VormelProgress& a, const vormel::VormelProgress& b) {
  return a.highScore == b.highScore && a.levelReached == b.levelReached && a.continuesLeft == b.continuesLeft;
}

// Dinkett and Lurigo write back every byte they read, reserved ones too.
template <typename Record>
void RawRecordRoundTrip(const Bytes& file) {
  Record record, again;
  record.Load({true, file});
  Bytes written(record.bytes.size());
  record.CopyTo(written);
  again.Load({true, written});
  Require(record.bytes == again.bytes, "a raw record reads back as written");
  const std::size_t kept = std::min(file.size(), written.size());
  Require(std::equal(file.begin(), file.begin() + std::ptrdiff_t(kept), written.begin()),
          "a raw record writes back the file's leading bytes");
}

// Each game reads the file, plays, and writes its own whole record.
template <typename GameType>
void PlayFromSave(const shell::GameProfile& profile, const Bytes& file, const HeldRun* runs) {
  shell::GameRig<GameType, CountingPlatform> rig(
      profile, shell::RigStart().WithSeed(kFuzzSeed).WithProgramPath("/nowhere/fuzz").WithSave(kSavePath, file));
  for (int played = 0, r = 0; played < kTicksPerGame; r = (r + 1) % kRuns) {
    const HeldRun& run = runs[r];
    if (run.reset) rig.program.Reset();
    if (run.suicide) rig.program.Suicide();
    const int ticks = std::min(run.ticks, kTicksPerGame - played);  // a run has at least one tick
    rig.Tick(run.keys, ticks);
    played += ticks;
  }
  Require(rig.program.Close(), "the save is written");
  Require(rig.system.files.at(kSavePath).size() == rig.game.SaveRecordSize(), "the whole record is written");
}

}  // namespace

int SaveRecords(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::size_t fileSize = std::min<std::size_t>(in.Byte() % 17, in.left());
  const Bytes file(in.rest(), in.rest() + fileSize);
  in.Skip(fileSize);
  HeldRun runs[kRuns];
  for (HeldRun& run : runs) run = ReadHeldRun(in);

  vormel::VormelRecord vormelRecord{};
  std::copy_n(file.begin(), std::min(fileSize, vormelRecord.size()), vormelRecord.begin());
  vormel::VormelProgress progress, again;
  if (vormel::DecodeSaveRecord(vormelRecord, progress))
    Require(vormel::DecodeSaveRecord(vormel::EncodeSaveRecord(progress), again) && SameProgress(progress, again),
            "a Vormel record that passes its test encodes back to the same progress");

  RawRecordRoundTrip<dinkett::DinkettRecord>(file);
  RawRecordRoundTrip<lurigo::LurigoRecord>(file);

  PlayFromSave<vormel::VormelGame>(vormel::kProfile, file, runs);
  PlayFromSave<dinkett::DinkettGame>(dinkett::kProfile, file, runs);
  PlayFromSave<lurigo::LurigoGame>(lurigo::kProfile, file, runs);
  return 0;
}

}  // namespace fuzz
