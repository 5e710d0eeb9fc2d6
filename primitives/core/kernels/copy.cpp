/*
 * Copies images row by row, and 32-bit vectors as a single run, once pointers and sizes have
 * passed their checks. The typed image entry points share one template, which turns the pixel
 * width into bytes. At the vector levels it joins rows that have no gaps, decides on streaming
 * once for the whole image and hands over to the row kernels, while level 0 copies forwards on its
 * own. The mirror kernels use the same row loop to flip images.
 */
#include <cstring>

#include "primitives/core/cache_size.h"
#include "primitives/core/checks.h"
#include "primitives/core/implementations.h"
#include "primitives/core/kernels/level.h"
#include "primitives/core/plane.h"
#include "primitives/core/row_helpers.h"
#include "primitives/core/streaming.h"

namespace tintora::TINTORA_LEVEL {
namespace {

/// Copies as if sample by sample from the front. That differs from memmove only for a destination
/// that starts inside its source, which then repeats the samples before it.
template <typename Sample>
void CopyForwards(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes) {
    // The difference is unsigned, so a destination before the source wraps to a huge value and one
    // comparison covers both harmless cases. With 8 bytes, a destination 2 ahead gives 2 and takes
    // the loop, while one 2 behind goes to memmove.
    const uintptr_t lead = reinterpret_cast<uintptr_t>(dst) - reinterpret_cast<uintptr_t>(src);
    if (lead >= static_cast<uintptr_t>(bytes)) {
        std::memmove(dst, src, bytes);
        return;
    }
    // Each store may feed a later load: one sample ahead, a b c comes out as a a a.
    for (ptrdiff_t i = 0; i < bytes; i += sizeof(Sample)) Store(dst + i, Load<Sample>(src + i));
}

template <typename Sample, int Channels>
Status Copy(ConstPlane src, Plane dst, ImageSize roi) {
    if (const Status status = CheckRegion(roi, src.data, dst.data)) return status;
    const Extent rows(roi.width * ptrdiff_t{Channels * sizeof(Sample)}, roi.height);
    if constexpr (IsVectorLevel) {
        // Both steps must equal the row's bytes, or the joined run would write into the padding
        // between rows.
        const Extent bytes = rows.FusedIf(src.step == rows.width && dst.step == rows.width);
        const bool streams = should_stream::ImageCopy(Level, bytes.width * bytes.height, ListedCacheSize());
        (Level == 1 ? CopyRows<Sample> : Copy2D)(src, dst, bytes, streams);
    } else {
        CopyRows<Sample>(src, dst, rows, false);
    }
    return StatusOk;
}

}  // namespace

// `Sample` matters only at level 0, where it is the unit that an overlapping copy repeats.
template <typename Sample>
void CopyRows(ConstPlane src, Plane dst, Extent bytes, [[maybe_unused]] bool streaming) {
    for (ptrdiff_t y = 0; y < bytes.height; ++y) {
        if constexpr (IsVectorLevel) {
            CopyRow(src.Row(y), dst.Row(y), bytes.width, streaming);
        } else {
            CopyForwards<Sample>(src.Row(y), dst.Row(y), bytes.width);
        }
    }
}

template void CopyRows<uint8_t>(ConstPlane, Plane, Extent, bool);
template void CopyRows<uint16_t>(ConstPlane, Plane, Extent, bool);

Status Copy8uC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Copy<uint8_t, 4>({src, srcStep}, {dst, dstStep}, roi);
}

Status Copy8uC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Copy<uint8_t, 3>({src, srcStep}, {dst, dstStep}, roi);
}

Status Copy16uC1(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roi) {
    return Copy<uint16_t, 1>({src, srcStep}, {dst, dstStep}, roi);
}

Status Copy8uC1(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Copy<uint8_t, 1>({src, srcStep}, {dst, dstStep}, roi);
}

Status CopyVector32(const void* src, void* dst, int64_t count) {
    if (AnyNull(src, dst)) return StatusNullPointer;
    // Keeps the byte count within an int32_t: the largest count, 536870911, makes 2147483644
    // bytes.
    if (count <= 0 || count > INT32_MAX / 4) return StatusBadSize;
    const auto* from = static_cast<const uint8_t*>(src);
    auto* to = static_cast<uint8_t*>(dst);
    const ptrdiff_t bytes = 4 * count;
    if constexpr (IsVectorLevel) {
        const int cacheSize = Level == 1 ? ListedCacheSizePerCore() : ListedCacheSize();
        CopyVector32Row(from, to, bytes, should_stream::VectorCopy(Level, src, dst, bytes, cacheSize));
    } else {
        // The unit is a byte although elements have four, so a destination one byte ahead is
        // filled with the first byte.
        CopyForwards<uint8_t>(from, to, bytes);
    }
    return StatusOk;
}

}  // namespace tintora::TINTORA_LEVEL
