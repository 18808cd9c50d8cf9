// Every test gets the platform variables from add_game_test, so a plain
// ctest needs nothing exported: Qt draws offscreen and SDL plays into its
// dummy driver. This program sets neither itself, so it sees only ctest's.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(TestEnvironment, CtestSetsBothPlatformVariables) {
  struct Variable {
    const char* name;
    const char* value;
  } variables[] = {{"QT_QPA_PLATFORM", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
  for (const Variable& v : variables) {
    SCOPED_TRACE(v.name);
    const char* set = std::getenv(v.name);
    ASSERT_NE(set, nullptr) << "not set: add_game_test gives every test both variables under ctest";
    EXPECT_STREQ(set, v.value);
  }
}

}  // namespace
