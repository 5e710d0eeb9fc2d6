// When the vector levels of the re-packers write past the cache. The bytes are the same either way.
#pragma once

#include "primitives/core/plane.h"
#include "primitives/core/streaming.h"

namespace tintora::should_stream {

/// The rule of ConvertYuy2ToUyvy and ConvertYuy2ToYvyu, and the base of the other two. The steps
/// keep their signs, so an image that runs upwards counts against streaming.
template <typename... Sources>
TINTORA_INLINE bool Repacking(ptrdiff_t rows, Plane dst, Sources... src) {
    return rows > 0 && rows * (dst.step + ... + src.step) > HalfMiB && RowsAreAligned(dst);
}

TINTORA_INLINE bool Yv12ToYuy2(ptrdiff_t rows, Plane dst, ConstPlane y, ConstPlane u, ConstPlane v) {
    return Repacking(rows, dst, y, u, v) && RowsAreAligned(y, u, v);
}

TINTORA_INLINE bool Yv12ToUyvy(ptrdiff_t rows, Plane dst, ConstPlane y, ConstPlane u, ConstPlane v) {
    return Repacking(rows & ~1, dst, y, u, v);
}

}  // namespace tintora::should_stream
