// Makes a game's desktop icons from its own sprite art: the player's first
// picture, scaled by whole pixels and centred, black made transparent.
// usage: make-icons GAME APP_ID OUTDIR  (writes OUTDIR/NxN/apps/APP_ID.png)
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dinkett/core/profile.h"
#include "lurigo/core/profile.h"
#include "shell/core/png_writer.h"
#include "shell/core/surface.h"
#include "vormel/core/profile.h"

namespace {

const int kSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kPicture = 10;  // the player's picture at (0, 0) of every sheet

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make-icons vormel|dinkett|lurigo APP_ID OUTDIR\n");
    return 2;
  }
  const shell::SheetImage* image = nullptr;
  if (std::strcmp(argv[1], "vormel") == 0) image = &vormel::SpriteSheet();
  if (std::strcmp(argv[1], "dinkett") == 0) image = &dinkett::SpriteSheet();
  if (std::strcmp(argv[1], "lurigo") == 0) image = &lurigo::SpriteSheet();
  if (!image) {
    std::fprintf(stderr, "make-icons: unknown game '%s'\n", argv[1]);
    return 2;
  }
  const shell::Surface sheet = shell::ExpandSheet(*image);
  for (int size : kSizes) {
    const int scale = size / kPicture > 0 ? size / kPicture : 1;
    const int margin = (size - kPicture * scale) / 2;
    // Draw at 1x into a canvas that becomes size x size when scaled.
    std::vector<std::uint32_t> pixels(std::size_t(size) * size, 0);
    for (int y = 0; y < kPicture * scale; ++y)
      for (int x = 0; x < kPicture * scale; ++x)
        pixels[std::size_t(y + margin) * size + x + margin] = sheet.At(x / scale, y / scale);
    const std::filesystem::path dir =
        std::filesystem::path(argv[3]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / (std::string(argv[2]) + ".png")).string();
    if (!shell::WritePng(file, size, size, pixels.data(), 1, true)) {
      std::fprintf(stderr, "make-icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
