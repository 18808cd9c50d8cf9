#include "shell/qt/stretch.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace shell::qt {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Writes count (a power of two) copies of value from to on.
template <int count>
inline void Splat(std::uint32_t* to, std::uint32_t value) {
#ifdef __SSE2__
  if constexpr (count >= 4) {
    const __m128i four = _mm_set1_epi32(int(value));
    for (int i = 0; i < count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), four);
    return;
  }
#endif
  for (int i = 0; i < count; ++i) to[i] = value;
}

// One output row from display row from, columns [x, right): each display
// pixel's run is written as one block of splat pixels (at least the widest
// run), and the next run then writes over the block's overhang. Near the
// right end, where an overhang would leave the part, runs are written exactly.
template <int splat>
void WriteRuns(const std::uint32_t* from, std::uint32_t* to, int x, int right, const int* columnSource,
               const int* runEnd) {
  int c = columnSource[x];
  while (x + splat <= right) {
    Splat<splat>(to + x, kOpaque | from[c]);
    x = runEnd[c++];
  }
  for (; x < right; x = runEnd[c++]) std::fill(to + x, to + std::min(runEnd[c], right), kOpaque | from[c]);
}

// Whole rows at exactly scale (2 or 3) output pixels a display pixel, as
// the Screen menu's 320 and 480 give: four display pixels at a time, spread
// by shuffles into whole blocks.
template <int scale>
void WriteScaled(const std::uint32_t* from, std::uint32_t* to, int count) {
  int c = 0;
#ifdef __SSE2__
  const __m128i opaque = _mm_set1_epi32(int(kOpaque));
  for (; c + 4 <= count; c += 4, to += 4 * scale) {
    const __m128i four = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + c)), opaque);
    auto* out = reinterpret_cast<__m128i*>(to);
    if constexpr (scale == 2) {
      _mm_storeu_si128(out, _mm_unpacklo_epi32(four, four));
      _mm_storeu_si128(out + 1, _mm_unpackhi_epi32(four, four));
    } else {
      _mm_storeu_si128(out, _mm_shuffle_epi32(four, _MM_SHUFFLE(1, 0, 0, 0)));
      _mm_storeu_si128(out + 1, _mm_shuffle_epi32(four, _MM_SHUFFLE(2, 2, 1, 1)));
      _mm_storeu_si128(out + 2, _mm_shuffle_epi32(four, _MM_SHUFFLE(3, 3, 3, 2)));
    }
  }
#endif
  for (; c < count; ++c, to += scale) std::fill(to, to + scale, kOpaque | from[c]);
}

}  // namespace

void Stretcher::Map(int width, int from) {
  if (width == mappedWidth_ && from == mappedFrom_) return;
  columnSource_.resize(std::size_t(width));
  runEnd_.assign(std::size_t(from), 0);
  for (int x = 0; x < width; ++x) {
    const int c = int(std::int64_t(x) * from / width);
    columnSource_[std::size_t(x)] = c;
    runEnd_[std::size_t(c)] = x + 1;
  }
  widestRun_ = 0;
  for (int c = 0, start = 0; c < from; ++c) {
    widestRun_ = std::max(widestRun_, runEnd_[std::size_t(c)] - start);
    start = std::max(start, runEnd_[std::size_t(c)]);
  }
  mappedWidth_ = width;
  mappedFrom_ = from;
}

void Stretcher::WriteRow(const std::uint32_t* from, std::uint32_t* to, int left, int right) const {
  const int* source = columnSource_.data();
  const int* ends = runEnd_.data();
  if (left == 0 && right == mappedWidth_) {
    if (mappedWidth_ == 2 * mappedFrom_) return WriteScaled<2>(from, to, mappedFrom_);
    if (mappedWidth_ == 3 * mappedFrom_) return WriteScaled<3>(from, to, mappedFrom_);
  }
  // Stretching (every display column has a run): blocks; else one by one.
  if (mappedWidth_ >= mappedFrom_) {
    if (widestRun_ <= 1) return WriteRuns<1>(from, to, left, right, source, ends);
    if (widestRun_ <= 2) return WriteRuns<2>(from, to, left, right, source, ends);
    if (widestRun_ <= 4) return WriteRuns<4>(from, to, left, right, source, ends);
    if (widestRun_ <= 8) return WriteRuns<8>(from, to, left, right, source, ends);
    if (widestRun_ <= 16) return WriteRuns<16>(from, to, left, right, source, ends);
    if (widestRun_ <= 32) return WriteRuns<32>(from, to, left, right, source, ends);
  }
  for (int x = left; x < right; ++x) to[x] = kOpaque | from[source[x]];
}

void Stretcher::Stretch(const Surface& display, const StretchTarget& target, const QRect& part) {
  const int w = target.size.width(), h = target.size.height();
  const int sw = display.width(), sh = display.height();
  const QRect area = part & QRect(0, 0, w, h);
  if (area.isEmpty()) return;
  Map(w, sw);
  const int left = area.left(), right = area.right() + 1;
  int previousSource = -1;
  const uchar* previousRow = nullptr;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const int sy = int(std::int64_t(y) * sh / h);
    uchar* row = target.origin + y * target.stride;
    // Output rows from the same display row are copies of the first one.
    if (sy == previousSource) {
      std::memcpy(row + std::ptrdiff_t(left) * 4, previousRow + std::ptrdiff_t(left) * 4,
                  std::size_t(right - left) * 4);
      continue;
    }
    WriteRow(display.pixels() + std::size_t(sy) * sw, reinterpret_cast<std::uint32_t*>(row), left, right);
    previousSource = sy;
    previousRow = row;
  }
}

void Stretcher::Stretch(const Surface& display, QImage& target) {
  if (target.isNull()) return;
  Stretch(display, {target.bits(), target.bytesPerLine(), target.size()}, target.rect());
}

}  // namespace shell::qt
