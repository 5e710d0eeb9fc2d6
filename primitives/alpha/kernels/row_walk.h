// The one loop of all alpha kernels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "primitives/core/kernels/simd.h"
#include "primitives/core/plane.h"

namespace tintora::TINTORA_LEVEL::composition {

inline constexpr int SampleBytes = 1;
inline constexpr int PixelBytes = 4;
inline constexpr ptrdiff_t PrefetchDistance = 128;

/// A slice is the same few bytes of every row. The plain level's is one byte, held in a scalar.
struct ScalarSlice {
    ptrdiff_t offset;

    uint8_t Read(const uint8_t* row) const { return row[offset]; }
    void Write(uint8_t* row, uint8_t value) const { row[offset] = value; }
};

/// A sample, a pixel or a whole block, held in a vector.
template <int Bytes>
struct VectorSlice {
    ptrdiff_t offset;

    U8x16 Read(const uint8_t* row) const { return LoadLow<U8x16, Bytes>(row + offset); }
    void Write(uint8_t* row, U8x16 value) const { StoreLow<Bytes>(row + offset, value); }

    /// A block asks for bytes further along. They may lie past the row, where no pointer may be formed.
    TINTORA_INLINE void Prefetch(const uint8_t* row) const {
        const uintptr_t ahead = reinterpret_cast<uintptr_t>(row) + offset + PrefetchDistance;
        if constexpr (Bytes == VectorBytes) __builtin_prefetch(reinterpret_cast<const void*>(ahead));
    }
};

/// Calls `visit` with slices that cover `count` samples or pixels, from left to right. Vector levels
/// take single steps up to a 16-byte boundary of `dst`, if they can reach one, and blocks from there.
///
/// The tail takes single steps too: a last block that overlapped the one before would compose some
/// bytes twice when the work is in place.
template <int UnitBytes, typename Visit>
[[gnu::flatten]] void WalkRow(const uint8_t* dst, int64_t count, Visit visit) {
    using Single = std::conditional_t<IsVectorLevel, VectorSlice<UnitBytes>, ScalarSlice>;
    if (count <= 0) return;
    const ptrdiff_t bytes = count * UnitBytes;
    ptrdiff_t i = 0;
    if constexpr (IsVectorLevel) {
        if (IsAligned(dst, UnitBytes)) {
            for (; i < bytes && !IsAligned(dst + i); i += UnitBytes) visit(Single{i});
        }
        // Unrolled, or the speed of the shortest kernels depends on where the linker puts their loop.
#pragma GCC unroll 2
        for (; i <= bytes - VectorBytes; i += VectorBytes) visit(VectorSlice<VectorBytes>{i});
    }
    for (; i < bytes; i += UnitBytes) visit(Single{i});
}

}  // namespace tintora::TINTORA_LEVEL::composition
