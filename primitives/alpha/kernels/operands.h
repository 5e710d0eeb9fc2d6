// Source rows, and the three places their alpha can come from. Each of these yields the factors for
// a slice of the row, and reads memory only when it is asked for them.
#pragma once

#include <cstdint>

#include "primitives/alpha/kernels/arithmetic.h"
#include "primitives/alpha/kernels/row_walk.h"

namespace tintora::TINTORA_LEVEL::composition {

/// One alpha for the whole row.
struct ConstantAlpha {
    uint8_t value;

    uint8_t At(ScalarSlice /*slice*/) const { return value; }
    WideBytes At(auto /*slice*/) const { return {Splat<U16x8>(value), Splat<U16x8>(value)}; }
};

/// A row of its own, with an alpha for each sample.
struct PlaneAlpha {
    const uint8_t* row;

    auto At(auto slice) const { return Widen(slice.Read(row)); }
};

/// Byte 3 of each pixel, for all four of its bytes.
struct PixelAlpha {
    const uint8_t* row;

    WideBytes At(auto slice) const {
        const U16x8 alphas = SecondOfPairs(Widen(slice.Read(row)).odd);
        return {alphas, alphas};
    }
};

/// A source row and its alpha.
template <typename Alpha>
struct Operand {
    const uint8_t* row;
    Alpha alpha;
};

/// A slice of a straight source, premultiplied.
template <typename Alpha>
auto Premultiply(auto slice, Operand<Alpha> source) {
    return Scale(Widen(slice.Read(source.row)), source.alpha.At(slice));
}

/// A pixel's alpha must not scale itself, so byte 3 gets the factor 255.
WideBytes Premultiply(auto slice, Operand<PixelAlpha> source) {
    const WideBytes alphas = source.alpha.At(slice);
    const WideBytes byte3 = Widen(As<U8x16>(AlphaBytes));
    return Scale(Widen(slice.Read(source.row)), {alphas.even, alphas.odd | byte3.odd});
}

}  // namespace tintora::TINTORA_LEVEL::composition
