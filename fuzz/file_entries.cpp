// The two level-file readers (each editor's Open) and the replay parser.
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_entries.h"
#include "fuzz/game_rig.h"
#include "shell/core/replay.h"

namespace fuzz {
namespace {

constexpr int kTestPlayTicks = 300;

std::vector<std::uint8_t> ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// memcmp with a null pointer is undefined even for no bytes, and an empty
// input may come as one.
bool SameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
  return count == 0 || std::memcmp(a, b, count) == 0;
}

bool AllZero(const std::uint8_t* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

// Input: the level file itself. Its bytes also pick the floor test-played
// and the keys held in it.
template <typename Kind>
int OpenLevelFile(const std::uint8_t* data, std::size_t size) {
  FuzzRig<Kind> rig;
  auto& editor = rig.editor;
  const std::size_t setBytes = editor.layout().setBytes();
  const std::size_t count = size < setBytes ? size : setBytes;
  const std::string path = ScratchPath("level");
  const std::string savedPath = ScratchPath("level-saved");
  WriteScratch(path, data, size);

  Require(editor.Open(path).ok, "a readable level file opens");
  Require(SameBytes(editor.floors(), data, count), "the set holds the file's first bytes");
  Require(AllZero(editor.floors() + count, setBytes - count), "a short file leaves the rest of the set empty");

  // Saving writes the whole set, whatever the length of the file opened.
  Require(editor.Save(savedPath).ok, "the set saves");
  const std::vector<std::uint8_t> saved = ReadWhole(savedPath);
  Require(saved.size() == setBytes && SameBytes(saved.data(), editor.floors(), setBytes), "the saved file is the set");

  for (int f = 0; f < Kind::kFloors; ++f) editor.NextFloor();
  editor.Undo();
  Require(AllZero(editor.floors(), setBytes), "undo takes the whole Open back");
  editor.Redo();
  Require(SameBytes(editor.floors(), data, count), "redo puts the file back");

  rig.game.StartTestPlay(int(size % Kind::kFloors));
  for (int t = 0; t < kTestPlayTicks; ++t) {
    // Playing keys only: Escape, F1 and E would leave the floor.
    rig.platform.keys = size ? shell::KeySet(data[std::size_t(t / 4) % size] & 0x19f) : 0;
    rig.program.Tick();
  }
  unlink(path.c_str());
  unlink(savedPath.c_str());
  return 0;
}

bool SameRuns(const shell::Replay& a, const shell::Replay& b) {
  if (a.runs.size() != b.runs.size()) return false;
  for (std::size_t i = 0; i < a.runs.size(); ++i)
    if (a.runs[i].ticks != b.runs[i].ticks || a.runs[i].keys != b.runs[i].keys) return false;
  return true;
}

}  // namespace

int VormelLevelFile(const std::uint8_t* data, std::size_t size) { return OpenLevelFile<VormelKind>(data, size); }
int DinkettLevelFile(const std::uint8_t* data, std::size_t size) { return OpenLevelFile<DinkettKind>(data, size); }

// Input: the replay's text.
int ReplayText(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  shell::Replay replay;
  std::string error;
  if (!shell::ParseReplay(text, replay, error)) {
    Require(!error.empty() && error.rfind("line ", 0) == 0, "a bad replay names its line");
    return 0;
  }
  // What the parser read, written out as the recorder writes, reads back the same.
  std::string written;
  for (const shell::ReplayRun& run : replay.runs)
    written += std::to_string(run.ticks) + " " + shell::FormatKeys(run.keys) + "\n";
  shell::Replay again;
  Require(shell::ParseReplay(written, again, error) && SameRuns(replay, again), "a parsed replay writes back as read");

  // The cursor hands out each run's keys for exactly its ticks.
  shell::ReplayCursor cursor(&replay);
  for (const shell::ReplayRun& run : replay.runs) {
    const std::uint32_t look = run.ticks < 64 ? run.ticks : 64;
    for (std::uint32_t t = 0; t < look; ++t) Require(cursor.Next() == run.keys, "the cursor gives the run's keys");
    if (look < run.ticks) break;  // a long run: stop walking here
  }
  return 0;
}

}  // namespace fuzz
