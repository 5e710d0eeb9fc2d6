// Where addresses lie relative to the 16-byte boundaries that vector stores care about.
#pragma once

#include <cstddef>
#include <cstdint>

#include "primitives/core/inline.h"

namespace tintora {

inline constexpr ptrdiff_t VectorBytes = 16;

/// How far an address lies past a boundary, and how far before the next.
TINTORA_INLINE ptrdiff_t Misalignment(const void* address) {
    return reinterpret_cast<uintptr_t>(address) % VectorBytes;
}

TINTORA_INLINE ptrdiff_t BytesToBoundary(const void* address) {
    return -reinterpret_cast<uintptr_t>(address) % VectorBytes;
}

TINTORA_INLINE bool IsAligned(const void* address, size_t alignment = VectorBytes) {
    return reinterpret_cast<uintptr_t>(address) % alignment == 0;
}

/// Whether every row of every plane starts on a boundary.
template <typename... Planes>
TINTORA_INLINE bool RowsAreAligned(Planes... planes) {
    return (... && (IsAligned(planes.data) && planes.step % VectorBytes == 0));
}

}  // namespace tintora
