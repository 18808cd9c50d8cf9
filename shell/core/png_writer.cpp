/*
 * Expands an 0x00RRGGBB picture into 8-bit RGB or RGBA rows, repeating each pixel scale times each
 * way, then encodes them with libpng's simplified write-to-memory API; WritePng puts those bytes
 * in a file.
 */
#include "png_writer.h"

#include <png.h>

#include <fstream>
#include <limits>

namespace shell {

std::vector<std::uint8_t> EncodePng(int width, int height, const std::uint32_t* rgb, int scale, bool blackIsClear) {
  // A scale of 0 or less draws at 1.
  if (scale < 1) scale = 1;
  // libpng takes the size as 32-bit rows and columns; refuse what would not fit.
  const long long outW = static_cast<long long>(width) * scale, outH = static_cast<long long>(height) * scale;
  const int channels = blackIsClear ? 4 : 3;
  // Row bytes are checked: 320 pixels at scale 3 with alpha make 960 columns, 3840 bytes per row.
  if (width <= 0 || height <= 0 || outW * channels > std::numeric_limits<png_int_32>::max() ||
      outH > std::numeric_limits<png_int_32>::max())
    return {};

  std::vector<std::uint8_t> pixels;
  pixels.reserve(std::size_t(outW * outH * channels));
  for (long long y = 0; y < outH; ++y) {
    // Nearest-neighbour: at scale 2 output rows 0 and 1 both read source row 0, and columns
    // likewise.
    const std::uint32_t* row = rgb + std::size_t(y / scale) * std::size_t(width);
    for (long long x = 0; x < outW; ++x) {
      const std::uint32_t p = row[x / scale];
      pixels.push_back(std::uint8_t(p >> 16));
      pixels.push_back(std::uint8_t(p >> 8));
      pixels.push_back(std::uint8_t(p));
      // Only the colour bits decide, so 0xFF000000 is transparent too.
      if (blackIsClear) pixels.push_back((p & 0xFFFFFF) == 0 ? 0 : 255);
    }
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(outW);
  image.height = png_uint_32(outH);
  image.format = blackIsClear ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // First the size, then the same call into a buffer of that size.
  png_alloc_size_t size = 0;
  // A row stride of 0 lets libpng work it out from width and format.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
  std::vector<std::uint8_t> png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
  png.resize(size);
  return png;
}

bool WritePng(const std::string& path, int width, int height, const std::uint32_t* rgb, int scale, bool blackIsClear) {
  const std::vector<std::uint8_t> png = EncodePng(width, height, rgb, scale, blackIsClear);
  if (png.empty()) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  // True only when the open, the write and the flush all succeeded.
  return bool(file.flush());
}

}  // namespace shell
