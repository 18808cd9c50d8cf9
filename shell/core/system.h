#pragma once
// What the cores need of the operating system, and nothing more: the
// program's own path, where the save may go, and whole small files. The
// desktop programs use the POSIX one (shell/posix); a browser build keeps
// its files in local storage instead. No type of any one system appears here.
#include <cstddef>
#include <cstdint>
#include <string>

namespace shell {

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

  // Reads up to size bytes from the start of the file at path. Returns the
  // count read, or -1 when the file is missing, not a plain file, or a read
  // fails part-way; reason, when given, then says why.
  virtual long ReadFile(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason) = 0;
  // Replaces the file at path with data whole, or leaves what was there: a
  // failed write never leaves a cut-off file. False with error set when given.
  virtual bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error) = 0;
};

}  // namespace shell
