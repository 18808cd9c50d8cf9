#pragma once
// The page's system: the program's path is the page's own, and the save
// record lives in the browser's local storage, one entry per game named by
// the save path (the game's name), its bytes written as hexadecimal text.
#include <string>
#include <vector>

#include "shell/core/system.h"

namespace shell::web {

class WebSystem final : public System {
 public:
  explicit WebSystem(std::string programPath) : programPath_(std::move(programPath)) {}

  std::string ProgramPath() override { return programPath_; }
  // A page has no folders: the save goes where the page names it.
  bool FolderWritable(const std::string&) override { return false; }
  std::string UserDataFolder() override { return {}; }
  bool MakeFolders(const std::string&) override { return false; }

  long ReadFile(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason) override;
  long ReadWholeFile(const std::string& path, std::size_t limit, std::string& contents, std::string* reason) override;
  bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error) override;

  // The page keeps no recovery files (the editors stay on the desktop).
  std::vector<FileEntry> ListFiles(const std::string&) override { return {}; }
  bool RemoveFile(const std::string&) override { return false; }
  // Closing the tab ends the page without asking.
  bool EndRequested() override { return false; }

 private:
  std::string programPath_;
};

}  // namespace shell::web
