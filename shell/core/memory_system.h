/*
 * Keeps each file as bytes in a map keyed by its full path, with sets that make a path unreadable
 * or a folder read-only. Find is the one lookup for both reads and treats an unreadable path as
 * absent. MakeFolders only records a folder and has no effect on FolderWritable.
 */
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
  std::map<std::string, std::int64_t> modifiedSeconds;  // a file not named here was modified at 0
  std::set<std::string> unreadable;                     // files that are there but cannot be read
  std::set<std::string> folders;                        // made by MakeFolders
  bool endRequested = false;

  std::string ProgramPath() override { return programPath; }
  // An exact string match: "/save/" and "/save" are different folders.
  bool FolderWritable(const std::string& folder) override { return readOnlyFolders.count(folder) == 0; }
  std::string UserDataFolder() override { return userDataFolder; }
  bool MakeFolders(const std::string& folder) override {
    folders.insert(folder);
    return true;
  }
  long ReadFile(const std::string& path, std::uint8_t* buffer, std::size_t size, std::string* reason) override {
    const std::vector<std::uint8_t>* file = Find(path, reason);
    // The code comes from unreadable, not from files, so a path listed there gives kReadRefused
    // even when no such file exists.
    if (!file) return unreadable.count(path) ? kReadRefused : kReadMissing;
    // At most size bytes are copied; a longer file is cut, and a shorter one leaves the rest of
    // buffer as it was.
    const std::size_t count = std::min(size, file->size());
    std::copy_n(file->begin(), count, buffer);
    return long(count);
  }
  long ReadWholeFile(const std::string& path, std::size_t limit, std::string& contents, std::string* reason) override {
    const std::vector<std::uint8_t>* file = Find(path, reason);
    if (!file) return unreadable.count(path) ? kReadRefused : kReadMissing;
    if (file->size() > limit) return kReadTooLarge;
    contents.assign(file->begin(), file->end());
    return long(contents.size());
  }
  bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size, std::string* error) override {
    // The folder is everything up to and including the last '/'; a path without '/' checks "",
    // since npos + 1 wraps to 0. A path in unreadable refuses writes too.
    if (!FolderWritable(path.substr(0, path.rfind('/') + 1)) || unreadable.count(path)) {
      if (error) *error = "Permission denied";
      return false;
    }
    // Replaces any earlier contents; modifiedSeconds is not touched.
    files[path].assign(data, data + size);
    return true;
  }
  std::vector<FileEntry> ListFiles(const std::string& folder) override {
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<FileEntry> found;
    for (const auto& [path, bytes] : files) {
      // Only direct children: folder "a" lists "a/b.sav" but not "a/x/b.sav", and an empty folder
      // lists the paths that have no '/'.
      if (path.compare(0, prefix.size(), prefix) != 0 || path.find('/', prefix.size()) != std::string::npos) continue;
      const auto modified = modifiedSeconds.find(path);
      found.push_back({path.substr(prefix.size()), modified == modifiedSeconds.end() ? 0 : modified->second});
    }
    return found;
  }
  bool RemoveFile(const std::string& path) override { return files.erase(path) > 0; }
  bool EndRequested() override { return endRequested; }

 private:
  const std::vector<std::uint8_t>* Find(const std::string& path, std::string* reason) const {
    const auto file = files.find(path);
    if (file != files.end() && !unreadable.count(path)) return &file->second;
    if (reason) *reason = unreadable.count(path) ? "Permission denied" : "No such file or directory";
    return nullptr;
  }
};

}  // namespace shell
