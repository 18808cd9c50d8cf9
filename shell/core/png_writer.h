#pragma once
// PNG pictures of the screen, the sprite sheets and the icons, compressed
// by libpng.
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// rgb holds width * height pixels as 0x00RRGGBB. scale repeats each pixel.
// With blackIsClear the picture gets an alpha channel in which black, the
// sheets' empty colour, is transparent (for icons). Empty when the picture
// cannot be encoded (no pixels, or too large).
std::vector<std::uint8_t> EncodePng(int width, int height, const std::uint32_t* rgb, int scale = 1,
                                    bool blackIsClear = false);
// For the build-time tools, writing into the build tree. The programs encode
// with EncodePng and write through System::WriteFile, which never leaves a
// cut-off picture in place of an old one.
bool WritePng(const std::string& path, int width, int height, const std::uint32_t* rgb, int scale = 1,
              bool blackIsClear = false);

}  // namespace shell
