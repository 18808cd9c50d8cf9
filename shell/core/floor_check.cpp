/*
 * Decides whether a floor of a level file is worth a search, runs the game's search, and words the
 * result. An all-zero floor is Empty and the checker's plain problem marks Unplayable. A floor
 * that passes both goes to checker.search. A clearing run becomes replay text that begins with the
 * title keys.
 */
#include "floor_check.h"

#include <algorithm>

#include "replay.h"

namespace shell {
namespace {

constexpr int kFloorBytes = 240;  // 16 by 15 cells, as every level file lays them out

}  // namespace

bool PlainCheck(const FloorChecker& checker, const std::uint8_t* floors, int floorIndex, FloorCheck& check) {
  // Each floor is 240 bytes in a row, so floorIndex 2 starts at byte 480.
  const std::uint8_t* floor = floors + std::size_t(floorIndex) * kFloorBytes;
  if (std::all_of(floor, floor + kFloorBytes, [](std::uint8_t code) { return code == 0; })) {
    check.verdict = FloorVerdict::Empty;
    return true;
  }
  check.problem = checker.plainProblem(floor);
  // An empty problem means the floor passed, so the caller goes on to the search.
  if (check.problem.empty()) return false;
  check.verdict = FloorVerdict::Unplayable;
  return true;
}

FloorCheck CheckFloor(const FloorChecker& checker, const std::uint8_t* floors, int floorIndex,
                      const SearchControl& control) {
  FloorCheck check;
  if (PlainCheck(checker, floors, floorIndex, check)) return check;
  return checker.search(floors, floorIndex, control);
}

std::string CheckLine(int floorNumber, const FloorCheck& check, long long seconds) {
  const std::string floor = "floor " + std::to_string(floorNumber) + ": ";
  switch (check.verdict) {
    case FloorVerdict::Empty:
      return floor + "empty, not checked";
    case FloorVerdict::Unplayable:
      return floor + check.problem;
    case FloorVerdict::Clearable:
      return floor + "clearable in " + std::to_string(check.play.size()) + " ticks";
    case FloorVerdict::Cancelled:
      return floor + "check cancelled";
    case FloorVerdict::NotFound:
      break;
  }
  // NotFound falls out of the switch to this line, which reports the time limit in seconds.
  return floor + "no clearing run found in " + std::to_string(seconds) + " s (not a proof that there is none)";
}

std::vector<KeySet> TitleTicks() { return {KeySet(0), KeyBit(KeySpace)}; }

std::string CheckRunText(const char* game, int floorNumber, const FloorCheck& check) {
  ReplayRecorder recorder;
  // The title ticks come before the play so the replay starts from the title. The tick count in
  // the header counts only check.play.
  for (KeySet keys : TitleTicks()) recorder.Add(keys);
  for (KeySet keys : check.play) recorder.Add(keys);
  const std::string number = std::to_string(floorNumber);
  return std::string("# A clearing run of floor ") + number + ", " + std::to_string(check.play.size()) +
         " ticks of play, found by --check.\n# " + game + " --headless --levels <the level file> --level " + number +
         " --seed " + std::to_string(check.seed) + " --replay <this file>\n" + recorder.Text();
}

}  // namespace shell
