#pragma once
// The three drawing surfaces and the two primitives every picture is made of.
#include <cstdint>
#include <vector>

#include "sheet_image.h"

namespace shell {

constexpr int kScreenSize = 160;

enum class RasterOp { SRCCOPY, SRCPAINT, SRCAND, SRCINVERT };

// 32-bit RGB pixels (0x00RRGGBB); black is 0.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height, 0) {}

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t* pixels() { return pixels_.data(); }
  const std::uint32_t* pixels() const { return pixels_.data(); }

  // Out-of-range reads give black, writes are dropped: handy in tests.
  std::uint32_t At(int x, int y) const;
  void Set(int x, int y, std::uint32_t rgb);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

Surface ExpandSheet(const SheetImage& image);

// Copies the w-by-h rectangle at (sx, sy) of src to (dx, dy) of dst. The
// rectangle is clipped against both surfaces, so no coordinate can reach
// outside either one.
void Blit(const Surface& src, int sx, int sy, int w, int h, Surface& dst, int dx, int dy, RasterOp op);

// Draws the w-by-h picture at (sx, sy) of src over dst at (dx, dy) through
// its mask at (maskX, maskY): the mask with AND, then the picture with XOR.
// A mask is white where the background shows through and black under the
// picture, so the picture lands on black. Each rectangle is clipped on its
// own, as two Blit calls would be.
void BlitMasked(const Surface& src, int sx, int sy, int maskX, int maskY, int w, int h, Surface& dst, int dx, int dy);

void FillBlack(Surface& dst, int x, int y, int w, int h);

}  // namespace shell
