#pragma once
// Helpers for driving an editor without its window: a host that records
// what the window would show, a scratch folder, and file helpers.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/core/editor/floor_editor.h"

namespace shell::editor::testing {

class FakeHost : public EditorHost {
 public:
  std::string caption;
  int presents = 0;
  void SetCaption(const std::string& text) override { caption = text; }
  void Present() override { ++presents; }
};

// A folder of its own for one test, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "editor_test_XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Bytes 0, 1, 2, ... wrapping at 256, so every offset of a file is told apart.
inline std::vector<std::uint8_t> Ramp(std::size_t size, int start = 0) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = std::uint8_t(start + int(i));
  return bytes;
}

// Client pixel in the middle of floor cell (cx, cy) of the 256x256 view.
constexpr int CellX(int cx) { return kViewCell * cx + kViewCell / 2; }
constexpr int CellY(int cy) { return kViewCell * (cy + 1) + kViewCell / 2; }

// Whether the 10x10 square at (x, y) of a equals the one at (sx, sy) of b.
inline bool SameSquare(const Surface& a, int x, int y, const Surface& b, int sx, int sy) {
  for (int row = 0; row < kCellSize; ++row)
    for (int col = 0; col < kCellSize; ++col)
      if (a.At(x + col, y + row) != b.At(sx + col, sy + row)) return false;
  return true;
}

}  // namespace shell::editor::testing
