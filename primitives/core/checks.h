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

/// StatusNullPointer, else StatusBadSize for a region without pixels, else StatusOk.
template <typename... Pointees>
TINTORA_INLINE constexpr Status CheckRegion(ImageSize roi, const Pointees*... pointers) {
    if (AnyNull(pointers...)) return StatusNullPointer;
    return IsEmpty(roi) ? StatusBadSize : StatusOk;
}

}  // namespace tintora
