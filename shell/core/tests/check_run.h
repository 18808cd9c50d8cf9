#pragma once
// Running a program's command line in the test, as the shell would, with
// what it printed; and small floors drawn cell by cell for the floor check.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/floor_check.h"
#include "shell/core/headless.h"
#include "shell/posix/posix_system.h"

namespace shell::testing {

struct ProgramRun {
  int status = -1;
  std::string out, err;
};

// The program's entry with args after its name; a window opening fails the test.
inline ProgramRun RunProgram(const GameProfile& profile, const GameFactory& factory, const FloorChecker* checker,
                             const std::vector<std::string>& args) {
  std::vector<const char*> argv = {profile.id};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  posix::PosixSystem system;
  ProgramRun run;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  run.status = ProgramMain(
      int(argv.size()), const_cast<char**>(argv.data()), profile, factory,
      [](int, char**, const RunOptions&, const Replay&, System&) {
        ADD_FAILURE() << "a window was opened";
        return 0;
      },
      system, checker);
  run.err = ::testing::internal::GetCapturedStderr();
  run.out = ::testing::internal::GetCapturedStdout();
  return run;
}

// One 16 by 15 floor, empty until cells are put on it.
struct TestFloor {
  std::array<std::uint8_t, 240> cells{};
  TestFloor& Put(int cx, int cy, int code) {
    cells[std::size_t(cy * 16 + cx)] = std::uint8_t(code);
    return *this;
  }
  TestFloor& Row(int cy, int code) {
    for (int cx = 0; cx < 16; ++cx) Put(cx, cy, code);
    return *this;
  }
};

// A level file of floorCount floors, the given ones first, the rest empty.
inline std::vector<std::uint8_t> LevelFile(int floorCount, const std::vector<TestFloor>& floors) {
  std::vector<std::uint8_t> file(std::size_t(floorCount) * 240, 0);
  for (std::size_t i = 0; i < floors.size(); ++i)
    std::copy(floors[i].cells.begin(), floors[i].cells.end(), file.begin() + std::ptrdiff_t(i * 240));
  return file;
}

}  // namespace shell::testing
