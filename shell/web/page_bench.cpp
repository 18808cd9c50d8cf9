#include "shell/web/page_bench.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace shell::web {

double FrameCopyWindowMs() {
  static std::vector<std::uint32_t> from(std::size_t(kScreenSize) * kScreenSize, 0x123456), to(from.size());
  // Read back through a volatile each time, so no copy can be left out.
  std::uint32_t* volatile target = to.data();
  const double start = emscripten_get_now();
  for (int i = 0; i < kCopiesPerWindow; ++i) std::memcpy(target, from.data(), from.size() * sizeof from[0]);
  return emscripten_get_now() - start;
}

}  // namespace shell::web
