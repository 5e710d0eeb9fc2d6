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

// The kernels beneath them, and their siblings that have no entry point. They check nothing, take a
// positive count, and touch only the bytes of their rows. `Bytes` is the size of an element. With
// `streaming` they write past the cache where the destination's alignment allows, and fence before
// they return; streaming.h says when.

template <int Bytes>
inline constexpr int FillPatternBytes = Bytes == 1 ? 16 : (Bytes % 3 == 0 ? 64 : 32);

// Those marked "from level 1" are declared for level 0 too, for its discarded `if constexpr` branches.
// clang-format off
TINTORA_AT_ALL_LEVELS(
    /// Copies rows of `bytes.width` bytes one by one. Level 0 goes forwards, a `Sample` at a time.
    template <typename Sample>
    void CopyRows(ConstPlane src, Plane dst, Extent bytes, bool streaming);

    /// From level 1. Copies a run, forwards.
    void CopyRow(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes, bool streaming);

    /// From level 1. Copy a region or a run in whichever direction is faster, and read ahead when
    /// they stream.
    void Copy2D(ConstPlane src, Plane dst, Extent bytes, bool streaming);
    void CopyVector32Row(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes, bool streaming);

    /// dst[i] = src[4 i].
    void CopyChannel8uC4C1Row(const uint8_t* src, uint8_t* dst, ptrdiff_t count);

    /// Copy channels 0 to 2 between three- and four-channel pixels; 16-bit samples from level 2.
    template <typename Sample>
    void CopyC3ToC4Rows(ConstPlane src, Plane dst, Extent pixels);
    template <typename Sample>
    void CopyC4ToC3Rows(ConstPlane src, Plane dst, Extent pixels);

    /// From level 1. Fills `bytes` bytes with whole elements of 1, 2, 3, 4, 6, 8, 12 or 16 bytes.
    /// `pattern` is the element repeated over FillPatternBytes.
    template <int Bytes>
    void SetRow(const uint8_t* pattern, uint8_t* dst, ptrdiff_t bytes, bool streaming);

    /// From level 1. Fills `count` elements of 2, 4, 8 or 16 bytes with the one at `value`.
    template <int Bytes>
    void FillRow(const void* value, uint8_t* dst, ptrdiff_t count, int cacheSize);

    /// From level 1. Clears a run.
    void Zero8uRow(uint8_t* dst, ptrdiff_t bytes, int cacheSize);

    /// Exchanges the `count` elements from `front` on with those from `backEnd` down. The vector
    /// levels export it for elements of 4, 8 and 16 bytes.
    template <int Bytes>
    void MirrorRowInPlace(uint8_t* front, uint8_t* backEnd, ptrdiff_t count);
)

TINTORA_AT_VECTOR_LEVELS(
    /// Writes `count` elements of 4, 8 or 16 bytes in reverse order, the first ending at `dstEnd`.
    template <int Bytes>
    void MirrorRow(const uint8_t* src, uint8_t* dstEnd, ptrdiff_t count, bool streaming);

    /// dst[4 i] = src[i]. The bytes between are not written.
    void CopyChannel8uC1C4Row(const uint8_t* src, uint8_t* dst, ptrdiff_t count);

    /// Copies channels 0 to 2 of four-channel pixels; `samples` is four times their number. The
    /// destination's channel 3 keeps its value, but may be read and written back.
    template <typename Sample>
    void CopyAC4Row(const uint8_t* src, uint8_t* dst, ptrdiff_t samples);

    /// Write the elements whose byte in `mask` is not 0: the one that `pattern` starts with, or
    /// those of `src`. Elements have 1 or 3 bytes, and at level 1 also 2, 4, 6 or 12. Unselected
    /// 1-byte elements may be read and written back.
    template <int Bytes>
    void MaskedSetRow(const uint8_t* pattern, uint8_t* dst, ptrdiff_t count, const uint8_t* mask);
    template <int Bytes>
    void MaskedCopyRow(const uint8_t* src, uint8_t* dst, ptrdiff_t count, const uint8_t* mask);
)
// clang-format on

}  // namespace tintora
