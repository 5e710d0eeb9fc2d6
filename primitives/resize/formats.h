// The sample types and pixel layouts that the resize cores and kernels serve.
#pragma once

#include "primitives/core/inline.h"

namespace tintora {

/// In the order in which the kernel tables list them.
enum ResizeDataKind : int { Kind8u, Kind16u, Kind32f, Kind16s };

TINTORA_INLINE constexpr int SampleBytes(ResizeDataKind kind) {
    return kind == Kind8u ? 1 : kind == Kind32f ? 4 : 2;
}

/// AC4 is a pixel of four samples, of which the first three are resized. The fourth sample of a
/// destination pixel keeps its value.
enum ResizeLayoutType : int { C1, C3, AC4, C4 };

/// Samples from one pixel to the next.
TINTORA_INLINE constexpr int PixelStride(ResizeLayoutType layout) {
    return layout == C1 ? 1 : layout == C3 ? 3 : 4;
}

/// How many samples of a pixel are resized.
TINTORA_INLINE constexpr int ResizedChannels(ResizeLayoutType layout) {
    return layout == AC4 ? 3 : PixelStride(layout);
}

}  // namespace tintora
