#include "shell/posix/file_io.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "shell/core/system.h"

namespace shell {
namespace {

constexpr int kMostLinks = 40;  // as many as the kernel follows in one path

std::string ErrorText(int error) { return std::strerror(error); }

void Say(std::string* out, std::string text) {
  if (out) *out = std::move(text);
}

// What a thing that is not a plain file is, for a message.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a named pipe, not a regular file";
  if (S_ISCHR(mode)) return "it is a device, not a regular file";
  if (S_ISBLK(mode)) return "it is a block device, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  return "it is not a regular file";
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes now, reporting what a late write error the close brings.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 || errno == EINTR;
  }

 private:
  int fd_;
};

// Opens the plain file at path for reading; a count code on failure.
long OpenForReading(const std::string& path, Descriptor& file, struct stat& info, std::string* reason) {
  // Looked at before opening: opening a pipe or a device can block or act.
  if (::stat(path.c_str(), &info) != 0) {
    const int error = errno;
    Say(reason, ErrorText(error));
    return error == ENOENT ? kReadMissing : kReadRefused;
  }
  if (!S_ISREG(info.st_mode)) {
    Say(reason, KindOf(info.st_mode));
    return kReadRefused;
  }
  file.Reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) {
    const int error = errno;
    Say(reason, ErrorText(error));
    return error == ENOENT ? kReadMissing : kReadRefused;
  }
  // Something else may have been put there since the look.
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    Say(reason, "it is not a regular file");
    return kReadRefused;
  }
  return 0;
}

// Reads until size bytes or the end; the count, or kReadRefused.
long ReadInto(int fd, std::uint8_t* buffer, std::size_t size, std::string* reason) {
  std::size_t total = 0;
  while (total < size) {
    const ssize_t got = ::read(fd, buffer + total, size - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Say(reason, ErrorText(errno));
      return kReadRefused;
    }
    if (got == 0) break;
    total += std::size_t(got);
  }
  return long(total);
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = ::write(fd, data + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && errno == EAGAIN) {
      // A descriptor someone else made non-blocking: wait until it takes more.
      pollfd ready{fd, POLLOUT, 0};
      if (::poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
      return false;
    }
    if (put < 0) return false;
    if (put == 0) {
      errno = EIO;
      return false;
    }
    done += std::size_t(put);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether folder, its links resolved, is inside /proc: a link there (as
// /dev/stdout's /proc/self/fd/1) stands for a file the program already has
// open, which may be a pipe with no real path, not a place for a new file.
bool InProc(const std::string& folder) {
  char resolved[PATH_MAX];
  return ::realpath(folder.c_str(), resolved) && std::strncmp(resolved, "/proc/", 6) == 0;
}

// Where a write lands and how.
struct Target {
  enum Kind { Replace, WriteThrough, Refuse } kind;
  std::string path;  // the file to replace, or the path to open
  bool exists = false;
  struct stat info {};
  std::string reason;  // for Refuse
  int ownFd = -1;      // WriteThrough: a descriptor this program has open, written to as it is
};

Target Refused(std::string reason) { return {Target::Refuse, {}, false, {}, std::move(reason)}; }

Target ThroughIfWritable(const std::string& path, const struct stat& info, int ownFd = -1) {
  if (S_ISDIR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISSOCK(info.st_mode)) return Refused(KindOf(info.st_mode));
  return {Target::WriteThrough, path, true, info, {}, ownFd};
}

// The descriptor a /proc link stands for when it is one of this program's
// own (/dev/stdout is /proc/self/fd/1), else -1. Written to as it is, it
// shares its place in the file with what else the program prints there.
int OwnDescriptor(const std::string& link) {
  char folder[PATH_MAX];
  if (!::realpath(FolderOf(link).c_str(), folder)) return -1;
  if (std::string(folder) != "/proc/" + std::to_string(::getpid()) + "/fd") return -1;
  const std::string name = NameOf(link);
  if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(name);
}

// Follows links from path to what stands at the end of them.
Target Resolve(const std::string& path) {
  if (path.empty()) return Refused("no file name");
  std::string at = path;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat info;
    if (::lstat(at.c_str(), &info) != 0) {
      if (errno == ENOENT) return {Target::Replace, at, false, {}, {}};
      return Refused(ErrorText(errno));
    }
    if (S_ISLNK(info.st_mode)) {
      if (InProc(FolderOf(at))) {
        if (::stat(path.c_str(), &info) != 0) return Refused(ErrorText(errno));
        return ThroughIfWritable(path, info, OwnDescriptor(at));
      }
      char link[PATH_MAX];
      const ssize_t length = ::readlink(at.c_str(), link, sizeof link - 1);
      if (length < 0) return Refused(ErrorText(errno));
      const std::string to(link, std::size_t(length));
      at = to[0] == '/' ? to : FolderOf(at) + "/" + to;
      continue;
    }
    if (S_ISREG(info.st_mode)) return {Target::Replace, at, true, info, {}};
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) return ThroughIfWritable(at, info);
    return Refused(KindOf(info.st_mode));
  }
  return Refused(ErrorText(ELOOP));
}

bool Fail(std::string* error, const std::string& what, int code) {
  Say(error, what + ": " + ErrorText(code));
  return false;
}

bool WriteThrough(const Target& target, const std::uint8_t* data, std::size_t size, std::string* error) {
  if (target.ownFd >= 0) {
    if (!WriteAll(target.ownFd, data, size)) return Fail(error, "cannot write it", errno);
    return true;
  }
  // Non-blocking, so a pipe nobody reads is refused instead of waited on.
  const int fd = ::open(target.path.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENXIO && S_ISFIFO(target.info.st_mode)) {
      Say(error, "no program is reading the named pipe");
      return false;
    }
    return Fail(error, "cannot open it", errno);
  }
  Descriptor file(fd);
  struct stat info;
  if (::fstat(fd, &info) != 0) return Fail(error, "cannot open it", errno);
  if (S_ISDIR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISSOCK(info.st_mode)) {
    Say(error, KindOf(info.st_mode));
    return false;
  }
  // From here a slow reader is waited for, as any program writing to it would.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (!WriteAll(fd, data, size)) return Fail(error, "cannot write it", errno);
  if (!file.Close()) return Fail(error, "cannot write it", errno);
  return true;
}

