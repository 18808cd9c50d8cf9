// `vormel --edit [FILE]`: the whole program under the offscreen platform.
#include <gtest/gtest.h>

#include "shell/qt/editor/tests/edit_option_test_support.h"
#include "vormel/core/profile.h"
#include "vormel/editor/window/vormel_editor_window.h"

namespace vormel {
namespace {

TEST(VormelEditOption, ShowsTheEditorWithTheFileOpened) {
  shell::qt::testing::ExpectTheEditOption<VormelGame, TForm2>(kProfile, 7200);
}

}  // namespace
}  // namespace vormel
