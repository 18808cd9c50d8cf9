// The POSIX system: the file reader and writer on real files, links, pipes,
// devices and folders, where the save goes, and the signals that end a
// program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "shell/posix/end_signals.h"
#include "shell/posix/posix_system.h"

namespace shell::posix {
namespace {

namespace fs = std::filesystem;

// A fresh folder per instance, removed with everything in it when the instance goes out of scope.
class TempDir {
 public:
  TempDir() {
    // The process id plus a per-process counter keeps each TempDir distinct, even within one test.
    path_ = fs::temp_directory_path() / ("posix-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    fs::create_directories(path_);
  }
  ~TempDir() {
    // Permissions are reset first so a folder that a case made read-only can still be emptied.
    fs::permissions(path_, fs::perms::owner_all);
    fs::remove_all(path_);
  }
  std::string File(const char* name) const { return (path_ / name).string(); }
  const fs::path& path() const { return path_; }

 private:
  // Inline static, so one counter is shared by every TempDir in the program.
  static inline int counter_ = 0;
  fs::path path_;
};

// Counts everything in the folder, hidden names included, so a leftover temporary file beside a
// target is caught.
int Entries(const fs::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

unsigned ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  // Keeps the permission and special bits and drops the file-type bits; if stat fails, info stays
  // zeroed and 0 is returned.
  return info.st_mode & 07777;
}

// Global because the case lambdas capture nothing: arrange opens it and check reads from it and
// closes it.
int pipeReader = -1;  // the reading end of the pipe case

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A missing file yields an empty vector rather than failing.
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Returns the path so an arrange lambda can return this call directly.
std::string WriteAndName(const std::string& path, const std::vector<std::uint8_t>& bytes, mode_t mode = 0644) {
  WriteAll(path, bytes);
  ::chmod(path.c_str(), mode);
  return path;
}

TEST(PosixRead, ReadsUpToTheSizeAskedAndRefusesWhatIsNoPlainFile) {
  TempDir dir;
  PosixSystem system;
  WriteAll(dir.File("six.sav"), {1, 2, 3, 4, 5, 6});
  ASSERT_EQ(::mkfifo(dir.File("pipe.sav").c_str(), 0600), 0);
  fs::create_directory(dir.File("folder.sav"));
  WriteAll(dir.File("locked.sav"), {1, 2, 3});
  // Owner write only (0200), so an ordinary user is refused the read.
  fs::permissions(dir.File("locked.sav"), fs::perms::owner_write);
  const bool root = ::geteuid() == 0;  // root reads a 0200 file all the same
  struct Case {
    const char* name;
    std::size_t size;
    long count;
    const char* reason;  // for a refusal
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"six.sav", 4, 4, "", {1, 2, 3, 4}},
      {"six.sav", 8, 6, "", {1, 2, 3, 4, 5, 6, 0, 0}},
      {"missing.sav", 4, kReadMissing, "No such file or directory", {0, 0, 0, 0}},
      // Would block for ever if opened for a plain read.
      {"pipe.sav", 4, kReadRefused, "it is a named pipe, not a regular file", {0, 0, 0, 0}},
      {"folder.sav", 4, kReadRefused, "it is a folder", {0, 0, 0, 0}},
      {"locked.sav", 4, root ? 3 : kReadRefused, root ? "" : "Permission denied",
       root ? std::vector<std::uint8_t>{1, 2, 3, 0} : std::vector<std::uint8_t>{0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " up to " + std::to_string(c.size));
    // Zero-filled, so any byte the reader leaves untouched shows up as 0 in the comparison.
    std::vector<std::uint8_t> buffer(c.size, 0);
    std::string reason;
    EXPECT_EQ(system.ReadFile(dir.File(c.name), buffer.data(), buffer.size(), &reason), c.count);
    EXPECT_EQ(buffer, c.bytes);
    // A reason is only promised on refusal; success leaves it unchecked.
    if (c.count < 0) {
      EXPECT_EQ(reason, c.reason);
    }
  }
}

TEST(PosixRead, AWholeFileIsReadUpToItsLimitAndNoFurther) {
  TempDir dir;
  PosixSystem system;
  WriteAll(dir.File("ten"), std::vector<std::uint8_t>(10, 'a'));
  // Sparse: a file of a gigabyte costs the disk nothing.
  ASSERT_EQ(::truncate(WriteAndName(dir.File("huge"), {}).c_str(), off_t(1) << 30), 0);
  struct Case {
    const char* name;
    std::size_t limit;
    long count;
  } cases[] = {
      {"ten", 10, 10},
      {"ten", 9, kReadTooLarge},
      {"huge", std::size_t(64) << 20, kReadTooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " up to " + std::to_string(c.limit));
    // Pre-filled, so the check proves contents is replaced on success and emptied on refusal.
    std::string contents = "left over";
    std::string reason;
    const long count = system.ReadWholeFile(dir.File(c.name), c.limit, contents, &reason);
    EXPECT_EQ(count, c.count) << reason;
    EXPECT_EQ(contents, c.count >= 0 ? std::string(std::size_t(c.count), 'a') : std::string());
    if (c.count == kReadTooLarge) {
      EXPECT_EQ(reason, "it holds more than " + std::to_string(c.limit) + " bytes");
    }
  }
}

// What stands at the path before a write, and what the write must leave.
struct WriteCase {
  const char* name;
  // When set, the case needs root and is skipped otherwise.
  bool needsRoot;
  // Makes the target in the folder and returns the path to write to.
  std::function<std::string(const TempDir&)> arrange;
  bool written;
  const char* error;  // "" when written
  // Checks what the write left, after the writer has returned.
  std::function<void(const TempDir&)> check;
};

// The old content is 100 bytes and the new 3, so an overwrite in place instead of a replacement
// would show as leftover old bytes.
const std::vector<std::uint8_t> kOld(100, 7), kFresh = {1, 2, 3};

TEST(PosixWrite, EachKindOfTargetGetsTheSafeWrite) {
  const bool root = ::geteuid() == 0;
  // With umask 027, a new file made with mode 0666 ends up 0666 & ~027 = 0640; the old mask is
  // restored after the cases.
  const mode_t savedMask = ::umask(027);
  const WriteCase cases[] = {
      {"a new file gets 0666 less the umask", false, [](const TempDir& d) { return d.File("new.sav"); }, true, "",
       [](const TempDir& d) {
         EXPECT_EQ(ReadAll(d.File("new.sav")), kFresh);
         EXPECT_EQ(ModeOf(d.File("new.sav")), 0640u);
       }},
      {"an existing file keeps its permissions", false,
       [](const TempDir& d) { return WriteAndName(d.File("kept.sav"), kOld, 0604); }, true, "",
       [](const TempDir& d) {
         EXPECT_EQ(ReadAll(d.File("kept.sav")), kFresh);
         EXPECT_EQ(ModeOf(d.File("kept.sav")), 0604u);
       }},
      {"a link is followed and stays a link", false,
       [](const TempDir& d) {
         fs::create_directory(d.File("real"));
         WriteAndName(d.File("real/level.dat"), kOld, 0600);
         // The relative link target is resolved from the link's own folder, giving real/level.dat.
         fs::create_symlink("real/level.dat", d.File("level.dat"));
         return d.File("level.dat");
       },
       true, "",
       [](const TempDir& d) {
         EXPECT_TRUE(fs::is_symlink(d.File("level.dat")));
         EXPECT_EQ(ReadAll(d.File("real/level.dat")), kFresh);
         EXPECT_EQ(ModeOf(d.File("real/level.dat")), 0600u);
         EXPECT_EQ(Entries(d.File("real")), 1) << "the temporary file was made beside the target and is gone";
       }},
      {"a link to nothing makes its target", false,
       [](const TempDir& d) {
         // A dangling link: the write must create made.sav through it rather than replace the
         // link.
         fs::create_symlink("made.sav", d.File("link.sav"));
         return d.File("link.sav");
       },
       true, "",
       [](const TempDir& d) {
         EXPECT_TRUE(fs::is_symlink(d.File("link.sav")));
         EXPECT_EQ(ReadAll(d.File("made.sav")), kFresh);
       }},
      {"a read-only file is refused and kept", false,
       [](const TempDir& d) { return WriteAndName(d.File("locked.sav"), kOld, 0444); }, false, "it is read-only",
       [](const TempDir& d) {
         EXPECT_EQ(ReadAll(d.File("locked.sav")), kOld);
         EXPECT_EQ(ModeOf(d.File("locked.sav")), 0444u);
       }},
      {"a file in a folder that cannot be written stays as it was", false,
       [](const TempDir& d) {
         fs::create_directory(d.File("shut"));
         WriteAndName(d.File("shut/game.sav"), kOld);
         // Read and search only (0500): the old file stays readable, but nothing can be created
         // beside it.
         fs::permissions(d.File("shut"), fs::perms::owner_read | fs::perms::owner_exec);
         return d.File("shut/game.sav");
       },
       root, root ? "" : "cannot make a file beside it: Permission denied",  // root ignores folder permissions
       [root](const TempDir& d) {
         // Write permission comes back first so the check can proceed and TempDir can later remove
         // game.sav.
         fs::permissions(d.File("shut"), fs::perms::owner_all);
         EXPECT_EQ(ReadAll(d.File("shut/game.sav")), root ? kFresh : kOld);
         EXPECT_EQ(Entries(d.File("shut")), 1) << "nothing half-written is left beside it";
       }},
      {"a folder is refused", false,
       [](const TempDir& d) {
         fs::create_directory(d.File("folder.sav"));
         return d.File("folder.sav");
       },
       false, "it is a folder", [](const TempDir& d) { EXPECT_TRUE(fs::is_directory(d.File("folder.sav"))); }},
      {"a pipe nobody reads is refused at once", false,
       [](const TempDir& d) {
         // Nothing opens this pipe for reading, so the writer must give up without waiting.
         EXPECT_EQ(::mkfifo(d.File("pipe").c_str(), 0600), 0);
         return d.File("pipe");
       },
       false, "no program is reading the named pipe",
       [](const TempDir& d) { EXPECT_TRUE(fs::is_fifo(d.File("pipe"))); }},
      {"a pipe with a reader is written through", false,
       [](const TempDir& d) {
         EXPECT_EQ(::mkfifo(d.File("read-pipe").c_str(), 0600), 0);
         // Opened for reading first, so the write finds a reader.
         pipeReader = ::open(d.File("read-pipe").c_str(), O_RDONLY | O_NONBLOCK);
         return d.File("read-pipe");
       },
       true, "",
       [](const TempDir& d) {
         std::uint8_t got[8] = {};
         // Exactly the 3 fresh bytes must have come through the pipe.
         EXPECT_EQ(::read(pipeReader, got, sizeof got), 3);
         EXPECT_EQ(std::vector<std::uint8_t>(got, got + 3), kFresh);
         ::close(pipeReader);
         EXPECT_TRUE(fs::is_fifo(d.File("read-pipe")));
       }},
      {"a device node is written through and stays a device", true,
       [](const TempDir& d) {
         // The null device's numbers: whatever is written goes nowhere.
         EXPECT_EQ(::mknod(d.File("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
         return d.File("null");
       },
       true, "",
       [](const TempDir& d) {
         EXPECT_TRUE(fs::is_character_file(d.File("null")));
         // Only the device node remains, so no temporary file was made beside it.
         EXPECT_EQ(Entries(d.path()), 1);
       }},
      {"a full disk leaves the old file whole", false,
       [](const TempDir& d) {
         // A file size limit cuts the write short, even for root.
         const std::string path = WriteAndName(d.File("full.dat"), kOld, 0644);
         // With SIGXFSZ ignored, going past the size limit makes the write fail with an error
         // instead of killing the test.
         std::signal(SIGXFSZ, SIG_IGN);
         struct rlimit small {};
         ::getrlimit(RLIMIT_FSIZE, &small);
         // A soft limit of 2 bytes is below the 3 fresh bytes, so the write is cut short.
         small.rlim_cur = 2;
         ::setrlimit(RLIMIT_FSIZE, &small);
         return path;
       },
       false, "cannot write it: File too large",
       [](const TempDir& d) {
         struct rlimit limit {};
         ::getrlimit(RLIMIT_FSIZE, &limit);
         // The soft limit is lifted back to the hard one before anything else is written.
         limit.rlim_cur = limit.rlim_max;
         ::setrlimit(RLIMIT_FSIZE, &limit);
         std::signal(SIGXFSZ, SIG_DFL);
         EXPECT_EQ(ReadAll(d.File("full.dat")), kOld);
         EXPECT_EQ(Entries(d.path()), 1) << "the temporary file is removed";
       }},
  };
  bool skipped = false;
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Root-only cases are skipped one by one, so the rest still run for an ordinary user.
    if (c.needsRoot && !root) {
      skipped = true;
      continue;
    }
    // A fresh folder per case, so no case sees another's files.
    TempDir dir;
    PosixSystem system;
    const std::string path = c.arrange(dir);
    std::string error;
    EXPECT_EQ(system.WriteFile(path, kFresh.data(), kFresh.size(), &error), c.written) << error;
    // On success the error must stay empty, so a warning set on a good write would also fail here.
    EXPECT_EQ(error, c.written ? "" : c.error);
    c.check(dir);
  }
  ::umask(savedMask);
  // Reported only after every other case has run, so a non-root run still checks them all.
  if (skipped) GTEST_SKIP() << "the device node can only be made by root; every other case ran";
}

// Root writes into any folder whatever its permissions, so a test run as
// root (as CI runs) acts as the user nobody while it writes.
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() : saved_(::geteuid()) {
    // seteuid changes only the effective user and leaves the saved one as root, so the destructor
    // can switch back.
    if (saved_ == 0) changed_ = ::seteuid(kNobody) == 0;
  }
  ~AsUnprivilegedUser() {
    if (changed_) {
      EXPECT_EQ(::seteuid(saved_), 0);
    }
  }
  // True whenever the process is not acting as root, whether or not a switch was made.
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
  // The first write creates the file so that there is an old record to keep.
  ASSERT_TRUE(system.WriteFile(path, old.data(), old.size(), nullptr));
  // A folder that cannot be written to: the new record never lands, the old stays.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  std::string error;
  bool wrote = true;
  {
    // Scoped so that root is back before the folder's permissions are restored below, which the
    // other user could not do.
    AsUnprivilegedUser user;
    ASSERT_TRUE(user.ok()) << "cannot leave root for the write";
    wrote = system.WriteFile(path, fresh.data(), fresh.size(), &error);
  }
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_FALSE(wrote);
  // Only the system's reason is required to appear somewhere in the message, not an exact wording.
  EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(Entries(dir.path()), 1) << "nothing half-written is left beside it";
}

TEST(PosixWrite, StandardOutputIsWrittenToAsItIs) {
  // /dev/stdout leads into /proc: a pipe there has no path to replace, and a
  // file there shares its place with what else the program prints.
  TempDir dir;
  const std::string file = dir.File("out.txt");
  for (bool toFile : {false, true}) {
    SCOPED_TRACE(toFile ? "standard output is a file" : "standard output is a pipe");
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // In the pipe case the write end becomes standard output; in the file case a fresh file does.
    const int out = toFile ? ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644) : ends[1];
    // Flushed first so text buffered by stdio cannot land among the bytes under test.
    std::fflush(stdout);
    // The real standard output is kept to be put back after the writes.
    const int savedOut = ::dup(1);
    ::dup2(out, 1);
    PosixSystem system;
    std::string error;
    const std::uint8_t before[] = {'a', '\n'}, written[] = {'b', '\n'}, after[] = {'c', '\n'};
    // Bytes written before and after the WriteFile call show that it added its bytes in place
    // rather than replacing what was there.
    EXPECT_EQ(::write(1, before, 2), 2);
    const bool ok = system.WriteFile("/dev/stdout", written, 2, &error);
    EXPECT_EQ(::write(1, after, 2), 2);
    ::dup2(savedOut, 1);
    ::close(savedOut);
    if (toFile) ::close(out);
    ::close(ends[1]);
    EXPECT_TRUE(ok) << error;
    std::vector<std::uint8_t> got(16);
    if (toFile) {
      got = ReadAll(file);
    } else {
      // A failed read (-1) is clamped to an empty result rather than used as a size.
      got.resize(std::size_t(std::max<ssize_t>(0, ::read(ends[0], got.data(), got.size()))));
    }
    ::close(ends[0]);
    // Order matters here: "b" has to sit between "a" and "c".
    EXPECT_EQ(std::string(got.begin(), got.end()), "a\nb\nc\n");
  }
}

TEST(PosixRead, AFileThatTellsNoSizeIsReadWhole) {
  // /proc's files say they are empty and are not.
  PosixSystem system;
  std::string contents, reason;
  // A 1 MiB limit is ample; the point is that a reported size of zero does not stop the read.
  const long count = system.ReadWholeFile("/proc/self/status", 1 << 20, contents, &reason);
  EXPECT_GT(count, 0) << reason;
  EXPECT_EQ(contents.size(), std::size_t(count));
  // A field of the status file must be present, so real contents came back and not an empty
  // string.
  EXPECT_NE(contents.find("SigCgt:"), std::string::npos);
}

TEST(PosixEndSignals, TheFirstIsNotedTheSecondEndsAtOnce) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(::strsignal(signal));
    // Runs in a child process. Exit codes 3 and 4 mark which step failed, 0 means the second
    // signal did not end it, and the test passes only if the signal itself kills the child.
    EXPECT_EXIT(
        {
          CatchEndSignals();
          std::raise(signal);
          // Noted, and the program goes on to close as a close would.
          if (!EndSignalled()) std::_Exit(3);
          char byte = 0;
          if (::read(EndSignalFd(), &byte, 1) != 1 || byte != char(signal)) std::_Exit(4);
          std::raise(signal);
          std::_Exit(0);
        },
        ::testing::KilledBySignal(signal), "");
  }
}

TEST(PosixEndSignals, ASignalIgnoredFromTheStartStaysIgnored) {
  // As under nohup: the user asked for the program to outlive the terminal.
  EXPECT_EXIT(
      {
        std::signal(SIGHUP, SIG_IGN);
        CatchEndSignals();
        std::raise(SIGHUP);
        std::_Exit(EndSignalled() ? 3 : 0);
      },
      ::testing::ExitedWithCode(0), "");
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
    // Covers the precedence of XDG_DATA_HOME, the HOME fallback, and the empty and unset inputs.
    EXPECT_EQ(UserDataFolderFrom(c.xdgDataHome, c.home), c.expected);
  }
}

TEST(PosixFolders, MakesNestedFoldersAndTellsWritableOnes) {
  TempDir dir;
  PosixSystem system;
  // The trailing slash must not stop the folders from being made or the writable check.
  const std::string nested = dir.File("a/b/c/");
  EXPECT_TRUE(system.MakeFolders(nested));
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_TRUE(system.FolderWritable(nested));
  // A folder that does not exist counts as not writable.
  EXPECT_FALSE(system.FolderWritable(dir.File("missing/")));
  WriteAll(dir.File("plain"), {1});
  // A plain file where a folder should be makes the call fail instead of replacing the file.
  EXPECT_FALSE(system.MakeFolders(dir.File("plain/sub/"))) << "a file is in the way";
}

TEST(PosixProgram, ProgramPathIsThisTestProgram) {
  PosixSystem system;
  const std::string path = system.ProgramPath();
  // Matches the test binary's own name, so the path came from the running process.
  EXPECT_EQ(fs::path(path).filename(), "shell_posix_test");
  EXPECT_TRUE(fs::exists(path));
}

}  // namespace
}  // namespace shell::posix
