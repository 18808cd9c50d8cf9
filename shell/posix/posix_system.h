#pragma once
// The operating system as the desktop programs see it: /proc for the
// program's path, the XDG data folder, the file reader and writer, and the
// signals that end the program (once CatchEndSignals has taken them).
#include "shell/core/system.h"

namespace shell::posix {

// $XDG_DATA_HOME when it is an absolute path (a relative one is invalid and
// ignored), else $HOME/.local/share; "" when neither is set.
std::string UserDataFolderFrom(const char* xdgDataHome, const char* home);

class PosixSystem final : public System {
 public:
  std::string ProgramPath() override;
  bool FolderWritable(const std::string& folder) override;
  std::string UserDataFolder() override;
  bool MakeFolders(const std::string& folder) override;
  long ReadFile(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason) override;
  long ReadWholeFile(const std::string& path, std::size_t limit, std::string& contents, std::string* reason) override;
  bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error) override;
  std::vector<FileEntry> ListFiles(const std::string& folder) override;
  bool RemoveFile(const std::string& path) override;
  bool EndRequested() override;
};

}  // namespace shell::posix
