#include "shell/posix/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace shell {
namespace {

bool Fail(std::string* error, const char* what) {
  if (error) *error = std::string(what) + ": " + std::strerror(errno);
  return false;
}

}  // namespace

long ReadFileUpTo(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason) {
  const auto fail = [reason](int fd, const char* why) {
    if (reason) *reason = why;
    if (fd >= 0) ::close(fd);
    return -1L;
  };
  // Non-blocking, so a named pipe in place of a file cannot hang the read.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(fd, std::strerror(errno));
  struct stat info;
  if (::fstat(fd, &info) != 0) return fail(fd, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail(fd, S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file");
  std::size_t total = 0;
  while (total < size) {
    ssize_t got = ::read(fd, buffer + total, size - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(fd, std::strerror(errno));
    if (got == 0) break;
    total += std::size_t(got);
  }
  ::close(fd);
  return long(total);
}

bool WriteFileAtomically(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error) {
  struct stat info;
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    errno = EISDIR;
    return Fail(error, "cannot replace a folder");
  }
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return Fail(error, "cannot create");
  // mkstemp makes the file private; a save or level file is an ordinary one.
  ::fchmod(fd, 0644);
  std::size_t done = 0;
  while (done < size) {
    ssize_t put = ::write(fd, data + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      int saved = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      errno = saved;
      return Fail(error, "cannot write");
    }
    done += std::size_t(put);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot write");
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot replace");
  }
  return true;
}

}  // namespace shell
