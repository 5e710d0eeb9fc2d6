// Vectors of eight words seen as four pairs: the two lumas of a pixel pair, its U and V, or the
// blue and red of one pixel.
#pragma once

#include "primitives/core/kernels/simd.h"

namespace tintora::TINTORA_LEVEL {

template <typename V>
TINTORA_INLINE V SplatPairs(LaneOf<V> first, LaneOf<V> second) {
    return V{first, second, first, second, first, second, first, second};
}

/// A * first + B * second of each pair, exactly. The multiplier takes 16-bit factors, so a larger one
/// is split, and part of it moved into the words, which must have room for that.
template <int A, int B>
TINTORA_INLINE I32x4 WeighPairs(U16x8 words) {
    if constexpr (A == static_cast<int16_t>(A) && B == static_cast<int16_t>(B)) {
        return MulAddPairs(As<I16x8>(words), SplatPairs<I16x8>(A, B));
    } else if constexpr (A % 2 == 0 && B % 2 == 0) {
        return WeighPairs<A / 2, B / 2>(words << 1);
    } else {
        return WeighPairs<A / 4, B / 4>(words << 2) + WeighPairs<A % 4, B % 4>(words);
    }
}

/// Pairs up the whole parts of two vectors of 16.16 values.
template <typename V>
TINTORA_INLINE V PairWholeParts(I32x4 first, I32x4 second) {
    return As<V>(As<U32x4>(first) >> 16 | (As<U32x4>(second) & 0xFFFF0000));
}

}  // namespace tintora::TINTORA_LEVEL
