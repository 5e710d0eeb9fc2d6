// A separable filter of six taps, with the caller's weights. The Lanczos kernels use its passes too.
#pragma once

#include "primitives/resize/kernels/weighted_sum.h"

namespace tintora::TINTORA_LEVEL::resampling {

/// The twelve products of two neighbouring columns, a and b, in the order of their weights.
template <typename V>
struct PairProducts {
    V front;   ///< a0 a1 a2 a3
    V middle;  ///< a4 a5 b0 b1
    V back;    ///< b2 b3 b4 b5
};

/// Pair 0 or pair 1 of each quad.
template <typename V, typename T>
TINTORA_INLINE PairProducts<V> MultiplyPair(const ColumnQuads<V, T, ResizeTapWeights6>& quads, int pair) {
    return {quads.FourTaps(2 * pair, -2) * quads.FourWeights(3 * pair),
            quads.TwoAndTwoTaps(2 * pair, 2, -2) * quads.FourWeights(3 * pair + 1),
            quads.FourTaps(2 * pair + 1, 0) * quads.FourWeights(3 * pair + 2)};
}

/// One channel. Even and odd taps are summed apart, in an order that follows the address of the weights:
/// EvenOddEnds for a record on a 16-byte boundary and for the last of an odd count, else EvenOdd.
template <typename T>
void SixTapHorzByAddress(const T* src, Columns<ResizeTapWeights6> columns, float* out) {
    const ptrdiff_t paired = columns.count / 2 * 2;
    const auto filterOne = [&](ptrdiff_t x) {
        if (x == paired || IsAligned(columns.weights + x)) {
            FilterBySamples<WeightedSum<6, SumOrder::EvenOddEnds>, C1>(src, columns.Between(x, x + 1),
                                                                       out + x);
        } else {
            FilterBySamples<WeightedSum<6, SumOrder::EvenOdd>, C1>(src, columns.Between(x, x + 1), out + x);
        }
    };
    ptrdiff_t x = 0;
    if (columns.count > 0 && !IsAligned(columns.weights)) filterOne(x++);
    x += FilterByColumns(src, columns.Between(x, paired), out + x, [](auto quads) {
        const auto evenAndOddSums = [&](int pair) {
            const auto p = MultiplyPair(quads, pair);
            return ShuffleQuads<0, 1, 0, 1>(p.front, p.back) + p.middle +
                   ShuffleQuads<2, 3, 2, 3>(p.front, p.back);
        };
        return AddNeighbours(evenAndOddSums(0), evenAndOddSums(1));
    });
    for (; x < columns.count; ++x) filterOne(x);
}

/// One channel of floats at level 4. A column at an even place in the run adds in SumOrder::Pairs, one at
/// an odd place as (0 + 1) + ((2 + 3) + (4 + 5)).
template <typename T>
void SixTapHorzByPlace(const T* src, Columns<ResizeTapWeights6> columns, float* out) {
    const ptrdiff_t done = FilterByColumns(src, columns, out, [](auto quads) {
        const auto p = MultiplyPair(quads, 0);
        const auto q = MultiplyPair(quads, 1);
        return AddNeighbours(AddNeighbours(p.front, p.back), AddNeighbours(q.front, q.back)) +
               AddNeighbours(p.middle, q.middle);
    });
    FilterBySamples<WeightedSum<6, SumOrder::EvenOdd>, C1>(src, columns.From(done), out + done);
}

template <typename T, ResizeLayoutType Layout>
void ResizeSixTapHorz(const T* src, Columns<ResizeTapWeights6> columns, float* out) {
    if constexpr (!IsVectorLevel) {
        WeightedHorzPlain<Layout>(src, columns, out);
    } else if constexpr (Layout != C1) {
        FilterByPixels<WeightedSum<6, SumOrder::Pairs>, Layout>(src, columns, out);
    } else if constexpr (HasAvx && std::is_same_v<T, float>) {
        SixTapHorzByPlace(src, columns, out);
    } else {
        SixTapHorzByAddress(src, columns, out);
    }
}

template <typename T, ResizeLayoutType Layout>
void ResizeSixTapVert(T* dst, ptrdiff_t count, const ResizeTapWeights6& weights,
                      const Window<float, 6>& window) {
    if constexpr (IsVectorLevel) {
        // The sign of a zero cannot show in an integer, so those are spared the addition to +0.0.
        constexpr SumOrder FloatOrder = HasAvx && Layout != AC4 ? SumOrder::Pairs : SumOrder::UpFromZero;
        constexpr SumOrder Order = std::is_same_v<T, float> ? FloatOrder : SumOrder::Up;
        CombineRows<WeightedSum<6, Order>, Rounding::Vector>(dst, count, weights, window);
    } else {
        WeightedVertPlain<Layout>(dst, count, weights, window);
    }
}

template <typename T, ResizeLayoutType... Layouts>
void ResizeSixTap(const ResizeKernelArgs& args, const ResizeSixTapFilter& filter) {
    ResizeSeparable<T>(args, filter, PassFor<Layouts...>(args.layout, ResizeSixTapHorz<T, Layouts>...),
                       PassFor<Layouts...>(args.layout, ResizeSixTapVert<T, Layouts>...));
}

}  // namespace tintora::TINTORA_LEVEL::resampling
