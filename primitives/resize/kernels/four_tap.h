// A separable filter of four taps, with the caller's weights.
#pragma once

#include "primitives/resize/kernels/weighted_sum.h"

namespace tintora::TINTORA_LEVEL::resampling {

// Leaves the sums in `out` as floats, so rounding to T waits for the vertical pass.
template <typename T, ResizeLayoutType Layout>
void ResizeFourTapHorz(const T* src, Columns<ResizeTapWeights4> columns, float* out) {
    if constexpr (!IsVectorLevel) {
        WeightedHorzPlain<Layout>(src, columns, out);
    } else if constexpr (Layout != C1) {
        FilterByPixels<WeightedSum<4, SumOrder::OuterAndInner>, Layout>(src, columns, out);
    } else {
        // The blocks add in SumOrder::Pairs.
        const ptrdiff_t done = FilterByColumns(src, columns, out, [](auto quads) {
            // The window starts at ResizeFirstTap(4), which is -1: a column at offset 10 weighs
            // samples 9 to 12.
            const auto products = [&](int column) {
                return quads.FourTaps(column, -1) * quads.FourWeights(column);
            };
            // The first additions leave p0 + p1 and p2 + p3 of each column side by side, and the
            // second joins them, giving one sum per column in column order.
            return AddNeighbours(AddNeighbours(products(0), products(1)),
                                 AddNeighbours(products(2), products(3)));
        });
        // With one channel a column makes one value, so `done` moves columns and output alike.
        FilterBySamples<WeightedSum<4, SumOrder::EvenOdd>, C1>(src, columns.From(done), out + done);
    }
}

// One weight record serves the whole row, and `Layout` matters only at level 0.
template <typename T, ResizeLayoutType Layout>
void ResizeFourTapVert(T* dst, ptrdiff_t count, const ResizeTapWeights4& weights,
                       const Window<float, 4>& window) {
    if constexpr (IsVectorLevel) {
        CombineRows<WeightedSum<4, SumOrder::Pairs>, Rounding::NearestEven>(dst, count, weights, window);
    } else {
        WeightedVertPlain<Layout>(dst, count, weights, window);
    }
}

template <typename T, ResizeLayoutType... Layouts>
void ResizeFourTap(const ResizeKernelArgs& args, const ResizeFourTapFilter& filter) {
    // Both packs expand in the order of `Layouts`, which keeps each pass matched to its layout.
    ResizeSeparable<T>(args, filter, PassFor<Layouts...>(args.layout, ResizeFourTapHorz<T, Layouts>...),
                       PassFor<Layouts...>(args.layout, ResizeFourTapVert<T, Layouts>...));
}

}  // namespace tintora::TINTORA_LEVEL::resampling
