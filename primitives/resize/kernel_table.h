// The contract between the general resize core and the kernels of a level: the records that the core
// builds for one call, and the table in which it finds the kernel.
//
// Kernels check nothing and allocate nothing. Their steps and offsets count samples, never bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "primitives/core/inline.h"
#include "primitives/resize/formats.h"

namespace tintora {

/// What every kernel is given. Without a row or without a column it does nothing.
struct ResizeKernelArgs {
    const void* src;  ///< The region's first sample.
    void* dst;
    ptrdiff_t srcStep;  ///< Any sign, or 0.
    ptrdiff_t dstStep;
    int dstWidth;
    int dstHeight;
    const ptrdiff_t* rowOffsets;  ///< From `src` to the source row of each destination row.
    const ptrdiff_t* colOffsets;  ///< Along a source row, to the pixel of each destination column.
    ResizeLayoutType layout;      ///< One that the slot serves.
};

/// One value for each tap of a filter, first tap first.
template <typename Value, int Count>
struct ResizeTaps {
    Value tap[Count];

    TINTORA_INLINE constexpr const Value& operator[](int k) const { return tap[k]; }
};

/// A window of two taps starts at the offset, one of four a pixel before it, one of six two before it.
TINTORA_INLINE constexpr int ResizeFirstTap(int taps) {
    return 1 - taps / 2;
}

/// 1.0 in the fixed point of the linear kernels for integer samples.
inline constexpr int ResizeFixedPoint14 = 1 << 14;

/// Neither weight is negative, and together they make ResizeFixedPoint14.
using ResizeLinearWeights = ResizeTaps<int16_t, 2>;

/// Applied as they are: they need not sum to 1.
using ResizeTapWeights4 = ResizeTaps<float, 4>;
using ResizeTapWeights6 = ResizeTaps<float, 6>;

/// What a filtering kernel is given besides. Every window must lie inside the image, and the row
/// offsets must never move against the sign of the step: one that does keeps the window before it.
template <typename WeightRecord, typename RingValue, int TapCount>
struct ResizeFilter {
    using Weights = WeightRecord;
    using Value = RingValue;
    static constexpr int Taps = TapCount;

    const Weights* rowWeights;  ///< One record for each destination row,
    const Weights* colWeights;  ///< and one for each destination column.
    Value* rowBuffers[Taps];    ///< Scratch: a value for each resized sample of a destination row.
};

using ResizeLinearFilter = ResizeFilter<ResizeLinearWeights, int16_t, 2>;
using ResizeFourTapFilter = ResizeFilter<ResizeTapWeights4, float, 4>;
using ResizeSixTapFilter = ResizeFilter<ResizeTapWeights6, float, 6>;

/// These two take a fraction in place of weights: how far past the offset the result lies, in pixels.
/// That of the cubic runs from -1 to 2, because its window stops short of the image's edges.
using ResizeLinearFloatFilter = ResizeFilter<float, float, 2>;
using ResizeCubicFilter = ResizeFilter<float, float, 4>;

/// A Lanczos window may leave the image, whose edge pixels then stand in for the missing ones. The
/// image is at least 8 pixels wide and the column offsets never decrease.
struct ResizeLanczosFilter : ResizeSixTapFilter {
    int regionX;
    int regionY;
    int rightAvail;  ///< Columns of the image from the region's first one on.
    int belowAvail;  ///< Likewise rows.
};

using ResizeNearestKernelFn = void (*)(const ResizeKernelArgs&);

template <typename Filter>
using ResizeFilterKernelFn = void (*)(const ResizeKernelArgs&, const Filter&);

using ResizeLinearKernelFn = ResizeFilterKernelFn<ResizeLinearFilter>;
using ResizeFourTapKernelFn = ResizeFilterKernelFn<ResizeFourTapFilter>;
using ResizeSixTapKernelFn = ResizeFilterKernelFn<ResizeSixTapFilter>;
using ResizeCubicKernelFn = ResizeFilterKernelFn<ResizeCubicFilter>;
using ResizeLanczosKernelFn = ResizeFilterKernelFn<ResizeLanczosFilter>;

/// Not an array like the other groups, because the kernel for floats takes other weights.
struct ResizeLinearKernels {
    ResizeLinearKernelFn for8u;
    ResizeLinearKernelFn for16u;
    ResizeFilterKernelFn<ResizeLinearFloatFilter> for32f;
    ResizeLinearKernelFn for16s;
};

/// Each group is indexed by ResizeDataKind. A Cn group serves C3, AC4 and C4, and nearestC3 serves AC4
/// too. The core has no use for the four-tap and six-tap kernels, whose caller brings the weights.
struct ResizeKernelTable {
    ResizeNearestKernelFn nearestC3[4];
    ResizeNearestKernelFn nearestC1[4];
    ResizeNearestKernelFn nearestC4[4];
    ResizeLinearKernels linearCn;
    ResizeLinearKernels linearC1;
    ResizeFourTapKernelFn fourTapCn[4];
    ResizeFourTapKernelFn fourTapC1[4];
    ResizeSixTapKernelFn sixTapCn[4];
    ResizeSixTapKernelFn sixTapC1[4];
    ResizeCubicKernelFn cubicCn[3];
    ResizeCubicKernelFn cubicC1[3];
    ResizeLanczosKernelFn lanczosCn[3];
    ResizeLanczosKernelFn lanczosC1[3];
};
static_assert(sizeof(ResizeKernelTable) == 48 * sizeof(ResizeNearestKernelFn));

}  // namespace tintora