// A name beside the target that no other write picks at the same time.
std::string TemporaryName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const unsigned long mix = (unsigned long)(now.tv_nsec) ^ (unsigned long)(counter++) << 20;
  char suffix[40];
  std::snprintf(suffix, sizeof suffix, ".%ld-%lx", long(::getpid()), mix);
  return FolderOf(path) + "/" + NameOf(path) + suffix;
}

void FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // The file is already in place; a folder that cannot be flushed changes nothing.
  ::fsync(fd);
  ::close(fd);
}

bool Replace(const Target& target, const std::uint8_t* data, std::size_t size, std::string* error) {
  if (target.exists) {
    // Checked by the bits too: root may write anything, but a file its owner
    // made read-only is not to be replaced behind their back.
    if ((target.info.st_mode & 0222) == 0) {
      Say(error, "it is read-only");
      return false;
    }
    if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
      return Fail(error, "it cannot be written", errno);
  }
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryName(target.path);
    // A new file gets 0666 less the umask; a replacement starts private and
    // then takes the old file's owner and permissions.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, target.exists ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) return Fail(error, "cannot make a file beside it", errno);
  }
  if (fd < 0) return Fail(error, "cannot make a file beside it", EEXIST);
  Descriptor file(fd);
  const auto failWith = [&](const char* what) {
    const int code = errno;
    if (file.get() >= 0) file.Close();
    ::unlink(temp.c_str());
    return Fail(error, what, code);
  };
  if (target.exists) {
    if (target.info.st_uid != ::geteuid() || target.info.st_gid != ::getegid())
      static_cast<void>(::fchown(fd, target.info.st_uid, target.info.st_gid));  // only root may give a file away
    if (::fchmod(fd, target.info.st_mode & 07777) != 0) return failWith("cannot set its permissions");
  }
  if (!WriteAll(fd, data, size)) return failWith("cannot write it");
  if (::fsync(fd) != 0) return failWith("cannot write it");
  if (!file.Close()) return failWith("cannot write it");
  if (::rename(temp.c_str(), target.path.c_str()) != 0) return failWith("cannot replace it");
  FlushFolder(FolderOf(target.path));
  return true;
}

}  // namespace

long ReadFileUpTo(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason) {
  Descriptor file;
  struct stat info;
  if (const long failed = OpenForReading(path, file, info, reason); failed < 0) return failed;
  return ReadInto(file.get(), buffer, size, reason);
}

long ReadWholeFile(const std::string& path, std::size_t limit, std::string& contents, std::string* reason) {
  Descriptor file;
  struct stat info;
  if (const long failed = OpenForReading(path, file, info, reason); failed < 0) return failed;
  const auto tooLarge = [&] {
    Say(reason, "it holds more than " + std::to_string(limit) + " bytes");
    contents.clear();
    return kReadTooLarge;
  };
  if (std::uint64_t(info.st_size) > limit) return tooLarge();
  // One byte past the limit tells a file that grew since it was looked at;
  // a file that tells no size (as in /proc) is read in growing steps.
  contents.assign(std::min<std::size_t>(std::size_t(info.st_size), limit) + 1, '\0');
  std::size_t total = 0;
  for (;;) {
    const long got =
        ReadInto(file.get(), reinterpret_cast<std::uint8_t*>(contents.data()) + total, contents.size() - total, reason);
    if (got < 0) return got;
    total += std::size_t(got);
    if (total > limit) return tooLarge();
    if (total < contents.size()) break;
    contents.resize(std::min(contents.size() * 2, limit + 1));
  }
  contents.resize(total);
  return long(total);
}

bool WriteWholeFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error) {
  const Target target = Resolve(path);
  switch (target.kind) {
    case Target::Replace:
      return Replace(target, data, size, error);
    case Target::WriteThrough:
      return WriteThrough(target, data, size, error);
    case Target::Refuse:
      break;
  }
  Say(error, target.reason);
  return false;
}

}  // namespace shell
