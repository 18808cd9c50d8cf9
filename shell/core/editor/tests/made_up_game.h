#pragma once
// A small made-up game for the shared editor core: three floors, two palette
// rows, and a sheet where every cell picture is a flat colour of its own.
#include <gtest/gtest.h>

#include <vector>

#include "shell/core/editor/tests/editor_test_support.h"
#include "shell/posix/posix_system.h"

namespace shell::editor::testing {

// Codes 0 to 31 are named "code 0" to "code 31"; a floor mirrored left to
// right swaps codes 4 and 5, as a game swaps its left and right pieces.
inline constexpr const char* kNames[32] = {"code 0",  "code 1",  "code 2",  "code 3",  "code 4",  "code 5",  "code 6",
                                           "code 7",  "code 8",  "code 9",  "code 10", "code 11", "code 12", "code 13",
                                           "code 14", "code 15", "code 16", "code 17", "code 18", "code 19", "code 20",
                                           "code 21", "code 22", "code 23", "code 24", "code 25", "code 26", "code 27",
                                           "code 28", "code 29", "code 30", "code 31"};
constexpr std::uint8_t SwapFourAndFive(std::uint8_t code) { return code == 4 ? 5 : code == 5 ? 4 : code; }
constexpr EditorLayout kLayout{3, 2, 20, {140, 100}, {130, 100}, 54, kNames, &SwapFourAndFive, "made-up.dat"};
constexpr std::uint32_t kRed = 0xFF0000;

inline std::uint32_t CodeColour(int code) { return 0x102030u + std::uint32_t(code) * 0x010203u; }

// Code k's picture is a flat square; the cursor is a white mask and a red
// outline; the "?" glyph is a white block.
inline Surface MakeSheet() {
  Surface sheet(160, 130);
  for (int code = 0; code < kLayout.knownCodes(); ++code)
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) sheet.Set(10 * (code % 16) + x, 10 * (code / 16) + 20 + y, CodeColour(code));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      sheet.Set(140 + x, 100 + y, 0xFFFFFF);
      const bool edge = x == 0 || y == 0 || x == 9 || y == 9;
      sheet.Set(130 + x, 100 + y, edge ? kRed : 0);
    }
  const int question = '?';
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) sheet.Set(8 * (question % 16) + x, 8 * (question / 16) + 54 + y, 0xFFFFFF);
  return sheet;
}

class TestEditor final : public FloorEditor {
 public:
  TestEditor(const Surface& sheet, EditorHost& host, System& system) : FloorEditor(kLayout, sheet, host, system) {}
  std::vector<int> plays;
  std::vector<std::vector<std::uint8_t>> setPlays;  // the floors each Play Set handed over
  const std::uint8_t* lastSetPlayed = nullptr;

 protected:
  void StartTestPlay(int floorIndex) override { plays.push_back(floorIndex); }
  void StartSetPlay(const std::uint8_t* floors) override {
    setPlays.emplace_back(floors, floors + kLayout.setBytes());
    lastSetPlayed = floors;
  }
};

class FloorEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { editor.Start(); }
  void Select(int code) {
    for (int i = 0; i < 32; ++i) editor.KeyDown(EditorKey::Up);
    for (int i = 0; i < 32; ++i) editor.KeyDown(EditorKey::Left);
    for (int i = 0; i < code / 16; ++i) editor.KeyDown(EditorKey::Down);
    for (int i = 0; i < code % 16; ++i) editor.KeyDown(EditorKey::Right);
    ASSERT_EQ(editor.selectedCode(), code);
  }
  void Paint(int cx, int cy, int code) {
    Select(code);
    editor.MouseDown(MouseButton::Left, false, CellX(cx), CellY(cy));
  }
  // The picture's square for floor cell (cx, cy) shows code's picture.
  bool Shows(int cx, int cy, int code) {
    return SameSquare(editor.picture(), 10 * cx, 10 * cy + 10, sheet, 10 * (code % 16), 10 * (code / 16) + 20);
  }

  Surface sheet = MakeSheet();
  FakeHost host;
  posix::PosixSystem system;  // level files in a scratch folder, through the real writer
  TestEditor editor{sheet, host, system};
  ScratchDir dir;
};

}  // namespace shell::editor::testing
