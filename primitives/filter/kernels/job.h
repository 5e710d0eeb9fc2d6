// A convolution that has passed its checks.
#pragma once

#include "primitives/core/kernels/level.h"
#include "primitives/core/plane.h"
#include "primitives/filter/operands.h"

namespace tintora::TINTORA_LEVEL {

/// A caller's kernel seen turned round, so that each tap has the position of the pixel it multiplies.
struct MirroredFilterKernel {
    const int32_t* taps;
    ImageSize size;

    int32_t At(ptrdiff_t x, ptrdiff_t y) const { return taps[(size.height - y) * size.width - 1 - x]; }
};

struct FilterJob {
    ConstPlane window;  ///< Starts at the top left sample that the first output needs.
    Plane dst;
    Extent samples;  ///< The region, with its width in samples.
    MirroredFilterKernel kernel;
    FilterDivisor divisor;
};

/// Vector levels only. Returns false, with nothing written, for a narrow region or kernel, for a tap
/// that is too large, or when there is no work buffer to be had.
template <int Channels>
bool TryFilterByRowKernels(const FilterJob& job);

}  // namespace tintora::TINTORA_LEVEL
