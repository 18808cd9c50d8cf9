// One libFuzzer target: FUZZ_ENTRY names the entry it drives.
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::FUZZ_ENTRY(data, size);
}
