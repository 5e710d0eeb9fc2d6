// What kernels share for working along a run of bytes or elements.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "primitives/core/kernels/simd.h"
#include "primitives/core/streaming.h"

namespace tintora::TINTORA_LEVEL {

/// In pieces that are powers of two, each a single load and store.
template <int Bytes>
TINTORA_INLINE void MoveElement(const uint8_t* src, uint8_t* dst) {
    if constexpr (std::has_single_bit(unsigned{Bytes})) {
        std::memmove(dst, src, Bytes);
    } else {
        constexpr int First = std::bit_floor(unsigned{Bytes});
        MoveElement<First>(src, dst);
        MoveElement<Bytes - First>(src + First, dst + First);
    }
}

/// Copies a run of at most twice `Piece` bytes as two pieces that may overlap.
template <size_t Piece = 8>
TINTORA_INLINE void CopyShortRun(const uint8_t* src, uint8_t* dst, size_t bytes) {
    if (bytes >= Piece) {
        std::memcpy(dst, src, Piece);
        std::memcpy(dst + bytes - Piece, src + bytes - Piece, Piece);
    } else if constexpr (Piece > 1) {
        CopyShortRun<Piece / 2>(src, dst, bytes);
    }
}

/// An element of `Bytes` bytes, over and over.
template <int Bytes, int Length>
struct RepeatedElement {
    static_assert(Length % Bytes == 0);

    explicit RepeatedElement(const void* element) {
        for (int i = 0; i < Length; i += Bytes) std::memcpy(bytes + i, element, Bytes);
    }

    uint8_t bytes[Length];
};

/// How many of `count` elements, `stride` bytes apart, come before the first that lies on a 16-byte
/// boundary. That is all of them if none does.
TINTORA_INLINE ptrdiff_t ElementsBeforeBoundary(const uint8_t* first, ptrdiff_t stride, ptrdiff_t count) {
    for (ptrdiff_t i = 0; i < Min(count, VectorBytes); ++i) {
        if (IsAligned(first + i * stride)) return i;
    }
    return count;
}

/// Calls `single(i)` for the first `lead` of `count` elements, `group(i)` for every whole `Group`
/// after them, and `single(i)` for the rest.
template <int Group, typename Single, typename Grouped>
TINTORA_INLINE void WalkRun(ptrdiff_t count, ptrdiff_t lead, Single single, Grouped group) {
    ptrdiff_t i = 0;
    for (; i < lead; ++i) single(i);
    for (; i + Group <= count; i += Group) group(i);
    for (; i < count; ++i) single(i);
}

}  // namespace tintora::TINTORA_LEVEL
