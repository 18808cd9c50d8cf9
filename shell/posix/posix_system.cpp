/*
 * Implements the System interface for POSIX desktops. File reads and writes are forwarded to the
 * shared reader and writer, while the program path, folder checks, listings and removal go
 * straight to the kernel or std::filesystem. EndRequested reports what the end-signal handling has
 * noted. The class holds no state of its own, so its methods can be called in any order.
 */
#include "shell/posix/posix_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "shell/posix/end_signals.h"
#include "shell/posix/file_io.h"

namespace shell::posix {

std::string UserDataFolderFrom(const char* xdgDataHome, const char* home) {
  // Only an absolute path is accepted, so an empty or relative value such as "relative" falls
  // through to HOME.
  if (xdgDataHome && xdgDataHome[0] == '/') return xdgDataHome;
  // For example, HOME "/home/p" gives "/home/p/.local/share"; an empty or unset HOME gives "",
  // meaning no data folder is known.
  if (home && home[0] != '\0') return std::string(home) + "/.local/share";
  return {};
}

std::string PosixSystem::ProgramPath() {
  char buffer[PATH_MAX];
  // readlink writes no terminating nul, so the string is built from the returned length n rather
  // than from buffer as a C string.
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // A failed readlink (-1) or an empty result both give "".
  if (n <= 0) return {};
  return std::string(buffer, std::size_t(n));
}

bool PosixSystem::FolderWritable(const std::string& folder) {
  // An empty folder stands for the current working directory; access checks the real user and
  // group, not the effective ones.
  return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

std::string PosixSystem::UserDataFolder() {
  return UserDataFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool PosixSystem::MakeFolders(const std::string& folder) {
  std::error_code error;
  // Errors go into error rather than throwing. The result is judged only by whether a folder
  // stands there afterwards, so an existing folder succeeds and a plain file in the way fails.
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error);
}

long PosixSystem::ReadFile(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason) {
  return ReadFileUpTo(path, buffer, size, reason);
}

long PosixSystem::ReadWholeFile(const std::string& path, std::size_t limit, std::string& contents,
                                std::string* reason) {
  return shell::ReadWholeFile(path, limit, contents, reason);
}

bool PosixSystem::WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error) {
  return WriteWholeFile(path, data, size, error);
}

std::vector<FileEntry> PosixSystem::ListFiles(const std::string& folder) {
  std::vector<FileEntry> found;
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return found;
  // "." and ".." are folders, so the regular-file test drops them; entries come back in readdir's
  // order, unsorted.
  while (const dirent* entry = ::readdir(listing)) {
    struct stat info;
    // Links are not followed: only what really lies in the folder counts.
    if (::fstatat(::dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
      found.push_back({entry->d_name, std::int64_t(info.st_mtime)});
  }
  ::closedir(listing);
  return found;
}

// False both for a missing path and for a folder, which unlink does not remove.
bool PosixSystem::RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool PosixSystem::EndRequested() { return EndSignalled(); }

}  // namespace shell::posix
