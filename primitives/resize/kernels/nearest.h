// Nearest neighbour: each destination pixel is a copy of one source pixel, bit for bit.
#pragma once

#include <cstring>

#include "primitives/resize/kernels/separable.h"

namespace tintora::TINTORA_LEVEL::resampling {

template <typename T, ResizeLayoutType Layout>
void ResizeNearestRow(const T* src, const ptrdiff_t* offsets, T* dst, ptrdiff_t count) {
    for (ptrdiff_t x = 0; x < count; ++x) {
        // Offsets count samples of T, not pixels. AC4 steps by four samples but copies three, so
        // the fourth destination sample keeps its old value.
        std::memcpy(dst + x * PixelStride(Layout), src + offsets[x], ResizedChannels(Layout) * sizeof(T));
    }
}

template <typename T, ResizeLayoutType... Layouts>
void ResizeNearest(const ResizeKernelArgs& args) {
    if (args.dstWidth <= 0) return;
    // The pass is chosen once for the whole image; a layout missing from Layouts would get the
    // first one, not null.
    const auto copyRow = PassFor<Layouts...>(args.layout, ResizeNearestRow<T, Layouts>...);
    for (ptrdiff_t y = 0; y < args.dstHeight; ++y) {
        copyRow(static_cast<const T*>(args.src) + args.rowOffsets[y], args.colOffsets,
                static_cast<T*>(args.dst) + y * args.dstStep, args.dstWidth);
    }
}

}  // namespace tintora::TINTORA_LEVEL::resampling
