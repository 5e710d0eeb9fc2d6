// The arithmetic from studio-range BT.601 to RGB.
//
// A rule decodes one pixel from (y, u, v), or a block from eight luma words and the chroma words
// U V U V ... of its four pairs, with the same results. The rules differ from each other only in the
// last bit, but each conversion's bytes are fixed: do not merge them.
#pragma once

#include "primitives/color/kernels/rgb_layouts.h"
#include "primitives/color/kernels/word_pairs.h"

namespace tintora::TINTORA_LEVEL {

/// 1.164, 2.017, 0.392, 0.813 and 1.596 in some fixed point. The terms of green are subtracted.
struct DecodeFactors {
    int luma, uToB, uToG, vToG, vToR;
};

/// Sums in 32 bits with 16 fraction bits. `Offset` holds the samples' biases and any rounding term.
template <DecodeFactors K, Bgr<int> Offset>
struct WideDecoding {
    static Bgr<int> Pixel(int y, int u, int v) {
        const int luma = K.luma * y;
        return {(luma + K.uToB * u + Offset.b) >> 16, (luma - K.uToG * u - K.vToG * v + Offset.g) >> 16,
                (luma + K.vToR * v + Offset.r) >> 16};
    }

    static Bgr<I16x8> Block(U16x8 luma, U16x8 chroma) {
        const I32x4 even = WeighPairs<K.luma, 0>(luma);
        const I32x4 odd = WeighPairs<0, K.luma>(luma);
        const auto channel = [=](I32x4 shared) { return PairWholeParts<I16x8>(even + shared, odd + shared); };
        return {channel(WeighPairs<K.uToB, 0>(chroma) + Offset.b),
                channel(WeighPairs<-K.uToG, -K.vToG>(chroma) + Offset.g),
                channel(WeighPairs<0, K.vToR>(chroma) + Offset.r)};
    }
};

/// The offsets that take exactly 16 from luma and 128 from chroma.
constexpr Bgr<int> CentredDecodeOffsets(DecodeFactors k, int rounding) {
    const int common = rounding - 16 * k.luma;
    return {common - 128 * k.uToB, common + 128 * (k.uToG + k.vToG), common - 128 * k.vToR};
}

inline constexpr DecodeFactors DecodeFactors16 = {76284, 132186, 25690, 53281, 104595};
inline constexpr DecodeFactors UyvyDecodeFactors16 = {76282, 132184, 25689, 53279, 104593};

/// The offsets are rounded from the real factors, and the sums are not rounded: white is 254.
using Yuy2Decoding = WideDecoding<DecodeFactors16, Bgr<int>{-18140365, 8887730, -14608761}>;
using Yuy2CentredDecoding = WideDecoding<DecodeFactors16, CentredDecodeOffsets(DecodeFactors16, 0)>;
using I420Decoding = WideDecoding<DecodeFactors16, CentredDecodeOffsets(DecodeFactors16, 1 << 15)>;
using UyvyDecoding = WideDecoding<UyvyDecodeFactors16, CentredDecodeOffsets(UyvyDecodeFactors16, 1 << 15)>;

/// Every product is rounded down by itself, so it matters where green's minus signs are applied.
enum class GreenSign { AfterProducts, InFactors };

/// Sums in 16-bit lanes. A term is the high word of (centred sample * 128) * factor, so factors with
/// 13 or 12 fraction bits leave 4 or 3. No sum comes near the lanes' limits.
template <DecodeFactors K, int FractionBits, int Rounding, GreenSign Green>
struct LaneDecoding {
    static Bgr<int> Pixel(int y, int u, int v) {
        return Decode((y - 16) * 128, (u - 128) * 128, (v - 128) * 128);
    }

    static Bgr<I16x8> Block(U16x8 luma, U16x8 chroma) {
        const auto centred = As<I16x8>((chroma - 128) << 7);
        return Decode(As<I16x8>((luma - 16) << 7), FirstOfPairs(centred), SecondOfPairs(centred));
    }

private:
    static int Term(int sample, int factor) { return sample * factor >> 16; }
    static I16x8 Term(I16x8 samples, int factor) { return MulHigh(samples, Splat<I16x8>(factor)); }

    template <typename T>
    static Bgr<T> Decode(T y, T u, T v) {
        const T luma = Term(y, K.luma) + int16_t{Rounding};
        const T green = Green == GreenSign::InFactors ? luma + (Term(u, -K.uToG) + Term(v, -K.vToG))
                                                      : luma - (Term(u, K.uToG) + Term(v, K.vToG));
        return {(luma + Term(u, K.uToB)) >> FractionBits, green >> FractionBits,
                (luma + Term(v, K.vToR)) >> FractionBits};
    }
};

inline constexpr DecodeFactors DecodeFactors13 = {9535, 16523, 3211, 6660, 13074};
inline constexpr DecodeFactors Yuy2DecodeFactors12 = {4767, 8261, 1605, 3330, 6537};
inline constexpr DecodeFactors I420DecodeFactors12 = {4769, 8263, 1605, 3330, 6537};

using FlooredLaneDecoding = LaneDecoding<DecodeFactors13, 4, 0, GreenSign::AfterProducts>;
using RoundedLaneDecoding = LaneDecoding<DecodeFactors13, 4, 8, GreenSign::AfterProducts>;
using SignedLaneDecoding = LaneDecoding<DecodeFactors13, 4, 8, GreenSign::InFactors>;
using CoarseYuy2LaneDecoding = LaneDecoding<Yuy2DecodeFactors12, 3, 0, GreenSign::AfterProducts>;
using CoarseI420LaneDecoding = LaneDecoding<I420DecodeFactors12, 3, 0, GreenSign::AfterProducts>;

}  // namespace tintora::TINTORA_LEVEL
