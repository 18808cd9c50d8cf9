// The options over the command-line library: --help made from the option
// table, the first fault in the order of the words, and words that look
// like options where a value belongs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/run_options.h"

namespace shell {
namespace {

// Every option's description starts in the same column, after the longest name-and-value,
// "--screenshot FILE", and two spaces. The last line gives the replay syntax and the key names the
// replay parser accepts.
TEST(RunOptions, HelpIsMadeFromTheTableInItsColumns) {
  EXPECT_EQ(UsageText("vormel"),
            "usage: vormel [options]\n"
            "  --headless         run without a window, timer or sound, as fast as possible\n"
            "  --seed N           seed the random numbers with N instead of the clock\n"
            "  --level N          the level, floor or round (from 1) a new game begins at\n"
            "  --replay FILE      take each tick's held keys from FILE\n"
            "  --record FILE      write each tick's held keys to FILE\n"
            "  --ticks N          stop after N ticks (headless)\n"
            "  --dump             at the end, print the game's state as JSON\n"
            "  --screenshot FILE  at the end, write the 160x160 screen as a PNG\n"
            "  --save-file PATH   read and write the save record at PATH\n"
            "  --edit [FILE]      start with the level editor shown (Vormel, Dinkett), FILE opened\n"
            "  --levels FILE      play level file FILE's floors in place of the built-in ones (Vormel, Dinkett)\n"
            "  --tick-log FILE    write each tick's time and its deadline (monotonic ns) to FILE (windowed)\n"
            "  --check FILE       check that each floor of level file FILE can be cleared (Vormel, Dinkett)\n"
            "  --floor N          with --check: only floor N (from 1)\n"
            "  --seconds S        with --check: search each floor for at most S seconds (20)\n"
            "  --version          print the version and exit\n"
            "  --help             print this help and exit\n"
            "Replay lines: a tick count, then held keys (up down left right space z x esc f1 e) or '-'.\n");
}

struct Case {
  const char* label;
  std::vector<const char*> words;  // after the program's name
  // Every case in the next test is a bad command line, so error is never "" there.
  const char* error;               // "" when the line is good
};

// The error reported comes from the earliest bad word, whatever kind of fault it is. "--help" ends
// nothing early. "--" and "--dump=1" are unknown words. A number must be plain decimal within its
// range. A value that looks like an option is still taken as the value and then rejected. "--edit"
// takes no file that starts with a dash, so "-5" is left over as an unknown option.
TEST(RunOptions, NamesTheFirstFaultInTheOrderOfTheWords) {
  const Case cases[] = {
      {"unknown before a bad number", {"--frobnicate", "--seed", "x"}, "unknown option '--frobnicate' (try --help)"},
      {"bad number before an unknown",
       {"--seed", "x", "--frobnicate"},
       "--seed takes a whole number from 0 to 4294967295, not 'x'"},
      {"the first of two bad numbers",
       {"--level", "0", "--seed", "x"},
       "--level takes a whole number from 1 to 9999, not '0'"},
      {"unknown before a missing value", {"--frobnicate", "--seed"}, "unknown option '--frobnicate' (try --help)"},
      {"help does not hide a fault", {"--help", "--frobnicate"}, "unknown option '--frobnicate' (try --help)"},
      {"a word left over", {"--dump", "extra"}, "unknown option 'extra' (try --help)"},
      {"a lone --", {"--"}, "unknown option '--' (try --help)"},
      {"a flag given a value", {"--dump=1"}, "unknown option '--dump=1' (try --help)"},
      {"a number in another base", {"--seed", "0x10"}, "--seed takes a whole number from 0 to 4294967295, not '0x10'"},
      {"a number past the top",
       {"--seed", "4294967296"},
       "--seed takes a whole number from 0 to 4294967295, not '4294967296'"},
      {"an empty file name", {"--screenshot", ""}, "--screenshot needs a file name"},
      {"an option where the number belongs",
       {"--seed", "--help"},
       "--seed takes a whole number from 0 to 4294967295, not '--help'"},
      {"edit's file cannot look like an option", {"--edit", "-5"}, "unknown option '-5' (try --help)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // argv[0] is the program name, which the parser skips; the case's words follow it.
    std::vector<const char*> argv = {"g"};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    RunOptions options;
    std::string error;
    EXPECT_FALSE(ParseRunOptions(int(argv.size()), argv.data(), options, error));
    EXPECT_EQ(error, c.error);
  }
}

// A required value is taken whatever it looks like: "-x" becomes the replay file and "--dump" the
// record file, so dump stays unset. A repeated --seed keeps the last value, 7. The second --edit
// takes no file from "-h", which then sets help. A help request does not make parsing fail.
TEST(RunOptions, ValuesAreTakenAsTheyCome) {
  const char* argv[] = {"g",     "--replay", "-x", "--seed",  "010", "--seed",   "7",     "--edit",
                        "a.dat", "--edit",   "-h", "--ticks", "0",   "--record", "--dump"};
  RunOptions options;
  std::string error;
  ASSERT_TRUE(ParseRunOptions(int(std::size(argv)), argv, options, error)) << error;
  EXPECT_EQ(options.replayPath, "-x") << "a value may start with a dash";
  EXPECT_EQ(*options.seed, 7u) << "the last one counts";
  EXPECT_TRUE(options.edit);
  EXPECT_EQ(options.editFilePath, "a.dat") << "a second --edit without a file keeps the first file";
  EXPECT_TRUE(options.help);
  // 0 is within the 0 to 1000000000000 range of --ticks.
  EXPECT_EQ(*options.ticks, 0);
  EXPECT_EQ(options.recordPath, "--dump");
  EXPECT_FALSE(options.dump);

  const char* decimal[] = {"g", "--seed", "010"};
  RunOptions ten;
  ASSERT_TRUE(ParseRunOptions(3, decimal, ten, error)) << error;
  // The leading zero in "010" is read as decimal ten, not as octal eight.
  EXPECT_EQ(*ten.seed, 10u) << "decimal, never octal";
}

TEST(RunOptions, AcceptsTheDocumentedOptionsAndNamesBadOnes) {
  const char* good[] = {"vormel",  "--headless",   "--seed", "42",        "--level", "3",
                        "--ticks", "100",          "--dump", "--replay",  "a.txt",   "--save-file",
                        "v.sav",   "--screenshot", "s.png",  "--levels",  "set.dat", "--check",
                        "c.dat",   "--floor",      "2",      "--seconds", "5"};
  RunOptions options;
  std::string error;
  ASSERT_TRUE(ParseRunOptions(int(std::size(good)), good, options, error)) << error;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(*options.seed, 42u);
  EXPECT_EQ(*options.level, 3);
  EXPECT_EQ(*options.ticks, 100);
  EXPECT_EQ(options.replayPath, "a.txt");
  EXPECT_EQ(options.levelsPath, "set.dat");
  EXPECT_EQ(options.checkPath, "c.dat");
  EXPECT_EQ(*options.checkFloor, 2);
  EXPECT_EQ(*options.checkSeconds, 5);
  // --levels only records the path; levelFloors stays empty until the file is read elsewhere.
  EXPECT_TRUE(options.levelFloors.empty()) << "the parser reads no file";
  EXPECT_FALSE(options.edit);

  const char* edits[][3] = {{"g", "--edit", "my.dat"}, {"g", "--edit", "--dump"}};
  RunOptions withFile, withoutFile;
  ASSERT_TRUE(ParseRunOptions(3, edits[0], withFile, error));
  EXPECT_TRUE(withFile.edit);
  EXPECT_EQ(withFile.editFilePath, "my.dat");
  ASSERT_TRUE(ParseRunOptions(3, edits[1], withoutFile, error));
  EXPECT_TRUE(withoutFile.edit);
  // "--edit --dump" shows the editor with no file and still reads --dump as its own option.
  EXPECT_EQ(withoutFile.editFilePath, "");
  EXPECT_TRUE(withoutFile.dump);

  struct BadWords {
    std::vector<const char*> argv;
    const char* expected;
  } cases[] = {
      {{"g", "--speed"}, "unknown option '--speed' (try --help)"},
      {{"g", "--seed"}, "--seed needs a number"},
      {{"g", "--ticks", "ten"}, "--ticks takes a whole number from 0 to 1000000000000, not 'ten'"},
      {{"g", "--level", "0"}, "--level takes a whole number from 1 to 9999, not '0'"},
      {{"g", "--replay"}, "--replay needs a file name"},
      {{"g", "--levels"}, "--levels needs a file name"},
      {{"g", "--check"}, "--check needs a file name"},
      {{"g", "--check", "a.dat", "--floor", "0"}, "--floor takes a whole number from 1 to 9999, not '0'"},
      {{"g", "--check", "a.dat", "--seconds", "1.5"}, "--seconds takes a whole number from 1 to 86400, not '1.5'"},
      {{"g", "--floor", "2"}, "--floor needs --check"},
      {{"g", "--seconds", "5", "--headless"}, "--seconds needs --check"},
  };
  for (const BadWords& c : cases) {
    // The expected message names the case, since the messages differ.
    SCOPED_TRACE(c.expected);
    RunOptions o;
    EXPECT_FALSE(ParseRunOptions(int(c.argv.size()), c.argv.data(), o, error));
    EXPECT_EQ(error, c.expected);
  }
}

}  // namespace
}  // namespace shell
