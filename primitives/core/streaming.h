// When a vector level writes past the cache. Streaming never changes a result: it keeps a transfer
// that would not fit in the cache anyway from driving out everything else.
//
// A `cacheSize` is one of the sizes of cache_size.h. Where it is 0, a rule that needs it says no.
#pragma once

#include <cstddef>
#include <cstdint>

#include "primitives/core/alignment.h"
#include "primitives/core/plane.h"

namespace tintora::should_stream {

inline constexpr ptrdiff_t HalfMiB = 0x8'0000;
inline constexpr ptrdiff_t OneMiB = 0x10'0000;

/// An image of `bytes` in all. Level 1 goes by that alone.
TINTORA_INLINE bool ImageCopy(int level, ptrdiff_t bytes, int cacheSize) {
    if (level == 1) return bytes > OneMiB;
    return bytes >= OneMiB && cacheSize > 0 && bytes >= cacheSize / 2;
}

/// Rows that share a misalignment never stream.
TINTORA_INLINE bool VectorCopy(int level, const void* src, const void* dst, ptrdiff_t bytes, int cacheSize) {
    if (Misalignment(dst) != 0 && Misalignment(dst) == Misalignment(src)) return false;
    const ptrdiff_t body = bytes - BytesToBoundary(dst);
    return body >= (level == 1 ? HalfMiB : OneMiB) && cacheSize > 0 && body >= cacheSize / 2;
}

TINTORA_INLINE bool ImageFill(ptrdiff_t bytes, int cacheSize) {
    return bytes > HalfMiB && cacheSize > 0 && bytes >= cacheSize;
}

TINTORA_INLINE bool Zeroing(const void* dst, ptrdiff_t bytes, int cacheSize) {
    return ImageFill(bytes - BytesToBoundary(dst), cacheSize);
}

/// The run has to start at an even address and on a multiple of half an element.
TINTORA_INLINE bool VectorFill(const void* dst, int elementBytes, ptrdiff_t count, int cacheSize) {
    if (Misalignment(dst) % 2 != 0 || Misalignment(dst) % (elementBytes / 2) != 0) return false;
    return count * elementBytes > OneMiB && cacheSize > 0 && count > cacheSize / elementBytes;
}

/// Mirroring 4-byte pixels about any axis: source and destination together fill the cache.
TINTORA_INLINE bool Mirror32(Extent pixels, int cacheSize) {
    const ptrdiff_t count = pixels.width * pixels.height;
    return count > OneMiB / 8 && cacheSize > 0 && count >= (ptrdiff_t{cacheSize} + 7) / 8;
}

/// Reversing the order of rows of 2-byte pixels.
TINTORA_INLINE bool Flip16(int level, ptrdiff_t srcStep, ptrdiff_t height) {
    return (srcStep < 0 ? -srcStep : srcStep) * height > (level == 1 ? OneMiB : 2 * OneMiB);
}

/// Reversing the 2-byte pixels within rows, which must all begin (source) or end (destination) on a
/// boundary. The steps count with their signs.
TINTORA_INLINE bool Reverse16(ConstPlane src, Plane dst, Extent pixels) {
    const Plane dstEnds(dst.data + 2 * pixels.width, dst.step);
    return RowsAreAligned(src, dstEnds) && (src.step + dst.step) * pixels.height > OneMiB;
}

}  // namespace tintora::should_stream
