// Lanczos-3: the six-tap filter with windows that may leave the image. A row outside it is the nearest
// row inside. The weights of columns outside it are folded onto the edge pixel, which is read in their place.
#pragma once

#include "primitives/core/row_helpers.h"
#include "primitives/resize/kernels/six_tap.h"

namespace tintora::TINTORA_LEVEL::resampling {

using SixFloats = ResizeTaps<float, 6>;

// Level 0, levels 1 to 3 and level 4 each add the edge columns in their own orders. `dotProduct`
// marks a one-channel row of floats at level 4, which takes the edge pixel as one term among four.

/// A window that has one or two taps `outside` on the left.
inline float FoldLeft(ptrdiff_t outside, const SixFloats& w, const SixFloats& s, bool dotProduct) {
    const auto p = TapsOf<6>([&](int k) { return w[k] * s[k]; });
    if (outside == 1) {
        const float edge = (w[0] + w[1]) * s[1];
        if (!IsVectorLevel) return edge + (p[2] + p[3] + p[4] + p[5]);
        return edge + (HasAvx ? (p[2] + p[3]) + (p[4] + p[5]) : p[2] + p[3] + p[5] + p[4]);
    }
    const float edge = (w[0] + w[1] + w[2]) * s[2];
    if (dotProduct) return (edge + p[3]) + (p[4] + p[5]);
    return edge + (IsVectorLevel ? p[3] + p[5] + p[4] : p[3] + p[4] + p[5]);
}

/// A window that has one, two or three taps `outside` on the right.
inline float FoldRight(ptrdiff_t outside, const SixFloats& w, const SixFloats& s, bool dotProduct,
                       bool regionAtLeftEdge) {
    const auto p = TapsOf<6>([&](int k) { return w[k] * s[k]; });
    if (outside == 1) {
        return (w[4] + w[5]) * s[4] + (HasAvx ? (p[0] + p[1]) + (p[2] + p[3]) : p[0] + p[1] + p[2] + p[3]);
    }
    const float inner = outside == 2 ? w[3] : w[2] + w[3];
    const float edge = (IsVectorLevel && !HasAvx ? inner + w[5] + w[4] : inner + w[4] + w[5]) * s[5];
    if (outside == 3) return edge + (p[0] + p[1]);
    if (dotProduct) return (p[0] + p[1]) + (p[2] + edge);
    return edge + (HasAvx && regionAtLeftEdge ? p[2] + p[0] + p[1] : p[0] + p[1] + p[2]);
}

/// Columns whose windows cross an edge. One that lies past the image ends the pass.
template <typename T>
void LanczosEdgeColumns(const T* src, Columns<ResizeTapWeights6> columns, float* out, ResizeLayoutType layout,
                        ptrdiff_t leftAvail, ptrdiff_t rightAvail) {
    const bool dotProduct = HasAvx && std::is_same_v<T, float> && layout == C1;
    const int stride = PixelStride(layout);
    for (ptrdiff_t x = 0; x < columns.count && columns.offsets[x] < rightAvail * stride; ++x) {
        const ptrdiff_t first = columns.offsets[x] / stride + ResizeFirstTap(6);
        for (int c = 0; c < ResizedChannels(layout); ++c) {
            SixFloats taps;
            for (int k = 0; k < 6; ++k) {
                taps.tap[k] = Load<T>(src + Clamp(first + k, -leftAvail, rightAvail - 1) * stride + c);
            }
            *out++ = first < -leftAvail ? FoldLeft(-leftAvail - first, columns.weights[x], taps, dotProduct)
                                        : FoldRight(first + 6 - rightAvail, columns.weights[x], taps,
                                                    dotProduct, leftAvail == 0);
        }
    }
}

template <typename T, ResizeLayoutType Layout>
void ResizeLanczosHorz(const T* src, Columns<ResizeTapWeights6> columns, float* out, ptrdiff_t leftAvail,
                       ptrdiff_t rightAvail) {
    constexpr int Stride = PixelStride(Layout);
    constexpr int Channels = ResizedChannels(Layout);
    ptrdiff_t first = 0;
    ptrdiff_t end = columns.count;
    while (first < end && columns.offsets[first] < (2 - leftAvail) * Stride) ++first;
    while (first < end && columns.offsets[end - 1] >= (rightAvail - 3) * Stride) --end;

    LanczosEdgeColumns(src, columns.Between(0, first), out, Layout, leftAvail, rightAvail);
    if constexpr (IsVectorLevel) {
        ResizeSixTapHorz<T, Layout>(src, columns.Between(first, end), out + first * Channels);
    } else {
        // Not the six-tap pass, which adds one channel downwards.
        FilterBySamples<WeightedSum<6, SumOrder::Up>, Layout>(src, columns.Between(first, end),
                                                              out + first * Channels);
    }
    LanczosEdgeColumns(src, columns.From(end), out + end * Channels, Layout, leftAvail, rightAvail);
}

template <typename T, ResizeLayoutType... Layouts>
void ResizeLanczos(const ResizeKernelArgs& args, const ResizeLanczosFilter& filter) {
    const auto horz = PassFor<Layouts...>(args.layout, ResizeLanczosHorz<T, Layouts>...);
    const Columns<ResizeTapWeights6> columns = {args.colOffsets, filter.colWeights, args.dstWidth};
    const ptrdiff_t topRow = -filter.regionY * args.srcStep;
    const ptrdiff_t bottomRow = (filter.belowAvail - 1) * args.srcStep;

    // Rows enter from the top down, so one that repeats an edge row follows the row that it repeats.
    const float* lastFilled = nullptr;
    ptrdiff_t lastRow = 0;
    const auto fill = [&](ptrdiff_t rowOffset, float* ringRow) {
        const ptrdiff_t row = Clamp(rowOffset, Min(topRow, bottomRow), Max(topRow, bottomRow));
        if (lastFilled && row == lastRow) {
            CopyVector32(lastFilled, ringRow, int64_t{args.dstWidth} * ResizedChannels(args.layout));
        } else {
            horz(static_cast<const T*>(args.src) + row, columns, ringRow, filter.regionX, filter.rightAvail);
        }
        lastFilled = ringRow;
        lastRow = row;
    };
    ResizeThroughRing<T>(args, filter, fill,
                         PassFor<Layouts...>(args.layout, ResizeSixTapVert<T, Layouts>...));
}

}  // namespace tintora::TINTORA_LEVEL::resampling
