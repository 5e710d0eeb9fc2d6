/*
 * Does the adjustments' byte arithmetic with SSE2. The functions ending in Sse2 handle whole
 * blocks, and those ending in Row call them and then deal with what is left. For the three
 * arithmetic operations the tail goes through the same block worker in a small buffer, while alpha
 * is finished pixel by pixel. Coefficients come in fours and repeat across a block, so a block has
 * to start at a multiple of 4 bytes from the row's start.
 */
#include "plugin/adjust/row_operations.h"

#include <algorithm>
#include <cstring>

#include "plugin/adjust/sse2.h"

namespace tintora::plugin {
namespace {

using namespace sse2;

constexpr int AlphaBlockPixels = 16;

bool AllEqual(const int16_t coefficients[4], int16_t value) {
    return std::all_of(coefficients, coefficients + 4, [=](int16_t c) { return c == value; });
}

/// Runs a block worker over a whole row. The bytes after the last block go through it too, by way
/// of a block of their own, so each formula exists once.
template <typename Worker, typename... Coefficients>
void WholeRow(Worker worker, uint8_t* dst, const uint8_t* src, int32_t n, Coefficients... coefficients) {
    worker(dst, src, n, coefficients...);
    // With n = 37 the rest is 5 bytes from offset 32, a multiple of 4, so the coefficients still
    // line up.
    const int32_t rest = n % BlockBytes;
    if (rest <= 0) return;

    // Zeros fill the unused part, so the worker reads defined bytes. Their results are not copied
    // back.
    uint8_t block[BlockBytes] = {};
    std::memcpy(block, src + n - rest, rest);
    worker(block, block, BlockBytes, coefficients...);
    std::memcpy(dst + n - rest, block, rest);
}

/// About mid-grey the distances are signed bytes, which allows the trick of ScaleBytes with a
/// signed product and a signed pack.
void ContrastAboutMidGrey(uint8_t* dst, const uint8_t* src, int32_t n, __m128i halfGains) {
    // The gain has to stay positive as a signed word. At this limit a distance of 1 already
    // reaches black or white, so no result changes.
    const __m128i gains = _mm_slli_epi16(_mm_min_epi16(halfGains, _mm_set1_epi16(INT16_MAX / 2)), 1);
    const __m128i signBit = _mm_set1_epi8(-128);
    const __m128i zero = _mm_setzero_si128();
    MapBlocks(dst, src, n, [=](__m128i bytes) {
        const __m128i distances = _mm_xor_si128(bytes, signBit);
        // Unpacking onto zero puts the distance in the high byte, so the product's high word is
        // distance * gain / 256. Byte 138 lies 10 above grey: with a gain of 384, 2560 * 384 /
        // 65536 = 15, which gives 143.
        const __m128i low = _mm_mulhi_epi16(_mm_unpacklo_epi8(zero, distances), gains);
        const __m128i high = _mm_mulhi_epi16(_mm_unpackhi_epi8(zero, distances), gains);
        // The signed pack clamps to -128..127, and flipping the sign bit turns that into 0..255.
        return _mm_xor_si128(_mm_packs_epi16(low, high), signBit);
    });
}

}  // namespace

void MulAddSse2(uint8_t* dst, const uint8_t* src, int32_t n, const int16_t mul[4], const int16_t add[4]) {
    // A signed offset is two unsigned ones, of which one is 0.
    const __m128i offsets = Repeat(add);
    // Saturating, because plain negation would leave -32768 negative.
    const __m128i negated = _mm_subs_epi16(_mm_setzero_si128(), offsets);
    // The unsigned pack turns negative words into 0 and caps the others at 255: an offset of -20
    // gives 0 here and 20 in `down`.
    const __m128i up = _mm_packus_epi16(offsets, offsets);
    const __m128i down = _mm_packus_epi16(negated, negated);
    const auto offset = [=](__m128i bytes) { return _mm_subs_epu8(_mm_adds_epu8(bytes, up), down); };

    const __m128i gains = Repeat(mul);
    const __m128i keep = WrapMask(gains);
    // A unit gain leaves bytes as they are, so the offsets are enough.
    if (AllEqual(mul, UnitGain)) {
        MapBlocks(dst, src, n, offset);
    } else if (*std::min_element(mul, mul + 4) >= 0) {
        MapBlocks(dst, src, n, [=](__m128i bytes) { return offset(ScaleBytes(bytes, gains)); });
    } else {
        MapBlocks(dst, src, n, [=](__m128i bytes) { return offset(ScaleBytes(bytes, gains, keep)); });
    }
}

void ContrastSse2(uint8_t* dst, const uint8_t* src, int32_t n, const int16_t mul[4], const int16_t pivot[4]) {
    // Halved by a logical shift, even a gain of 65535 fits a signed word, as 32767.
    const __m128i halfGains = _mm_srli_epi16(Repeat(mul), 1);
    if (AllEqual(pivot, MidGrey)) return ContrastAboutMidGrey(dst, src, n, halfGains);

    const __m128i pivots = Repeat(pivot);
    const auto stretch = [=](__m128i words) {
        const __m128i scaled = MulSaturated(_mm_subs_epi16(words, pivots), halfGains);
        // The halved gain leaves 7 bits to shift, not 8. A distance of 10 at gain 384 gives 10 *
        // 192 = 1920, then 15. The arithmetic shift rounds down: a distance of -1 gives -192, then
        // -2.
        return _mm_adds_epi16(_mm_srai_epi16(scaled, 7), pivots);
    };
    MapBlocks(dst, src, n, [=](__m128i bytes) { return MapWords(stretch, bytes); });
}

void BlackLevelSse2(uint8_t* dst, const uint8_t* src, int32_t n, const int16_t k[4]) {
    const __m128i gains = _mm_max_epi16(Repeat(k), _mm_setzero_si128());
    // Byte 205 with k = 512: the inverse 50 becomes 100, and the result is 155.
    MapBlocks(dst, src, n, [=](__m128i bytes) { return Invert(ScaleBytes(Invert(bytes), gains)); });
}

void InterleaveAlphaSse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t n) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
    for (int64_t x = 0; x + AlphaBlockPixels <= n; x += AlphaBlockPixels) {
        const __m128i alphas = Load(alpha + x);
        // Unpacking against zero twice moves each alpha to the top byte of its pixel: first to the
        // high byte of a word, then to the high word of a 32-bit lane.
        const __m128i low = _mm_unpacklo_epi8(zero, alphas);
        const __m128i high = _mm_unpackhi_epi8(zero, alphas);
        const auto merge = [&](int64_t pixel, __m128i inByte3) {
            // Each group of 4 pixels is loaded before it is stored, which lets `dst` be `src`.
            Store(dst + 4 * pixel, _mm_or_si128(_mm_and_si128(Load(src + 4 * pixel), colours), inByte3));
        };
        merge(x, _mm_unpacklo_epi16(zero, low));
        merge(x + 4, _mm_unpackhi_epi16(zero, low));
        merge(x + 8, _mm_unpacklo_epi16(zero, high));
        merge(x + 12, _mm_unpackhi_epi16(zero, high));
    }
}

void MulAddRow(uint8_t* dst, const uint8_t* src, int32_t n, const int16_t mul[4], const int16_t add[4]) {
    WholeRow(MulAddSse2, dst, src, n, mul, add);
}

void ContrastRow(uint8_t* dst, const uint8_t* src, int32_t n, const int16_t mul[4], const int16_t pivot[4]) {
    WholeRow(ContrastSse2, dst, src, n, mul, pivot);
}

void BlackLevelRow(uint8_t* dst, const uint8_t* src, int32_t n, int16_t k[4]) {
    for (int i = 0; i < 4; ++i) k[i] = std::max<int16_t>(k[i], 0);
    WholeRow(BlackLevelSse2, dst, src, n, k);
}

void RestoreAlphaRow(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t n) {
    InterleaveAlphaSse2(dst, src, alpha, n);
    for (int64_t x = n - n % AlphaBlockPixels; x < n; ++x) {
        // `dst` may be `src`, and memcpy does not allow overlap.
        std::memmove(dst + 4 * x, src + 4 * x, 3);
        dst[4 * x + 3] = alpha[x];
    }
}

}  // namespace tintora::plugin
