// `vormel --edit [FILE]`: the whole program under the offscreen platform.
#include <gtest/gtest.h>

#include "shell/qt/editor/tests/edit_option_test_support.h"
#include "vormel/core/profile.h"
#include "vormel/editor/window/vormel_editor_window.h"

namespace vormel {
namespace {

std::unique_ptr<shell::Game> MakeGame(shell::Shell& shell) { return std::make_unique<VormelGame>(shell); }

TEST(VormelEditOption, ShowsTheEditorWithTheFileOpened) {
  shell::qt::testing::ExpectTheEditOption<TForm2>(kProfile, &MakeGame, 7200);
}

}  // namespace
}  // namespace vormel
