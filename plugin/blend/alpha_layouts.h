// How a plane with one byte a pixel lines up with rows of wider pixels. A layout's `Spread` reads the
// plane's bytes for one block of the row, and gives each byte of that block the one it belongs to.
#pragma once

#include <cstdint>
#include <cstring>

#include "plugin/adjust/sse2.h"

namespace tintora::plugin::sse2 {

struct OneBytePixels {
    static constexpr int PixelBytes = 1;
    static constexpr int GroupPixels = 16;
    static __m128i Spread(const uint8_t* plane) { return Load(plane); }
};

struct TwoBytePixels {
    static constexpr int PixelBytes = 2;
    static constexpr int GroupPixels = 8;
    static __m128i Spread(const uint8_t* plane) {
        const __m128i bytes = _mm_loadu_si64(plane);
        return _mm_unpacklo_epi8(bytes, bytes);
    }
};

struct FourBytePixels {
    static constexpr int PixelBytes = 4;
    static constexpr int GroupPixels = 8;
    static __m128i Spread(const uint8_t* plane) {
        int32_t four = 0;
        std::memcpy(&four, plane, sizeof four);
        const __m128i bytes = _mm_cvtsi32_si128(four);
        const __m128i doubled = _mm_unpacklo_epi8(bytes, bytes);
        return _mm_unpacklo_epi16(doubled, doubled);
    }
};

/// Packed 4:2:2. Chroma belongs to two pixels, and takes their mean, rounded down.
template <bool LumaFirst>
struct PixelPairs : TwoBytePixels {
    static __m128i Spread(const uint8_t* plane) {
        constexpr int SwapNeighbours = _MM_SHUFFLE(2, 3, 0, 1);
        const __m128i own = _mm_unpacklo_epi8(_mm_loadu_si64(plane), _mm_setzero_si128());
        const __m128i other = _mm_shufflehi_epi16(_mm_shufflelo_epi16(own, SwapNeighbours), SwapNeighbours);
        const __m128i mean = _mm_srli_epi16(_mm_add_epi16(own, other), 1);
        return LumaFirst ? _mm_or_si128(own, _mm_slli_epi16(mean, 8))
                         : _mm_or_si128(mean, _mm_slli_epi16(own, 8));
    }
};

using Yuy2Pixels = PixelPairs<true>;
using UyvyPixels = PixelPairs<false>;

/// dst = f(the plane spread out, rows...) for each block of the whole groups among `count` pixels.
template <typename Layout, typename F, typename... Rows>
void MapUnderPlane(uint8_t* dst, const uint8_t* plane, int64_t count, F f, const Rows*... rows) {
    const int64_t pixels = count - count % Layout::GroupPixels;
    for (int64_t x = 0; x < pixels; x += BlockBytes / Layout::PixelBytes) {
        const int64_t at = x * Layout::PixelBytes;
        Store(dst + at, f(Layout::Spread(plane + x), Load(rows + at)...));
    }
}

}  // namespace tintora::plugin::sse2
