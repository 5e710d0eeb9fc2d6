// Sums of weighted taps. Each order of addition rounds differently, and each pass has its own.
#pragma once

#include "primitives/resize/kernels/row_loops.h"

namespace tintora::TINTORA_LEVEL::resampling {

/// The digits stand for the products, of six taps where both four and six are served.
enum class SumOrder {
    Up,             ///< ((((0 + 1) + 2) + 3) + 4) + 5
    UpFromZero,     ///< The same, added to +0.0, so that the sum is never -0.0.
    UpFirstLast,    ///< ((((1 + 2) + 3) + 4) + 5) + 0
    Down,           ///< ((((5 + 4) + 3) + 2) + 1) + 0
    Pairs,          ///< ((0 + 1) + (2 + 3)) + (4 + 5)
    EvenOdd,        ///< ((0 + 2) + 4) + ((1 + 3) + 5)
    EvenOddEnds,    ///< ((0 + 4) + 2) + ((1 + 5) + 3)
    OuterAndInner,  ///< (0 + 3) + (1 + 2)
};

template <int Count, SumOrder Order>
struct WeightedSum {
    static constexpr int Taps = Count;

    template <typename W, typename V>
    TINTORA_INLINE static V Of(const ResizeTaps<W, Count>& weights, const ResizeTaps<V, Count>& taps) {
        return Sum(TapsOf<Count>([&](int k) -> V { return weights[k] * taps[k]; }));
    }

private:
    template <typename V>
    TINTORA_INLINE static V Sum(const ResizeTaps<V, 4>& p) {
        if constexpr (Order == SumOrder::Up) return p[0] + p[1] + p[2] + p[3];
        if constexpr (Order == SumOrder::UpFirstLast) return p[1] + p[2] + p[3] + p[0];
        if constexpr (Order == SumOrder::Down) return p[3] + p[2] + p[1] + p[0];
        if constexpr (Order == SumOrder::Pairs) return (p[0] + p[1]) + (p[2] + p[3]);
        if constexpr (Order == SumOrder::EvenOdd) return (p[0] + p[2]) + (p[1] + p[3]);
        if constexpr (Order == SumOrder::OuterAndInner) return (p[0] + p[3]) + (p[1] + p[2]);
    }

    template <typename V>
    TINTORA_INLINE static V Sum(const ResizeTaps<V, 6>& p) {
        if constexpr (Order == SumOrder::Up) return p[0] + p[1] + p[2] + p[3] + p[4] + p[5];
        if constexpr (Order == SumOrder::UpFromZero) return 0.0f + p[0] + p[1] + p[2] + p[3] + p[4] + p[5];
        if constexpr (Order == SumOrder::UpFirstLast) return p[1] + p[2] + p[3] + p[4] + p[5] + p[0];
        if constexpr (Order == SumOrder::Down) return p[5] + p[4] + p[3] + p[2] + p[1] + p[0];
        if constexpr (Order == SumOrder::Pairs) return (p[0] + p[1]) + (p[2] + p[3]) + (p[4] + p[5]);
        if constexpr (Order == SumOrder::EvenOdd) return (p[0] + p[2] + p[4]) + (p[1] + p[3] + p[5]);
        if constexpr (Order == SumOrder::EvenOddEnds) return (p[0] + p[4] + p[2]) + (p[1] + p[5] + p[3]);
    }
};

/// The horizontal pass of level 0, for four taps and for six.
template <ResizeLayoutType Layout, typename T, int Count>
void WeightedHorzPlain(const T* src, Columns<ResizeTaps<float, Count>> columns, float* out) {
    FilterBySamples<WeightedSum<Count, Layout == C1 ? SumOrder::Down : SumOrder::Up>, Layout>(src, columns,
                                                                                              out);
}

/// The vertical pass of level 0. Signed samples add the first row last, except in the first sample of
/// an AC4 pixel.
template <ResizeLayoutType Layout, typename T, int Count>
void WeightedVertPlain(T* dst, ptrdiff_t count, const ResizeTaps<float, Count>& weights,
                       const Window<float, Count>& window) {
    using Up = WeightedSum<Count, SumOrder::Up>;
    if constexpr (std::is_same_v<T, int16_t>) {
        CombineRows<WeightedSum<Count, SumOrder::UpFirstLast>, Rounding::Plain>(dst, count, weights, window);
        if constexpr (Layout == AC4) CombineBySamples<Up, Rounding::Plain, 3>(dst, 0, count, weights, window);
    } else {
        CombineRows<Up, Rounding::Plain>(dst, count, weights, window);
    }
}

}  // namespace tintora::TINTORA_LEVEL::resampling
