// What each level of the data-movement family provides.
#pragma once

#include "primitives/core/data_movement.h"
#include "primitives/core/dispatch.h"
#include "primitives/core/plane.h"

namespace tintora {

TINTORA_IMPLEMENTATIONS(Copy8uC4)
TINTORA_IMPLEMENTATIONS(Copy8uC3)
TINTORA_IMPLEMENTATIONS(Copy16uC1)
TINTORA_IMPLEMENTATIONS(Copy8uC1)
TINTORA_IMPLEMENTATIONS(CopyChannel8uC4C1)
TINTORA_IMPLEMENTATIONS(SetChannel8uC4)
TINTORA_IMPLEMENTATIONS(Copy8uC3ToC4)
TINTORA_IMPLEMENTATIONS(Copy8uC4ToC3)
TINTORA_IMPLEMENTATIONS(Mirror16uC1)
TINTORA_IMPLEMENTATIONS(Mirror8uC3)
TINTORA_IMPLEMENTATIONS(Mirror8uC4)
TINTORA_IMPLEMENTATIONS(Mirror16uC1InPlace)
TINTORA_IMPLEMENTATIONS(Mirror8uC3InPlace)
TINTORA_IMPLEMENTATIONS(Mirror8uC4InPlace)
TINTORA_IMPLEMENTATIONS(Set32sC1)
TINTORA_IMPLEMENTATIONS(SetVector32s)
TINTORA_IMPLEMENTATIONS(SetVector64s)

// The kernels beneath them. They check nothing, take a positive count, and touch only the bytes of
// their rows. `Bytes` is the size of an element. With `streaming` they write past the cache where
// the destination's alignment allows, and fence before they return; streaming.h says when.
//
// A kernel that starts at a later level is declared for the earlier ones too, so that a discarded
// `if constexpr` branch may name it.

// clang-format off
TINTORA_AT_ALL_LEVELS(
    /// Copies rows of `bytes.width` bytes one by one. Level 0 goes forwards, a `Sample` at a time.
    template <typename Sample>
    void CopyRows(ConstPlane src, Plane dst, Extent bytes, bool streaming);

    /// From level 1. Copies a run.
    void CopyRow(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes, bool streaming);

    /// From level 1. The same, but choosing its direction, and reading ahead when it streams.
    void CopyVector32Row(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes, bool streaming);

    /// From level 1. Copies a region in that manner.
    void Copy2D(ConstPlane src, Plane dst, Extent bytes, bool streaming);

    /// From level 1. Fills `bytes` bytes with whole elements of 1, 2, 3, 4, 6, 8, 12 or 16 bytes.
    /// `pattern` is the element repeated over FillPatternBytes.
    template <int Bytes>
    void SetRow(const uint8_t* pattern, uint8_t* dst, ptrdiff_t bytes, bool streaming);

    /// From level 1. Fills `count` elements of 2, 4, 8 or 16 bytes with the one at `value`.
    template <int Bytes>
    void FillRow(const void* value, uint8_t* dst, ptrdiff_t count, int cacheSize);

    /// From level 1. Clears a run.
    void Zero8uRow(uint8_t* dst, ptrdiff_t bytes, int cacheSize);

    /// Writes `count` elements of 2, 3, 4, 8 or 16 bytes in reverse order, so that the first one
    /// ends at `dstEnd`.
    template <int Bytes>
    void MirrorRow(const uint8_t* src, uint8_t* dstEnd, ptrdiff_t count, bool streaming);

    /// Exchanges the `count` elements from `front` on with those from `backEnd` down.
    template <int Bytes>
    void MirrorRowInPlace(uint8_t* front, uint8_t* backEnd, ptrdiff_t count);
)
// clang-format on

template <int Bytes>
inline constexpr int FillPatternBytes = Bytes == 1 ? 16 : (Bytes % 3 == 0 ? 64 : 32);

}  // namespace tintora
