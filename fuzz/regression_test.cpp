// Every input kept in regressions/<target>/ (each one a past finding or an
// edge case) runs through its target's entry again. A regression shows as a
// crash, a sanitizer report or a failed check inside the entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_entries.h"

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

class Regressions : public ::testing::TestWithParam<NamedEntry> {};

TEST_P(Regressions, EveryKeptInputRunsCleanly) {
  const NamedEntry target = GetParam();
  const std::vector<fs::path> cases = CasesOf(target.name);
  ASSERT_FALSE(cases.empty()) << "no inputs kept for " << target.name;
  for (const fs::path& path : cases) {
    SCOPED_TRACE(path.string());
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(target.entry(bytes.data(), bytes.size()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Regressions, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<NamedEntry>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fuzz
