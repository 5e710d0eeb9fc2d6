/*
 * Blends one row of pixels over another under a plane of alpha bytes, and multiplies or divides
 * pixels by their alpha. Each exported blend picks a layout and a formula, and BlendBlocks passes
 * both to MapUnderPlane, which spreads the alpha over a block and calls the formula with alpha,
 * under and over in that order. The blends read `dst` as the lower picture and write the result
 * back to it, while the two alpha conversions only write it. Unpremultiplying has no plane: it
 * finds the alpha in the pixels and runs through MapBlocks.
 */
#include "plugin/blend/alpha_layouts.h"
#include "plugin/blend/blend_kernels.h"

namespace tintora::plugin {
namespace {

using namespace sse2;

// For words in 0..255 the exclusive or equals 255 - alpha: 200 gives 55. A word outside that range
// would give something else.
__m128i Transparency(__m128i alphaWords) {
    return _mm_xor_si128(alphaWords, _mm_set1_epi16(255));
}

/// The two weights add up to 255, so the sum fits an unsigned word.
__m128i BlendWords(__m128i alpha, __m128i under, __m128i over) {
    // The largest sum is 255 * 255 = 65025, and 65280 with the 255 added below, so neither the low
    // halves of the products nor the additions lose a bit.
    const __m128i sum =
        _mm_add_epi16(_mm_mullo_epi16(under, Transparency(alpha)), _mm_mullo_epi16(over, alpha));
    // The shift has to be a logical one, as sums above 32767 would count as negative in an
    // arithmetic shift. Adding 255 first keeps the ends exact: 200 at alpha 255 gives (51000 +
    // 255) >> 8 = 200. Halfway, 100 under 200 at alpha 128 gives (12700 + 25600 + 255) >> 8 = 150.
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(255)), 8);
}

/// A free weight needs 32 bits.
__m128i BlendWeighted(__m128i alphas, __m128i unders, __m128i overs, __m128i weights) {
    // The samples come as under, over pairs and the factors as clear, weight pairs, so one
    // multiply-add yields the whole 32-bit sum of a byte. The arithmetic shift keeps the sign that
    // a negative weight can bring.
    const auto weigh = [](__m128i samples, __m128i factors) {
        return _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(samples, factors), _mm_set1_epi32(255)), 8);
    };
    const auto blend = [=](__m128i alpha, __m128i under, __m128i over) {
        const __m128i clear = Transparency(alpha);
        return _mm_packs_epi32(weigh(_mm_unpacklo_epi16(under, over), _mm_unpacklo_epi16(clear, weights)),
                               weigh(_mm_unpackhi_epi16(under, over), _mm_unpackhi_epi16(clear, weights)));
    };
    return MapWords(blend, alphas, unders, overs);
}

template <typename Layout, typename F>
int BlendBlocks(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count, F blend) {
    // `dst` goes in as the first row and `src` as the second, which is what makes them under and
    // over. Swapping them would swap the pictures.
    MapUnderPlane<Layout>(dst, alpha, count, blend, dst, src);
    return 0;
}

template <typename Layout>
int Blend(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count) {
    return BlendBlocks<Layout>(dst, src, alpha, count,
                               [](auto... blocks) { return MapWords(BlendWords, blocks...); });
}

template <typename Layout>
int Blend(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count, __m128i weights) {
    return BlendBlocks<Layout>(dst, src, alpha, count,
                               [=](auto... blocks) { return BlendWeighted(blocks..., weights); });
}

template <typename Layout>
int BlendAbout(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count, __m128i weights,
               __m128i origins) {
    // Transparency is halved to 0..127 to match weights in 128ths. With origin 128, an under of
    // 228 at alpha 0 and an over of 128 give (100 * 127 + 127) >> 7 = 100, and so 228 again. The
    // additions saturate, so a sum that is too large stops at 32767, a distance of 255, instead of
    // turning negative.
    const auto blend = [=](__m128i a, __m128i under, __m128i over) {
        const __m128i kept = MulSaturated(_mm_sub_epi16(under, origins), _mm_srli_epi16(Transparency(a), 1));
        const __m128i added = MulSaturated(_mm_sub_epi16(over, origins), weights);
        const __m128i sum = _mm_adds_epi16(_mm_adds_epi16(kept, added), _mm_set1_epi16(127));
        return _mm_adds_epi16(_mm_srai_epi16(sum, 7), origins);
    };
    return BlendBlocks<Layout>(dst, src, alpha, count,
                               [=](auto... blocks) { return MapWords(blend, blocks...); });
}

