// Dinkett's save record: 12 raw bytes read at start and written at the
// close, through the program; the reserved bytes go back as they came.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "dinkett/core/tests/harness.h"

namespace dinkett::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Rig = shell::GameRig<DinkettGame>;
const std::string kSave = "/nowhere/dinkett.sav";

TEST(DinkettSave, ReservedBytesAreWrittenBackAsRead) {
  struct Case {
    const char* name;
    std::optional<Bytes> file;
    int highScore, levelReached;
    Bytes saved;  // after reaching floor 5
  } cases[] = {
      {"a whole record", Bytes{0x10, 0x27, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD, 3, 0xEE, 0xFF, 0x11}, 10000, 3,
       Bytes{0x10, 0x27, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD, 5, 0xEE, 0xFF, 0x11}},
      {"a longer file: its first 12 bytes", Bytes{1, 0, 0, 0, 2, 2, 2, 2, 4, 3, 3, 3, 9, 9}, 1, 4,
       Bytes{1, 0, 0, 0, 2, 2, 2, 2, 5, 3, 3, 3}},
      {"a short file replaces only its own bytes", Bytes{7, 0}, 7, 0, Bytes{7, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}},
      {"no file", std::nullopt, 0, 0, Bytes{0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(kProfile, shell::RigStart().WithSave(kSave, c.file));
    EXPECT_EQ(rig.game.highScore(), c.highScore);
    EXPECT_EQ(rig.game.levelReached(), c.levelReached);
    rig.game.record.setLevelReached(5);
    ASSERT_TRUE(rig.program.Close());
    EXPECT_EQ(rig.system.files.at(kSave), c.saved);
  }
}

}  // namespace
}  // namespace dinkett::testing
