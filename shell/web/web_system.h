#pragma once
// The page's system: the program's path is the page's own, and the save
// record lives in the browser's local storage, one entry per game named by
// the save path (the game's name), its bytes written as hexadecimal text.
#include <string>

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
  bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error) override;

 private:
  std::string programPath_;
};

}  // namespace shell::web
