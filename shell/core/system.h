#pragma once
// What the cores need of the operating system, and nothing more: the
// program's own path, where the save may go, whole small files, and whether
// the session asked the program to end. The desktop programs use the POSIX
// one (shell/posix); a browser build keeps its files in local storage
// instead. No type of any one system appears here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// What a read gives instead of a count when it reads nothing.
inline constexpr long kReadRefused = -1;   // something is there but cannot be read; reason says why
inline constexpr long kReadMissing = -2;   // nothing is there
inline constexpr long kReadTooLarge = -3;  // ReadWholeFile only: larger than its limit

// A plain file in a folder, as ListFiles finds it.
struct FileEntry {
  std::string name;              // without the folder
  std::int64_t modifiedSeconds;  // since the epoch
};

class System {
 public:
  virtual ~System() = default;

  // The running program's own path; "" when it cannot be told.
  virtual std::string ProgramPath() = 0;
  // Whether files can be made in folder ("" is the working folder).
  virtual bool FolderWritable(const std::string& folder) = 0;
  // The folder where the user's programs keep their data; "" when there is none.
  virtual std::string UserDataFolder() = 0;
  // Makes folder and any missing parents; true when it exists afterwards.
  virtual bool MakeFolders(const std::string& folder) = 0;

  // Reads up to size bytes from the start of the plain file at path.
  // Returns the count read, kReadMissing, or kReadRefused (a folder, a pipe,
  // a device, no permission, a read failing part-way); reason, when given,
  // then says why.
  virtual long ReadFile(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason) = 0;
  // Reads the whole plain file at path into contents, as ReadFile does, or
  // kReadTooLarge when it holds more than limit bytes.
  virtual long ReadWholeFile(const std::string& path, std::size_t limit, std::string& contents,
                             std::string* reason) = 0;
  // Puts data at path whole, or leaves what was there: a failed write never
  // leaves a cut-off file. A link is followed, a plain file keeps its
  // permissions and a read-only one is refused; a device or a pipe is written
  // to as it is. False with error set when given.
  virtual bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error) = 0;

  // The plain files in folder (none when it is missing).
  virtual std::vector<FileEntry> ListFiles(const std::string& folder) = 0;
  virtual bool RemoveFile(const std::string& path) = 0;

  // Whether the user or the session asked the program to end (on POSIX, a
  // SIGTERM, SIGHUP or SIGINT). The program then closes as a close does.
  virtual bool EndRequested() = 0;
};

}  // namespace shell
