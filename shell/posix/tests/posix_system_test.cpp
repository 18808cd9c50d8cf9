// The POSIX system: the file reader and writer on real files, pipes and
// folders, and where the save goes.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/posix/posix_system.h"

namespace shell::posix {
namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    path_ = fs::temp_directory_path() / ("posix-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    fs::create_directories(path_);
  }
  ~TempDir() {
    fs::permissions(path_, fs::perms::owner_all);
    fs::remove_all(path_);
  }
  std::string File(const char* name) const { return (path_ / name).string(); }
  const fs::path& path() const { return path_; }
  int Entries() const {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(path_)) ++n;
    return n;
  }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(PosixRead, ReadsUpToTheSizeAskedAndRefusesWhatIsNoPlainFile) {
  TempDir dir;
  PosixSystem system;
  WriteAll(dir.File("six.sav"), {1, 2, 3, 4, 5, 6});
  ASSERT_EQ(::mkfifo(dir.File("pipe.sav").c_str(), 0600), 0);
  fs::create_directory(dir.File("folder.sav"));
  struct Case {
    const char* name;
    std::size_t size;
    long count;          // -1: refused
    const char* reason;  // for a refusal
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"six.sav", 4, 4, "", {1, 2, 3, 4}},
      {"six.sav", 8, 6, "", {1, 2, 3, 4, 5, 6, 0, 0}},
      {"missing.sav", 4, -1, "No such file or directory", {0, 0, 0, 0}},
      // Would block for ever if opened for a plain read.
      {"pipe.sav", 4, -1, "it is not a regular file", {0, 0, 0, 0}},
      {"folder.sav", 4, -1, "it is a folder", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " up to " + std::to_string(c.size));
    std::vector<std::uint8_t> buffer(c.size, 0);
    std::string reason;
    EXPECT_EQ(system.ReadFile(dir.File(c.name), buffer.data(), buffer.size(), &reason), c.count);
    EXPECT_EQ(buffer, c.bytes);
    if (c.count < 0) {
      EXPECT_EQ(reason, c.reason);
    }
  }
}

TEST(PosixWrite, ReplacesTheFileWholeAndNeverAFolder) {
  TempDir dir;
  PosixSystem system;
  const std::string path = dir.File("level.dat");
  const std::vector<std::uint8_t> first(100, 7), second = {1, 2, 3};
  ASSERT_TRUE(system.WriteFile(path, first.data(), first.size(), nullptr));
  ASSERT_TRUE(system.WriteFile(path, second.data(), second.size(), nullptr));
  EXPECT_EQ(ReadAll(path), second);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

  fs::create_directory(dir.File("folder.sav"));
  std::string error;
  EXPECT_FALSE(system.WriteFile(dir.File("folder.sav"), second.data(), second.size(), &error));
  EXPECT_NE(error.find("cannot replace a folder"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(dir.File("folder.sav")));
}

// Root writes into any folder whatever its permissions, so a test run as
// root (as CI runs) acts as the user nobody while it writes.
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() : saved_(::geteuid()) {
    if (saved_ == 0) changed_ = ::seteuid(kNobody) == 0;
  }
  ~AsUnprivilegedUser() {
    if (changed_) {
      EXPECT_EQ(::seteuid(saved_), 0);
    }
  }
  bool ok() const { return ::geteuid() != 0; }

 private:
  static constexpr uid_t kNobody = 65534;
  uid_t saved_;
  bool changed_ = false;
};

TEST(PosixWrite, AFailedWriteKeepsTheOldFile) {
  TempDir dir;
  PosixSystem system;
  const std::string path = dir.File("vormel.sav");
  const std::vector<std::uint8_t> old = {1, 2, 3, 4, 5, 6}, fresh = {9, 9, 9, 9, 9, 9};
  ASSERT_TRUE(system.WriteFile(path, old.data(), old.size(), nullptr));
  // A folder that cannot be written to: the new record never lands, the old stays.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  std::string error;
  bool wrote = true;
  {
    AsUnprivilegedUser user;
    ASSERT_TRUE(user.ok()) << "cannot leave root for the write";
    wrote = system.WriteFile(path, fresh.data(), fresh.size(), &error);
  }
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_FALSE(wrote);
  EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(dir.Entries(), 1) << "nothing half-written is left beside it";
}

TEST(PosixWrite, AWriteCutShortLeavesTheOldFileWhole) {
  TempDir dir;
  PosixSystem system;
  const std::string path = dir.File("level.dat");
  std::vector<std::uint8_t> old(100, 7);
  ASSERT_TRUE(system.WriteFile(path, old.data(), old.size(), nullptr));
  // A file size limit makes the write fail half-way, even for root.
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::vector<std::uint8_t> bigger(7200, 1);
  std::string error;
  const bool wrote = system.WriteFile(path, bigger.data(), bigger.size(), &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(wrote);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(dir.Entries(), 1) << "the temporary file is removed";
}

TEST(PosixFolders, UserDataFolderFollowsTheConvention) {
  struct Case {
    const char* name;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  } cases[] = {
      {"XDG_DATA_HOME wins", "/x/data", "/home/p", "/x/data"},
      {"else HOME's .local/share", nullptr, "/home/p", "/home/p/.local/share"},
      {"a relative XDG_DATA_HOME is ignored", "relative", "/home/p", "/home/p/.local/share"},
      {"an empty HOME is none", nullptr, "", ""},
      {"neither", nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UserDataFolderFrom(c.xdgDataHome, c.home), c.expected);
  }
}

TEST(PosixFolders, MakesNestedFoldersAndTellsWritableOnes) {
  TempDir dir;
  PosixSystem system;
  const std::string nested = dir.File("a/b/c/");
  EXPECT_TRUE(system.MakeFolders(nested));
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_TRUE(system.FolderWritable(nested));
  EXPECT_FALSE(system.FolderWritable(dir.File("missing/")));
  WriteAll(dir.File("plain"), {1});
  EXPECT_FALSE(system.MakeFolders(dir.File("plain/sub/"))) << "a file is in the way";
}

TEST(PosixProgram, ProgramPathIsThisTestProgram) {
  PosixSystem system;
  const std::string path = system.ProgramPath();
  EXPECT_EQ(fs::path(path).filename(), "shell_posix_test");
  EXPECT_TRUE(fs::exists(path));
}

}  // namespace
}  // namespace shell::posix
