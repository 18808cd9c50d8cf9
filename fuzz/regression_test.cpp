// Every input kept in regressions/<target>/ (each one a past finding or an
// edge case) runs through its target's entry again. A regression shows as a
// crash, a sanitizer report or a failed check inside the entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_entries.h"
#include "fuzz/fuzz_input.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CasesOf(const char* target) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(FUZZ_REGRESSIONS_DIR) / target))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> failedChecks;
void RecordFailure(const char* what) { failedChecks.push_back(what); }

// Sanitizer reports still stop the program (no recovery), which fails the test.
class Regressions : public ::testing::TestWithParam<NamedEntry> {
 protected:
  void SetUp() override {
    failedChecks.clear();
    SetCheckFailureHandler(&RecordFailure);
  }
  void TearDown() override { SetCheckFailureHandler(nullptr); }
};

TEST_P(Regressions, EveryKeptInputRunsCleanly) {
  const NamedEntry target = GetParam();
  const std::vector<fs::path> cases = CasesOf(target.name);
  ASSERT_FALSE(cases.empty()) << "no inputs kept for " << target.name;
  for (const fs::path& path : cases) {
    SCOPED_TRACE(path.string());
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    target.entry(bytes.data(), bytes.size());
    for (const std::string& what : failedChecks) ADD_FAILURE() << "check failed: " << what;
    failedChecks.clear();
  }
}

// The handler above is what turns a broken check into a failed test.
TEST_F(Regressions, ABrokenCheckIsRecorded) {
  Require(true, "holds");
  Require(false, "does not hold");
  EXPECT_EQ(failedChecks, std::vector<std::string>{"does not hold"});
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Regressions, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<NamedEntry>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fuzz
