#pragma once
// A system whose files live in memory: for rigs and tests that must not
// touch the disk, and as the pattern for a system without a file system.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/core/system.h"

namespace shell {

class MemorySystem : public System {
 public:
  std::string programPath = "/nowhere/game";
  std::string userDataFolder;             // "": none
  std::set<std::string> readOnlyFolders;  // no file can be written in these (each ends with '/')
  std::map<std::string, std::vector<std::uint8_t>> files;
  std::set<std::string> folders;  // made by MakeFolders

  std::string ProgramPath() override { return programPath; }
  bool FolderWritable(const std::string& folder) override { return readOnlyFolders.count(folder) == 0; }
  std::string UserDataFolder() override { return userDataFolder; }
  bool MakeFolders(const std::string& folder) override {
    folders.insert(folder);
    return true;
  }
  long ReadFile(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason) override {
    const auto file = files.find(path);
    if (file == files.end()) {
      if (reason) *reason = "No such file or directory";
      return -1;
    }
    const std::size_t count = std::min(size, file->second.size());
    std::copy_n(file->second.begin(), count, buffer);
    return long(count);
  }
  bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error) override {
    if (!FolderWritable(path.substr(0, path.rfind('/') + 1))) {
      if (error) *error = "cannot create: Permission denied";
      return false;
    }
    files[path].assign(data, data + size);
    return true;
  }
};

}  // namespace shell
