// --edit in a program whose game has no level editor: the game simply runs.
#include <gtest/gtest.h>

#include "shell/core/tests/fake_game.h"
#include "shell/qt/editor/tests/edit_option_test_support.h"

namespace shell::qt {
namespace {

// The editor form type is void, so the program's editor factory makes no window. With the name
// left empty, naming a readable file or naming a missing one, each run must still end with status
// 0, the main window shown and the game ticked, and no box.
TEST(EditOption, WithoutAnEditorTheGameSimplyRuns) {
  const GameProfile profile = shell::testing::TestProfile();
  editor::testing::ScratchDir dir;
  // Gives the second case a real 240-byte file, so a readable name is tried as well as a missing
  // one.
  editor::testing::WriteAll(dir.File("set.dat"), std::vector<std::uint8_t>(240, 1));
  for (const std::string& file : {std::string(), dir.File("set.dat"), dir.File("missing.dat")}) {
    SCOPED_TRACE(file);
    RunOptions options;
    options.saveFilePath = dir.File("game.sav");
    options.edit = true;
    options.editFilePath = file;
    const testing::EditRunSeen seen = testing::EditRun<shell::testing::FakeGame, void>::Run(profile, options);
    EXPECT_EQ(seen.status, 0);
    EXPECT_TRUE(seen.mainShown);
    EXPECT_GT(seen.ticksAtEnd, 0);
    // The first box is streamed only when the expectation fails, and then the list has at least
    // one entry.
    EXPECT_TRUE(seen.boxes.empty()) << seen.boxes[0];
  }
}

}  // namespace
}  // namespace shell::qt
