// The arithmetic from RGB to studio-range BT.601. No result leaves that range, so nothing is clamped.
//
// For a block, luma is eight words and chroma the words U V U V ... of its four pairs.
#pragma once

#include "primitives/color/kernels/rgb_layouts.h"
#include "primitives/color/kernels/word_pairs.h"

namespace tintora::TINTORA_LEVEL {

/// The factors, with 16 fraction bits.
inline constexpr Bgr<int> EncodeYFactors = {6423, 33030, 16843};    // 0.098, 0.504, 0.257
inline constexpr Bgr<int> EncodeUFactors = {28770, -19071, -9699};  // 0.439, -0.291, -0.148
inline constexpr Bgr<int> EncodeVFactors = {-4653, -24117, 28770};  // -0.071, -0.368, 0.439
inline constexpr int EncodeYOffset = (16 << 16) + (1 << 15);

/// How a destination layout wants its chroma rounded.
struct ChromaRounding {
    int uOffset, vOffset;  ///< 128 and the rounding term, with 16 fraction bits.
    int laneFractionBits;  ///< What the 16-bit lanes keep of each product.
    bool signedFactors;    ///< The lanes round negative products down, not their magnitudes.
};

/// YUY2 and I420 add an eighth where a half might be expected; UYVY's V rounds an exact half down.
inline constexpr int ChromaPlusEighth = (128 << 16) + (1 << 13);
inline constexpr int ChromaPlusHalf = (128 << 16) + (1 << 15);
inline constexpr ChromaRounding Yuy2ChromaRounding = {ChromaPlusEighth, ChromaPlusEighth, 6, false};
inline constexpr ChromaRounding I420ChromaRounding = {ChromaPlusEighth, ChromaPlusEighth, 7, false};
inline constexpr ChromaRounding UyvyChromaRounding = {ChromaPlusHalf, ChromaPlusHalf - 1, 7, true};

/// Sums in 32 bits: all of level 0, and the pixels outside the vector levels' blocks.
template <ChromaRounding Rounding>
struct WideEncoding {
    static uint8_t Y(Bgr<int> pixel) { return Mean(EncodeYFactors, EncodeYOffset, pixel); }
    static uint8_t U(auto... pixels) { return Mean(EncodeUFactors, Rounding.uOffset, pixels...); }
    static uint8_t V(auto... pixels) { return Mean(EncodeVFactors, Rounding.vOffset, pixels...); }

    static U16x8 Luma(RgbPairs block) {
        const auto luma = [](U32x4 pixels) {
            return Weigh<EncodeYFactors>(BlueRed(pixels), GreenAlpha(pixels)) + EncodeYOffset;
        };
        return PairWholeParts<U16x8>(luma(block.even), luma(block.odd));
    }

    /// From the blocks of one row or of two.
    static U16x8 Chroma(auto... rows) {
        constexpr int Halvings = sizeof...(rows);
        const U16x8 blueRed = (... + (BlueRed(rows.even) + BlueRed(rows.odd)));
        const U16x8 greenAlpha = (... + (GreenAlpha(rows.even) + GreenAlpha(rows.odd)));
        const I32x4 u = Weigh<EncodeUFactors>(blueRed, greenAlpha) + (Rounding.uOffset << Halvings);
        const I32x4 v = Weigh<EncodeVFactors>(blueRed, greenAlpha) + (Rounding.vOffset << Halvings);
        return PairWholeParts<U16x8>(u, v) >> Halvings;
    }

private:
    static uint8_t Mean(Bgr<int> k, int offset, auto... pixels) {
        const unsigned sum = (... + (k.b * pixels.b + k.g * pixels.g + k.r * pixels.r + offset));
        return sum / sizeof...(pixels) >> 16;
    }

    static U16x8 BlueRed(U32x4 pixels) { return As<U16x8>(pixels) & 0xFF; }
    static U16x8 GreenAlpha(U32x4 pixels) { return As<U16x8>(pixels) >> 8; }

    template <Bgr<int> K>
    static I32x4 Weigh(U16x8 blueRed, U16x8 greenAlpha) {
        return WeighPairs<K.b, K.r>(blueRed) + WeighPairs<K.g, 0>(greenAlpha);
    }
};

/// Sums in 16-bit lanes, each product rounded down by itself: the vector levels' blocks.
template <ChromaRounding Rounding>
struct LaneEncoding {
    /// With 7 fraction bits, from the factors halved and rounded up.
    static U16x8 Luma(RgbPairs block) {
        constexpr Bgr<int> K = {(EncodeYFactors.b + 1) / 2, EncodeYFactors.g / 2, (EncodeYFactors.r + 1) / 2};
        const auto luma = [=](U32x4 pixels) {
            const U16x8 terms = MulHigh(BlueRed(pixels), SplatPairs<U16x8>(K.b, K.r)) +
                                MulHigh(GreenAlpha(pixels), SplatPairs<U16x8>(K.g, 0));
            return As<U32x4>(WeighPairs<1, 1>(terms));
        };
        return (As<U16x8>(luma(block.even) | luma(block.odd) << 16) + (EncodeYOffset >> 9)) >> 7;
    }

    static U16x8 Chroma(auto... rows) {
        constexpr int Bits = Rounding.laneFractionBits;
        constexpr Bgr<int> U = EncodeUFactors;
        constexpr Bgr<int> V = EncodeVFactors;
        const U16x8 blueRed = Mean(Mean(BlueRed(rows.even), BlueRed(rows.odd))...) >> (8 - Bits);
        const U16x8 greenAlpha = Mean(Mean(GreenAlpha(rows.even), GreenAlpha(rows.odd))...) >> (8 - Bits);
        // Blue and red already lie where U and V want their one positive term.
        const I16x8 sum = Terms(blueRed, U.b, V.r) + NegativeTerms(SwapPairs(blueRed), U.r, V.b) +
                          NegativeTerms(FirstOfPairs(greenAlpha), U.g, V.g);
        return As<U16x8>(sum + int16_t{Rounding.uOffset >> (16 - Bits)}) >> Bits;
    }

private:
    /// The channels in their words' high bytes, which leaves room for the fraction of a mean.
    static U16x8 BlueRed(U32x4 pixels) { return As<U16x8>(pixels) << 8; }
    static U16x8 GreenAlpha(U32x4 pixels) { return As<U16x8>(pixels) & 0xFF00; }

    static U16x8 Mean(U16x8 a) { return a; }
    static U16x8 Mean(U16x8 a, U16x8 b) { return Average(a, b); }

    static I16x8 Terms(U16x8 samples, int forU, int forV) {
        return MulHigh(As<I16x8>(samples), SplatPairs<I16x8>(forU, forV));
    }

    static I16x8 NegativeTerms(U16x8 samples, int forU, int forV) {
        return Rounding.signedFactors ? Terms(samples, forU, forV) : -Terms(samples, -forU, -forV);
    }
};

}  // namespace tintora::TINTORA_LEVEL
