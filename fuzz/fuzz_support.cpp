/*
 * Sends each failed fuzz check to a replaceable handler, which by default prints the check and
 * aborts, and writes input bytes to scratch files named per process.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "fuzz/fuzz_input.h"

namespace fuzz {
namespace {

void StopOnFailure(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

CheckFailureHandler onFailure = &StopOnFailure;

}  // namespace

// Passing null restores the aborting default, so a caller can undo its own handler.
void SetCheckFailureHandler(CheckFailureHandler handler) { onFailure = handler ? handler : &StopOnFailure; }
void CheckFailed(const char* what) { onFailure(what); }

std::string ScratchPath(const char* name) {
  // /dev/shm keeps the many small writes of a fuzz run off the disk.
  const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  // The process id keeps parallel fuzz processes apart: pid 4242 and name "lv" give
  // /dev/shm/games-fuzz-4242-lv.
  return std::string(folder) + "/games-fuzz-" + std::to_string(getpid()) + "-" + name;
}

void WriteScratch(const std::string& path, const std::uint8_t* data, std::size_t size) {
  // Truncating drops any longer earlier contents.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  Require(bool(file), "the scratch file is written");
}

}  // namespace fuzz
