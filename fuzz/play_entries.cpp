// Floors of arbitrary bytes, test-played with arbitrary keys.
//
// Input: the floor to play, 16 runs of held keys (played in turn until 2000
// ticks have passed), then the floor bytes, laid from the played floor on
// and wrapping round the set.
#include "fuzz/fuzz_entries.h"
#include "fuzz/game_rig.h"

namespace fuzz {
namespace {

constexpr int kPlayTicks = 2000;
constexpr int kRuns = 16;

template <typename Kind>
int PlayFloor(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  FuzzRig<Kind> rig;
  const int floor = in.Byte() % Kind::kFloors;
  HeldRun runs[kRuns];
  for (HeldRun& run : runs) run = ReadHeldRun(in);

  const std::size_t setBytes = std::size_t(Kind::kFloors) * shell::editor::kFloorBytes;
  const std::size_t start = std::size_t(floor) * shell::editor::kFloorBytes;
  std::uint8_t* floors = rig.editor.floors();
  for (std::size_t i = 0; i < in.left() && i < setBytes; ++i) floors[(start + i) % setBytes] = in.rest()[i];

  rig.game.StartTestPlay(floor);
  for (int played = 0, r = 0; played < kPlayTicks; r = (r + 1) % kRuns)
    played += rig.Play(runs[r], kPlayTicks - played);
  return 0;
}

}  // namespace

int VormelPlay(const std::uint8_t* data, std::size_t size) { return PlayFloor<VormelKind>(data, size); }
int DinkettPlay(const std::uint8_t* data, std::size_t size) { return PlayFloor<DinkettKind>(data, size); }

}  // namespace fuzz
