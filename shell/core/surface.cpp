/*
 * Implements the RGB surface: bounds-checked single pixels, expansion of a paletted sheet, and
 * rectangle copies under four raster ops. Blit trims negative source and destination origins
 * first, then caps width and height against both surfaces, so its row loops index only inside both
 * pixel arrays. BlitMasked is two such Blits, and FillBlack clips the same way against one
 * surface.
 */
#include "surface.h"

#include <algorithm>

namespace shell {

std::uint32_t Surface::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[std::size_t(y) * width_ + x];
}

void Surface::Set(int x, int y, std::uint32_t rgb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Dropping the top byte keeps every stored pixel in the 0x00RRGGBB form.
  pixels_[std::size_t(y) * width_ + x] = rgb & 0xFFFFFF;
}

Surface ExpandSheet(const SheetImage& image) {
  Surface sheet(image.width, image.height);
  std::uint32_t* out = sheet.pixels();
  for (int i = 0; i < image.width * image.height; ++i) {
    int index = image.indices[i];
    // An index past the palette gives black rather than a read outside it.
    out[i] = index < image.paletteSize ? (image.palette[index] & 0xFFFFFF) : 0;
  }
  return sheet;
}

void Blit(const Surface& src, int sx, int sy, int w, int h, Surface& dst, int dx, int dy, RasterOp op) {
  // Trim the left/top overhang of either surface, then the right/bottom.
  if (sx < 0) {
    // For example, sx = -3, w = 10, dx = 5 becomes sx = 0, w = 7, dx = 8: the three overhanging
    // columns are dropped and the rest lands where it would have.
    w += sx;
    dx -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    dy -= sy;
    sy = 0;
  }
  if (dx < 0) {
    w += dx;
    sx -= dx;
    dx = 0;
  }
  if (dy < 0) {
    h += dy;
    sy -= dy;
    dy = 0;
  }
  // For example, a source 160 wide with sx = 150 and w = 20 copies only 10 columns.
  w = std::min({w, src.width() - sx, dst.width() - dx});
  h = std::min({h, src.height() - sy, dst.height() - dy});
  // An overhang larger than the rectangle leaves w or h at zero or below, so nothing is drawn.
  if (w <= 0 || h <= 0) return;

  for (int row = 0; row < h; ++row) {
    const std::uint32_t* from = src.pixels() + std::size_t(sy + row) * src.width() + sx;
    std::uint32_t* to = dst.pixels() + std::size_t(dy + row) * dst.width() + dx;
    switch (op) {
      case RasterOp::SRCCOPY:
        std::copy(from, from + w, to);
        break;
      case RasterOp::SRCPAINT:
        for (int i = 0; i < w; ++i) to[i] |= from[i];
        break;
      case RasterOp::SRCAND:
        for (int i = 0; i < w; ++i) to[i] &= from[i];
        break;
      case RasterOp::SRCINVERT:
        for (int i = 0; i < w; ++i) to[i] ^= from[i];
        break;
    }
  }
}

void BlitMasked(const Surface& src, int sx, int sy, int maskX, int maskY, int w, int h, Surface& dst, int dx, int dy) {
  // The AND must come first so the picture's area is black before the XOR lays the picture onto
  // it.
  Blit(src, maskX, maskY, w, h, dst, dx, dy, RasterOp::SRCAND);
  Blit(src, sx, sy, w, h, dst, dx, dy, RasterOp::SRCINVERT);
}

void FillBlack(Surface& dst, int x, int y, int w, int h) {
  if (x < 0) {
    w += x;
    x = 0;
  }
  if (y < 0) {
    h += y;
    y = 0;
  }
  w = std::min(w, dst.width() - x);
  h = std::min(h, dst.height() - y);
  if (w <= 0 || h <= 0) return;
  for (int row = 0; row < h; ++row) {
    std::uint32_t* to = dst.pixels() + std::size_t(y + row) * dst.width() + x;
    std::fill(to, to + w, 0u);
  }
}

}  // namespace shell
