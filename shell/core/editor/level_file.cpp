#include "shell/core/editor/level_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "shell/core/file_io.h"

namespace shell::editor {

long ReadLevelFile(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string& reason) {
  // Without O_NONBLOCK a named pipe would hold the editor until a writer came.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    reason = std::strerror(errno);
    return -1;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    reason = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    ::close(fd);
    return -1;
  }
  std::size_t total = 0;
  while (total < size) {
    ssize_t got = ::read(fd, buffer + total, size - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      reason = std::strerror(errno);
      ::close(fd);
      return -1;
    }
    if (got == 0) break;
    total += std::size_t(got);
  }
  ::close(fd);
  return long(total);
}

bool WriteLevelFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string& reason) {
  return WriteFileAtomically(path, data, size, &reason);
}

}  // namespace shell::editor
