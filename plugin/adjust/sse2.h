// The plug-in's own SSE2 vocabulary. A block is 16 bytes; a word is one of eight 16-bit lanes.
#pragma once

#include <emmintrin.h>

#include <cstdint>

namespace tintora::plugin::sse2 {

inline constexpr int BlockBytes = 16;

inline __m128i Load(const void* from) {
    return _mm_loadu_si128(static_cast<const __m128i*>(from));
}

inline void Store(void* to, __m128i block) {
    _mm_storeu_si128(static_cast<__m128i*>(to), block);
}

/// Four coefficients, twice over: one word for each of eight bytes.
inline __m128i Repeat(const int16_t coefficients[4]) {
    const __m128i four = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(coefficients));
    return _mm_unpacklo_epi64(four, four);
}

/// 255 minus each byte.
inline __m128i Invert(__m128i bytes) {
    return _mm_xor_si128(bytes, _mm_set1_epi8(-1));
}

/// Applies `f` to the blocks' bytes as words, eight at a time, and clamps what it returns to 0..255.
template <typename F, typename... Blocks>
__m128i MapWords(F f, Blocks... blocks) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(f(_mm_unpacklo_epi8(blocks, zero)...), f(_mm_unpackhi_epi8(blocks, zero)...));
}

/// The products of signed words, saturated to 16 bits.
inline __m128i MulSaturated(__m128i a, __m128i b) {
    const __m128i low = _mm_mullo_epi16(a, b);
    const __m128i high = _mm_mulhi_epi16(a, b);
    return _mm_packs_epi32(_mm_unpacklo_epi16(low, high), _mm_unpackhi_epi16(low, high));
}

/// Each byte times its 8.8 gain, rounded down. With the byte in the upper half of its word, the
/// upper half of the product is the answer, and the pack saturates it.
/// `keep` masks that answer first; see WrapMask.
inline __m128i ScaleBytes(__m128i bytes, __m128i gains, __m128i keep = _mm_set1_epi16(-1)) {
    const __m128i zero = _mm_setzero_si128();
    const auto scale = [=](__m128i words) { return _mm_and_si128(_mm_mulhi_epu16(words, gains), keep); };
    return _mm_packus_epi16(scale(_mm_unpacklo_epi8(zero, bytes)), scale(_mm_unpackhi_epi8(zero, bytes)));
}

/// A negative gain does not saturate but wraps, which turns the picture into its negative.
inline __m128i WrapMask(__m128i gains) {
    return _mm_or_si128(_mm_cmpgt_epi16(gains, _mm_set1_epi16(-1)), _mm_set1_epi16(0xFF));
}

/// dst = f(src) for each whole block of `count` bytes. The rows may be the same.
template <typename F>
void MapBlocks(uint8_t* dst, const uint8_t* src, int64_t count, F f) {
    const int64_t lastBlock = count - BlockBytes;
#pragma GCC unroll 4
    for (int64_t i = 0; i <= lastBlock; i += BlockBytes) Store(dst + i, f(Load(src + i)));
}

}  // namespace tintora::plugin::sse2