/// 255 / alpha in 8.8 fixed point, or 0, for each of four pixels.
__m128i Reciprocals(__m128i pixels) {
    const __m128i alphas = _mm_srli_epi32(pixels, 24);
    // Never divide by 0: the host may have unmasked that exception.
    const __m128 divisors = _mm_max_ps(_mm_cvtepi32_ps(alphas), _mm_set1_ps(1));
    // 65280 is 255 in 8.8, so alpha 128 gives 65280 / 128 = 510, a gain of about 1.99.
    const __m128i quotients = _mm_cvtps_epi32(_mm_div_ps(_mm_set1_ps(255 * 256), divisors));
    // Alpha 0 was divided as if it were 1 and holds 65280 here; the mask turns that into 0.
    return _mm_and_si128(quotients, _mm_cmpgt_epi32(alphas, _mm_setzero_si128()));
}

}  // namespace

int BlendPlaneAlpha32Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count) {
    return Blend<FourBytePixels>(dst, src, alpha, count);
}

int BlendPlaneAlpha16Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count) {
    return Blend<TwoBytePixels>(dst, src, alpha, count);
}

int BlendPlaneAlpha8Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count) {
    return Blend<OneBytePixels>(dst, src, alpha, count);
}

int BlendPlaneAlphaUyvySse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count) {
    return Blend<UyvyPixels>(dst, src, alpha, count);
}

int BlendPlaneAlphaYuy2Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count) {
    return Blend<Yuy2Pixels>(dst, src, alpha, count);
}

int BlendPlaneAlphaWeighted32Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count,
                                  const int16_t w[8]) {
    return Blend<FourBytePixels>(dst, src, alpha, count, Load(w));
}

int BlendPlaneAlphaWeighted8Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count,
                                 const int16_t w[8]) {
    return Blend<OneBytePixels>(dst, src, alpha, count, Load(w));
}

int BlendPlaneAlphaOffset8Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count,
                               const int16_t w[8], const uint8_t black[16]) {
    const __m128i weights = Load(w);
    const __m128i floor = Load(black);
    // Both subtractions stop at 0, so bytes below `black` count as black. With black 16, alpha 128
    // and weight 128, 116 under 216 becomes 100 under 200, which blends to 150 and ends as 166.
    return BlendBlocks<OneBytePixels>(dst, src, alpha, count, [=](__m128i a, __m128i under, __m128i over) {
        return _mm_adds_epu8(
            BlendWeighted(a, _mm_subs_epu8(under, floor), _mm_subs_epu8(over, floor), weights), floor);
    });
}

int BlendPlaneAlphaUyvyOffsetSse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count,
                                  const int16_t w[8], const int16_t origin[8]) {
    return BlendAbout<UyvyPixels>(dst, src, alpha, count, Load(w), Load(origin));
}

int BlendPlaneAlphaYuy2OffsetSse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count,
                                  const int16_t w[8], const int16_t origin[8]) {
    return BlendAbout<Yuy2Pixels>(dst, src, alpha, count, Load(w), Load(origin));
}

int PremultiplyByPlaneSse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count) {
    const auto scale = [](__m128i a, __m128i c) {
        // 255 * 127 = 32385 is the largest product, so it fits a word. Full alpha still darkens a
        // little: 200 * 127 >> 7 = 198.
        return _mm_srli_epi16(_mm_mullo_epi16(c, _mm_srli_epi16(a, 1)), 7);
    };
    MapUnderPlane<FourBytePixels>(
        dst, alpha, count, [=](auto... blocks) { return MapWords(scale, blocks...); }, src);
    return 0;
}

int UnpremultiplyAlphaSse2(uint8_t* dst, const uint8_t* src, int32_t count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_slli_epi32(_mm_set1_epi32(0xFF), 24);
    MapBlocks(dst, src, int64_t{4} * count, [=](__m128i pixels) {
        // The signed pack caps the gain of alpha 1 at 32767. That also keeps the products below
        // 32768; a larger one would look negative to the final pack and come out as 0 instead of
        // 255.
        const __m128i gains = _mm_packs_epi32(Reciprocals(pixels), zero);
        // Doubling the gains here and again below gives each one to all four bytes of its pixel.
        const __m128i twice = _mm_unpacklo_epi16(gains, gains);
        const __m128i low =
            _mm_mulhi_epu16(_mm_unpacklo_epi8(zero, pixels), _mm_unpacklo_epi32(twice, twice));
        const __m128i high =
            _mm_mulhi_epu16(_mm_unpackhi_epi8(zero, pixels), _mm_unpackhi_epi32(twice, twice));
        // The scaled byte 3 is dropped and the source's alpha put back.
        return _mm_or_si128(_mm_andnot_si128(alphaBytes, _mm_packus_epi16(low, high)),
                            _mm_and_si128(alphaBytes, pixels));
    });
    return 0;
}

}  // namespace tintora::plugin
