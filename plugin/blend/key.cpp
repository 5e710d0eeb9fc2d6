/*
 * Makes a key from the colour distance of each pixel, and adjusts an image in place under a plane
 * of bytes. The key routine walks its own rows, which are separated by gaps. The other three pass
 * a formula to AdjustUnderPlane, which runs MapUnderPlane on each row with that row as both input
 * and output. Two of them go through AdjustUnderMask, which inverts the mask first, so their
 * formulas see a strength that is 0 where the mask is 255. Pixels behind the last whole group of a
 * row are not written.
 */
#include "plugin/blend/alpha_layouts.h"
#include "plugin/blend/blend_kernels.h"

namespace tintora::plugin {
namespace {

using namespace sse2;

/// Eight bytes, twice over.
__m128i Twice(const void* bytes) {
    const __m128i once = _mm_loadu_si64(bytes);
    return _mm_unpacklo_epi64(once, once);
}

/// dst = f(the plane spread out, dst) over a region.
template <typename Layout, typename F>
int AdjustUnderPlane(uint8_t* dst, int64_t dstStep, const uint8_t* plane, int64_t planeStep, int32_t width,
                     int32_t height, F f) {
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = dst + y * dstStep;
        MapUnderPlane<Layout>(row, plane + y * planeStep, width, f, row);
    }
    return 0;
}

/// The same, with `f` working on words and given 255 minus the mask.
template <typename Layout, typename F>
int AdjustUnderMask(uint8_t* dst, int32_t dstStep, const uint8_t* mask, int32_t maskStep, int32_t width,
                    int32_t height, F f) {
    const auto adjust = [=](__m128i masks, __m128i bytes) { return MapWords(f, Invert(masks), bytes); };
    return AdjustUnderPlane<Layout>(dst, dstStep, mask, maskStep, width, height, adjust);
}

struct ColorDistance {
    __m128i reference;  // Two pixels, as words.
    __m128i weights;
    __m128i offsets;
    __m128 divisors;

    /// For two pixels as words: the weighted half squares, summed over each pair of channels.
    __m128 PairSums(__m128i words) const {
        // Differences lie in -255..255, and a square of up to 65025 fits only an unsigned word.
        // The multiply-add reads signed words, so the square is halved first: -200 gives 40000 and
        // then 20000, where 40000 itself would count as negative.
        const __m128i differences = _mm_sub_epi16(words, reference);
        return _mm_castsi128_ps(
            _mm_madd_epi16(_mm_srli_epi16(_mm_mullo_epi16(differences, differences), 1), weights));
    }

    /// The keys of four pixels, 32 bits each.
    __m128i Keys(__m128i pixels) const {
        const __m128i colours = _mm_and_si128(pixels, _mm_set1_epi32(0x00FF'FFFF));
        const __m128 low = PairSums(_mm_unpacklo_epi8(colours, _mm_setzero_si128()));
        const __m128 high = PairSums(_mm_unpackhi_epi8(colours, _mm_setzero_si128()));
        // Each half holds two sums a pixel, side by side. The shuffles gather the first sums of
        // all four pixels and then the second ones, so the addition gives one total a pixel, in
        // the pixels' order.
        const __m128i sums =
            _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0))),
                          _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1))));
        // An offset above the sum would leave a negative number, whose square root is NaN, so it
        // is raised to 0 first.
        const __m128 squares = _mm_max_ps(_mm_cvtepi32_ps(_mm_sub_epi32(sums, offsets)), _mm_setzero_ps());
        // Clamped while still floats: a quotient beyond 32 bits would convert to the lowest integer.
        const __m128 keys = _mm_max_ps(_mm_div_ps(_mm_sqrt_ps(squares), divisors), _mm_setzero_ps());
        // A quotient of 0 / 0 is already 0 here: the maximum above returns its second operand when
        // the first is NaN.
        return _mm_cvtps_epi32(_mm_min_ps(keys, _mm_set1_ps(255)));
    }
};

}  // namespace

