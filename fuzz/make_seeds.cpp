// Writes starting inputs for the floor and level-file targets from the
// built-in floors, so fuzzing starts from floors a player can play:
//   fuzz_make_seeds <corpus folder>   (makes <folder>/<target>/...)
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dinkett/core/built_in_floors.h"
#include "vormel/core/level_table.h"
#include "vormel/core/vormel_game.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A play input: the floor, 16 runs of walking and jumping, then the floor's bytes.
std::vector<std::uint8_t> PlayInput(int floor, const std::uint8_t* bytes) {
  std::vector<std::uint8_t> input{std::uint8_t(floor)};
  const std::uint8_t keys[] = {0x02, 0x82, 0x01, 0x08, 0x88, 0x10, 0x04, 0x00};
  for (int r = 0; r < 16; ++r) input.insert(input.end(), {std::uint8_t(5 + 7 * r), keys[r % 8], 0});
  input.insert(input.end(), bytes, bytes + 240);
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const fs::path root = argv[1];
  std::vector<std::uint8_t> vormelSet(30 * 240, 0),
      dinkettSet(dinkett::builtInFloors.begin(), dinkett::builtInFloors.end());
  for (int level = 0; level <= vormel::kLastLevel; ++level) {
    const std::uint8_t* bytes = vormel::BuiltInLevel(level);
    Write(root / "vormel_play" / ("level" + std::to_string(level)), PlayInput(level, bytes));
    std::copy(bytes, bytes + 240, vormelSet.begin() + level * 240);
  }
  for (int floor = 0; floor < 16; ++floor)
    Write(root / "dinkett_play" / ("floor" + std::to_string(floor)), PlayInput(floor, &dinkettSet[floor * 240]));
  Write(root / "vormel_level_file" / "built_in", vormelSet);
  Write(root / "dinkett_level_file" / "built_in", dinkettSet);
  return 0;
}
