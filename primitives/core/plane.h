// Views of image memory and the walk over its rows. Counts and addresses are formed in 64 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "primitives/core/inline.h"
#include "primitives/core/types.h"

namespace tintora {

/// Rows of bytes, `step` bytes apart. Wide samples are held as bytes too, because they may lie at
/// any address: reach them through Load and Store.
template <typename Byte>
struct BasicPlane {
    using Void = std::conditional_t<std::is_const_v<Byte>, const void, void>;

    Byte* data;
    ptrdiff_t step;

    TINTORA_INLINE BasicPlane(Void* firstRow, ptrdiff_t rowStep)
        : data(static_cast<Byte*>(firstRow)), step(rowStep) {}

    TINTORA_INLINE Byte* Row(ptrdiff_t y) const { return data + y * step; }

    /// The same `height` rows, last row first.
    TINTORA_INLINE BasicPlane UpsideDown(ptrdiff_t height) const { return {Row(height - 1), -step}; }
};

using Plane = BasicPlane<uint8_t>;
using ConstPlane = BasicPlane<const uint8_t>;

/// Reads a sample or a whole vector from any address.
template <typename T>
TINTORA_INLINE T Load(const void* from) {
    T value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

/// Writes a sample or a whole vector to any address.
template <typename T>
TINTORA_INLINE void Store(void* to, T value) {
    std::memcpy(to, &value, sizeof value);
}

/// A region's size once it has been checked, wide enough for a whole image taken as one row.
struct Extent {
    ptrdiff_t width;
    ptrdiff_t height;

    TINTORA_INLINE constexpr Extent(ptrdiff_t columns, ptrdiff_t rows) : width(columns), height(rows) {}
    TINTORA_INLINE constexpr Extent(ImageSize size) : Extent(size.width, size.height) {}

    /// Rows that lie back to back in every operand can be worked as a single long one.
    TINTORA_INLINE constexpr Extent FusedIf(bool rowsAreAdjacent) const {
        return rowsAreAdjacent ? Extent(width * height, 1) : *this;
    }
};

/// Calls `row(rows of the planes..., width)` for each row, first row first.
template <typename RowFunction, typename... Planes>
TINTORA_INLINE void ForEachRow(Extent extent, RowFunction row, Planes... planes) {
    for (ptrdiff_t y = 0; y < extent.height; ++y) row(planes.Row(y)..., extent.width);
}

}  // namespace tintora
