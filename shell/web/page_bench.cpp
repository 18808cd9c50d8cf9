#include "shell/web/page_bench.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace shell::web {

double FrameCopyNanoseconds(int batches) {
  constexpr int kCopiesPerBatch = 1000;
  std::vector<std::uint32_t> from(std::size_t(kScreenSize) * kScreenSize, 0x123456), to(from.size());
  // Read back through a volatile each time, so no copy can be left out.
  std::uint32_t* volatile target = to.data();
  double totalMs = 0;
  for (int b = 0; b < batches; ++b) {
    const double start = emscripten_get_now();
    for (int i = 0; i < kCopiesPerBatch; ++i) std::memcpy(target, from.data(), from.size() * sizeof from[0]);
    totalMs += emscripten_get_now() - start;
  }
  return totalMs * 1e6 / (double(batches) * kCopiesPerBatch);
}

}  // namespace shell::web
