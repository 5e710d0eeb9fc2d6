// Samples as floats in the lanes of a vector.
//
// Level 4 works on eight floats, but only ever as two independent quads of four. So a kernel says what
// goes into quad `q`, and the same code serves both widths.
#pragma once

#include "primitives/core/kernels/simd.h"

namespace tintora::TINTORA_LEVEL::resampling {

using WidestFloats = std::conditional_t<HasAvx, F32x8, F32x4>;

/// `quad(0)`, or that and `quad(1)` side by side if V has eight lanes.
template <typename V, typename Quad>
TINTORA_INLINE auto FromQuads(Quad quad) {
    if constexpr (LaneCount<V> == 4) {
        return quad(0);
    } else {
        return JoinHalves(quad(0), quad(1));
    }
}

/// Calls `block(V{}, index)` for runs of LaneCount<V> values, as wide as possible, and returns where the
/// tail starts. That is the last `count` mod 4 values at every level, and some results depend on it.
template <typename Block>
TINTORA_INLINE ptrdiff_t ForEachFloatBlock(ptrdiff_t count, Block block) {
    ptrdiff_t i = 0;
    for (; i + LaneCount<WidestFloats> <= count; i += LaneCount<WidestFloats>) block(WidestFloats{}, i);
    if (HasAvx && i + 4 <= count) {
        block(F32x4{}, i);
        i += 4;
    }
    return i;
}

template <typename T>
TINTORA_INLINE U8x16 LoadFourSamples(const T* samples) {
    return LoadLow<U8x16, 4 * sizeof(T)>(samples);
}

/// Two neighbouring samples from each of two places.
template <typename T>
TINTORA_INLINE U8x16 LoadTwoAndTwo(const T* first, const T* second) {
    using Pairs = std::conditional_t<sizeof(T) == 1, U16x8, std::conditional_t<sizeof(T) == 2, U32x4, U64x2>>;
    return As<U8x16>(
        InterleaveLow(LoadLow<Pairs, 2 * sizeof(T)>(first), LoadLow<Pairs, 2 * sizeof(T)>(second)));
}

/// The last pixel of a window, with nothing read beyond its `Channels` samples. Any other pixel can be
/// loaded as four samples, of which the fourth may be its neighbour's.
template <int Channels, typename T>
TINTORA_INLINE U8x16 LoadLastPixel(const T* pixel) {
    if constexpr (Channels == 4) return LoadFourSamples(pixel);
    return As<U8x16>(_mm_srli_si128(Bits(LoadFourSamples(pixel - 1)), sizeof(T)));
}

/// The four integer samples at the low end of `packed`.
template <typename T>
TINTORA_INLINE I32x4 WidenSamples(U8x16 packed) {
    if constexpr (std::is_same_v<T, int16_t>) {
        return WidenLow(As<I16x8>(packed));
    } else if constexpr (HasSse41) {
        return As<I32x4>(sizeof(T) == 1 ? _mm_cvtepu8_epi32(Bits(packed)) : _mm_cvtepu16_epi32(Bits(packed)));
    } else if constexpr (sizeof(T) == 2) {
        return WidenLow(As<U16x8>(packed));
    } else if constexpr (HasSsse3) {
        return As<I32x4>(_mm_shuffle_epi8(Bits(packed), Bits(U32x4{0, 1, 2, 3} | 0xFFFFFF00)));
    } else {
        return WidenLow(WidenLow(packed));
    }
}

/// Quad q holds the four samples at the low end of `packed(q)`.
template <typename V, typename T, typename Packed>
TINTORA_INLINE V SamplesAsFloats(Packed packed) {
    if constexpr (std::is_same_v<T, float>) {
        return FromQuads<V>([&](int q) { return As<F32x4>(packed(q)); });
    } else {
        return ToFloat(FromQuads<V>([&](int q) { return WidenSamples<T>(packed(q)); }));
    }
}

/// In each quad, lanes A and B of `a` and then lanes C and D of `b`.
template <int A, int B, int C, int D, typename V>
TINTORA_INLINE V ShuffleQuads(V a, V b) {
    if constexpr (LaneCount<V> == 4) {
        return Shuffle<A, B, C + 4, D + 4>(a, b);
    } else {
        return Shuffle<A, B, C + 8, D + 8, A + 4, B + 4, C + 12, D + 12>(a, b);
    }
}

/// In each quad a0 + a1, a2 + a3, b0 + b1, b2 + b3.
template <typename V>
TINTORA_INLINE V AddNeighbours(V a, V b) {
    return ShuffleQuads<0, 2, 0, 2>(a, b) + ShuffleQuads<1, 3, 1, 3>(a, b);
}

}  // namespace tintora::TINTORA_LEVEL::resampling
