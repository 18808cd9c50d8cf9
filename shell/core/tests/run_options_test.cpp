#include <gtest/gtest.h>

#include <vector>

#include "shell/core/run_options.h"

namespace shell {
namespace {

TEST(RunOptions, AcceptsTheDocumentedOptionsAndNamesBadOnes) {
  const char* good[] = {"vormel", "--headless",  "--seed", "42",           "--level",
                        "3",      "--ticks",     "100",    "--dump",       "--replay",
                        "a.txt",  "--save-file", "v.sav",  "--screenshot", "s.png"};
  RunOptions options;
  std::string error;
  ASSERT_TRUE(ParseRunOptions(int(std::size(good)), good, options, error)) << error;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(*options.seed, 42u);
  EXPECT_EQ(*options.level, 3);
  EXPECT_EQ(*options.ticks, 100);
  EXPECT_EQ(options.replayPath, "a.txt");
  EXPECT_FALSE(options.edit);

  const char* edits[][3] = {{"g", "--edit", "my.dat"}, {"g", "--edit", "--dump"}};
  RunOptions withFile, withoutFile;
  ASSERT_TRUE(ParseRunOptions(3, edits[0], withFile, error));
  EXPECT_TRUE(withFile.edit);
  EXPECT_EQ(withFile.editFilePath, "my.dat");
  ASSERT_TRUE(ParseRunOptions(3, edits[1], withoutFile, error));
  EXPECT_TRUE(withoutFile.edit);
  EXPECT_EQ(withoutFile.editFilePath, "");
  EXPECT_TRUE(withoutFile.dump);

  struct Case {
    std::vector<const char*> argv;
    const char* expected;
  } cases[] = {
      {{"g", "--speed"}, "unknown option '--speed' (try --help)"},
      {{"g", "--seed"}, "--seed needs a number"},
      {{"g", "--ticks", "ten"}, "--ticks takes a whole number from 0 to 1000000000000, not 'ten'"},
      {{"g", "--level", "0"}, "--level takes a whole number from 1 to 9999, not '0'"},
      {{"g", "--replay"}, "--replay needs a file name"},
  };
  for (const Case& c : cases) {
    RunOptions o;
    EXPECT_FALSE(ParseRunOptions(int(c.argv.size()), c.argv.data(), o, error));
    EXPECT_EQ(error, c.expected);
  }
}

}  // namespace
}  // namespace shell