int ColorDistanceKeySse2(uint8_t* key, const uint8_t* src, int32_t width, int32_t height, int32_t srcGap,
                         int32_t keyGap, const float divisors[4], std::array<uint8_t, 8> reference,
                         std::array<int16_t, 4> weights, std::array<int32_t, 2> offsets) {
    const ColorDistance distance = {
        .reference = _mm_unpacklo_epi8(_mm_loadu_si64(reference.data()), _mm_setzero_si128()),
        .weights = Repeat(weights.data()),
        .offsets = Twice(offsets.data()),
        .divisors = _mm_loadu_ps(divisors),
    };
    for (int32_t y = 0; y < height; ++y) {
        // Gaps are in bytes, while `width` counts pixels: four bytes each in the source and one in
        // the key. The products are formed in 64 bits.
        const uint8_t* pixels = src + y * (int64_t{4} * width + srcGap);
        uint8_t* keys = key + y * (int64_t{width} + keyGap);
        for (int64_t x = 0; x + 8 <= width; x += 8) {
            // The keys are already in 0..255, so neither this pack nor the next changes a value.
            const __m128i words = _mm_packs_epi32(distance.Keys(Load(pixels + 4 * x)),
                                                  distance.Keys(Load(pixels + 4 * x + BlockBytes)));
            _mm_storeu_si64(keys + x, _mm_packus_epi16(words, words));
        }
    }
    return 0;
}

int MinWithOffsetSse2(uint8_t* dst, int32_t dstStep, const uint8_t* src, int32_t srcStep, int32_t width,
                      int32_t height, std::array<uint8_t, 8> offsets) {
    const __m128i margins = Twice(offsets.data());
    const auto limit = [=](__m128i limits, __m128i bytes) {
        // The addition must saturate: a limit of 250 with a margin of 10 becomes 255 and restrains
        // nothing, whereas a wrapped 4 would blacken the byte.
        return _mm_min_epu8(bytes, _mm_adds_epu8(limits, margins));
    };
    return AdjustUnderPlane<OneBytePixels>(dst, dstStep, src, srcStep, width, height, limit);
}

int AddMaskedOffsetSse2(uint8_t* dst, int32_t dstStep, const uint8_t* mask, int32_t maskStep, int32_t width,
                        int32_t height, const int16_t k[4]) {
    const __m128i offsets = Repeat(k);
    const auto add = [=](__m128i strength, __m128i words) {
        // A mask of 155 leaves a strength of 100, and with k = 32 the byte gains 3200 >> 6 = 50. A
        // saturated product still moves it by at least 511, beyond the range of a byte, so the
        // clamped result is the same.
        return _mm_add_epi16(words, _mm_srai_epi16(MulSaturated(strength, offsets), 6));
    };
    return AdjustUnderMask<OneBytePixels>(dst, dstStep, mask, maskStep, width, height, add);
}

int MaskedLevelsSse2(uint8_t* dst, int32_t dstStep, const uint8_t* mask, int32_t maskStep, int32_t width,
                     int32_t height, const int16_t pivot[8], const int16_t shift[8],
                     const int16_t amounts[8]) {
    const auto scale = [](__m128i words, __m128i by128ths) {
        return _mm_srai_epi16(MulSaturated(words, by128ths), 7);
    };
    // The shift comes off before the distance from the pivot is scaled. Take 150 at strength 128,
    // with both amounts 64, shift 20 and pivot 40: the shift takes off 64 * 20 >> 7 = 10, the
    // distance is 100, the gain is 127 + 64 = 191, and the result is (19100 >> 7) + 40 = 189.
    const auto level = [=, pivots = Load(pivot), shifts = Load(shift), full = Load(amounts)](__m128i strength,
                                                                                             __m128i words) {
        const __m128i scaled = scale(strength, full);
        // Copies the first two amounts of each pixel over its last two, so that bytes 0 and 2
        // share one and bytes 1 and 3 the other. The next shuffle does the same with the last two.
        const __m128i shiftAmounts = _mm_shuffle_epi32(scaled, _MM_SHUFFLE(2, 2, 0, 0));
        const __m128i gainAmounts = _mm_shuffle_epi32(scaled, _MM_SHUFFLE(3, 3, 1, 1));
        // Stopping at 0 keeps a strongly negative amount from mirroring the picture about the
        // pivot; it can only flatten it.
        const __m128i gains =
            _mm_max_epi16(_mm_add_epi16(gainAmounts, _mm_set1_epi16(127)), _mm_setzero_si128());
        const __m128i distances = _mm_subs_epi16(_mm_sub_epi16(words, scale(shiftAmounts, shifts)), pivots);
        return _mm_adds_epi16(scale(distances, gains), pivots);
    };
    return AdjustUnderMask<FourBytePixels>(dst, dstStep, mask, maskStep, width, height, level);
}

}  // namespace tintora::plugin
