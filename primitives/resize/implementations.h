// What each level of the resize family provides.
#pragma once

#include "primitives/core/dispatch.h"
#include "primitives/resize/kernel_table.h"
#include "primitives/resize/resize.h"
#include "primitives/resize/super_kernels.h"

namespace tintora {

TINTORA_IMPLEMENTATIONS(Resize8uC1)
TINTORA_IMPLEMENTATIONS(Resize8uC3)
TINTORA_IMPLEMENTATIONS(Resize8uC4)

TINTORA_AT_ALL_LEVELS(extern const ResizeKernelTable ResizeKernels;)

/// The Lanczos-3 weights, summing to 1, for each of `count` fractions. Level 0 and the vector levels differ
/// in the last bits, and at the vector levels those also depend on a fraction's place in the array.
TINTORA_AT_ALL_LEVELS(void LanczosWeights(const float* fractions, int count, ResizeTapWeights6* out);)

/// All that ties the two cores to a level.
struct ResizeLevel {
    const ResizeKernelTable& kernels;
    decltype(L0::LanczosWeights)& lanczosWeights;
    const ResizeSuperKernelTable& superKernels;
};

inline constexpr ResizeLevel ResizeLevels[LevelCount] = {
    {L0::ResizeKernels, L0::LanczosWeights, L0::ResizeSuperKernels},
    {L1::ResizeKernels, L1::LanczosWeights, L1::ResizeSuperKernels},
    {L2::ResizeKernels, L2::LanczosWeights, L2::ResizeSuperKernels},
    {L3::ResizeKernels, L3::LanczosWeights, L3::ResizeSuperKernels},
    {L4::ResizeKernels, L4::LanczosWeights, L4::ResizeSuperKernels},
};

}  // namespace tintora
