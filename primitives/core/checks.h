// The argument checks that all primitives share: pointers first, then sizes.
#pragma once

#include "primitives/core/inline.h"
#include "primitives/core/types.h"

namespace tintora {

template <typename... Pointees>
TINTORA_INLINE constexpr bool AnyNull(const Pointees*... pointers) {
    return (... || (pointers == nullptr));
}

TINTORA_INLINE constexpr bool IsSmaller(ImageSize size, ImageSize minimum) {
    return size.width < minimum.width || size.height < minimum.height;
}

TINTORA_INLINE constexpr bool IsEmpty(ImageSize size) {
    return IsSmaller(size, {1, 1});
}

/// StatusNullPointer, else StatusBadSize for a region below the minimum, else StatusOk.
template <typename... Pointees>
TINTORA_INLINE constexpr Status CheckRegionAtLeast(ImageSize roi, ImageSize minimum,
                                                   const Pointees*... pointers) {
    if (AnyNull(pointers...)) return StatusNullPointer;
    return IsSmaller(roi, minimum) ? StatusBadSize : StatusOk;
}

/// The same for a primitive that is content with one pixel.
template <typename... Pointees>
TINTORA_INLINE constexpr Status CheckRegion(ImageSize roi, const Pointees*... pointers) {
    return CheckRegionAtLeast(roi, {1, 1}, pointers...);
}

}  // namespace tintora
