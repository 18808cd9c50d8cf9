// `dinkett --edit [FILE]`: the whole program under the offscreen platform.
#include <gtest/gtest.h>

#include "dinkett/core/profile.h"
#include "dinkett/editor/window/dinkett_editor_window.h"
#include "shell/qt/editor/tests/edit_option_test_support.h"

namespace dinkett {
namespace {

TEST(DinkettEditOption, ShowsTheEditorWithTheFileOpened) {
  shell::qt::testing::ExpectTheEditOption<DinkettGame, TForm2>(kProfile, 3840);
}

}  // namespace
}  // namespace dinkett
