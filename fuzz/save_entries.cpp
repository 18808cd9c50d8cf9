// The three save-record readers, and each game started from what they read.
//
// Input: the file's length (0 to 16), the file's bytes, then 8 runs of held
// keys that each game plays from its title.
#include <unistd.h>

#include <algorithm>

#include "fuzz/fuzz_entries.h"
#include "fuzz/game_rig.h"
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/profile.h"
#include "shell/core/save_records.h"

namespace fuzz {
namespace {

constexpr int kRuns = 8;
constexpr int kTicksPerGame = 300;

bool SameProgress(const shell::VormelProgress& a, const shell::VormelProgress& b) {
  return a.highScore == b.highScore && a.levelReached == b.levelReached && a.continuesLeft == b.continuesLeft;
}

// Dinkett and Lurigo write back every byte they read, reserved ones too.
template <typename Record>
void RawRecordRoundTrip(const std::string& path, const std::string& copyPath) {
  Record record, again;
  shell::LoadProgress(path, record);
  Require(shell::SaveProgress(copyPath, record), "a raw record saves");
  shell::LoadProgress(copyPath, again);
  Require(record.bytes == again.bytes, "a raw record reads back as written");
}

template <typename GameType>
void PlayFromSave(const shell::GameProfile& profile, const std::string& path, const HeldRun* runs) {
  CountingPlatform platform;
  shell::Shell shell(profile, platform);
  GameType game(shell);
  shell::GameProgram program(shell, game);
  program.Start(20261212, "/nowhere/fuzz", path);
  for (int played = 0, r = 0; played < kTicksPerGame; r = (r + 1) % kRuns) {
    const HeldRun& run = runs[r];
    if (run.reset) program.Reset();
    if (run.suicide) program.Suicide();
    platform.keys = run.keys;
    for (int t = 0; t < run.ticks && played < kTicksPerGame; ++t, ++played) program.Tick();
  }
  program.Close();
}

}  // namespace

int SaveRecords(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::size_t fileSize = std::min<std::size_t>(in.Byte() % 17, in.left());
  const std::uint8_t* file = in.rest();
  in.Skip(fileSize);
  HeldRun runs[kRuns];
  for (HeldRun& run : runs) run = ReadHeldRun(in);

  shell::VormelRecord vormelRecord{};
  std::copy_n(file, std::min(fileSize, vormelRecord.size()), vormelRecord.begin());
  shell::VormelProgress progress, again;
  if (shell::DecodeSaveRecord(vormelRecord, progress))
    Require(shell::DecodeSaveRecord(shell::EncodeSaveRecord(progress), again) && SameProgress(progress, again),
            "a Vormel record that passes its test encodes back to the same progress");

  const std::string path = ScratchPath("save");
  const std::string copyPath = ScratchPath("save-copy");
  WriteScratch(path, file, fileSize);
  RawRecordRoundTrip<shell::DinkettRecord>(path, copyPath);
  RawRecordRoundTrip<shell::LurigoRecord>(path, copyPath);

  // Each game reads the file, plays, and writes its own record over it.
  PlayFromSave<vormel::VormelGame>(vormel::kProfile, path, runs);
  WriteScratch(path, file, fileSize);
  PlayFromSave<dinkett::DinkettGame>(dinkett::kProfile, path, runs);
  WriteScratch(path, file, fileSize);
  PlayFromSave<lurigo::LurigoGame>(lurigo::kProfile, path, runs);
  unlink(path.c_str());
  unlink(copyPath.c_str());
  return 0;
}

}  // namespace fuzz
