/*
 * Multiplies, inverts and mixes rows of bytes with SSE2, a block at a time. Each mixer turns its
 * gains into registers once and builds a function on 16-bit words, which MixWords then runs over
 * both sources. One mixer works from zero with unsigned sums, the other two from a pivot with
 * signed ones.
 */
#include "plugin/adjust/row_operations.h"
#include "plugin/adjust/sse2.h"
#include "plugin/blend/blend_kernels.h"

namespace tintora::plugin {
namespace {

using namespace sse2;

/// The low 16 bits of each product, or 65535 where it is larger than that.
__m128i MulCapped(__m128i words, __m128i gains) {
    // A signed high half above 0 means a product of at least 65536. 255 * 512 has the high half 1,
    // so the mask fills the word with ones; 255 * 256 has 0 and keeps its 65280.
    const __m128i overflows = _mm_cmpgt_epi16(_mm_mulhi_epi16(words, gains), _mm_setzero_si128());
    return _mm_or_si128(_mm_mullo_epi16(words, gains), overflows);
}

template <typename F>
int MixWords(uint8_t* dst, const uint8_t* s1, const uint8_t* s2, int32_t count, F mix) {
    // Only whole blocks are written, so the last count % BlockBytes bytes of dst stay as they
    // were. The 64-bit index keeps the sum from overflowing near the largest count.
    for (int64_t i = 0; i + BlockBytes <= count; i += BlockBytes) {
        Store(dst + i, MapWords(mix, Load(s1 + i), Load(s2 + i)));
    }
    return 0;
}

/// Mixes the distances from the pivots, with gains that have so many fraction bits.
template <int FractionBits>
auto MixerAbout(__m128i pivots, __m128i gains1, __m128i gains2) {
    return [=](__m128i first, __m128i second) {
        const __m128i sum = _mm_adds_epi16(MulSaturated(_mm_subs_epi16(first, pivots), gains1),
                                           MulSaturated(_mm_subs_epi16(second, pivots), gains2));
        // The pivots return only after the shift, as they have no fraction bits. The sum stops at
        // 32767, so a mix can rise at most 127 above its pivot with 8 fraction bits, and 255 with
        // 7.
        return _mm_adds_epi16(_mm_srai_epi16(sum, FractionBits), pivots);
    };
}

}  // namespace

int EmptyKernelSse2() {
    return 0;
}

int InvertBytesSse2(uint8_t* dst, const uint8_t* src, int32_t count) {
    MapBlocks(dst, src, count, Invert);
    return 0;
}

int MulRowSse2(uint8_t* dst, const uint8_t* src, int32_t count, const int16_t k[4]) {
    constexpr int16_t NoOffset[4] = {};
    MulAddSse2(dst, src, count, k, NoOffset);
    return 0;
}

int MixTwoRowsSse2(uint8_t* dst, const uint8_t* s1, const uint8_t* s2, int32_t count, const int16_t k1[4],
                   const int16_t k2[4]) {
    const __m128i gains1 = Repeat(k1);
    const __m128i gains2 = Repeat(k2);
    return MixWords(dst, s1, s2, count, [=](__m128i first, __m128i second) {
        // The unsigned sum stops at 65535, so the shift gives at most 255. Gains of 128 take 200
        // and 100 to 38400, then 150.
        return _mm_srli_epi16(_mm_adds_epu16(MulCapped(first, gains1), MulCapped(second, gains2)), 8);
    });
}

int MixTwoRowsCenteredSse2(uint8_t* dst, const uint8_t* s1, const uint8_t* s2, int32_t count,
                           const int16_t k1[4], const int16_t k2[4]) {
    return MixWords(dst, s1, s2, count, MixerAbout<8>(_mm_set1_epi16(MidGrey), Repeat(k1), Repeat(k2)));
}

int MixTwoRowsPivotSse2(uint8_t* dst, const uint8_t* s1, const uint8_t* s2, int32_t count,
                        const int16_t k1[4], const int16_t k2[4], const int16_t pivot[4]) {
    // Two odd gains would each lose a half, and a cross-fade would dip. The first gets both back.
    const __m128i bothOdd = _mm_and_si128(_mm_and_si128(Repeat(k1), Repeat(k2)), _mm_set1_epi16(1));
    // Gains 127 and 129 halve to 63 and 64, one short of the 128 that means 1 with 7 fraction
    // bits. The added 1 makes them 64 and 64.
    const __m128i half1 = _mm_add_epi16(_mm_srai_epi16(Repeat(k1), 1), bothOdd);
    const __m128i half2 = _mm_srai_epi16(Repeat(k2), 1);
    return MixWords(dst, s1, s2, count, MixerAbout<7>(Repeat(pivot), half1, half2));
}

}  // namespace tintora::plugin
