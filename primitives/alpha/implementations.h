// What each level of the alpha family provides.
//
// Row kernels check nothing, and do nothing for a count of 0 or less. They touch exactly their rows,
// and the destination may be any of the sources. The sources count as premultiplied only when
// `premultiplied` is 1. The six operators of a kind are builds of one template, so their names are
// references to functions.
#pragma once

#include "primitives/alpha/alpha.h"
#include "primitives/core/dispatch.h"

namespace tintora {

TINTORA_IMPLEMENTATIONS(AlphaComp8uC4)
TINTORA_IMPLEMENTATIONS(AlphaPremulConst8uC4)

/// One row of AlphaComp8uC4.
using AlphaCompRow = void (&)(const uint8_t* rowA, const uint8_t* rowB, uint8_t* rowDst, int64_t width,
                              int premultiplied);

/// Composes with one alpha for each source row. The C4 kernels count pixels and keep the
/// destination's byte 3; the C1 kernels count bytes and treat all as colour. In and Out do not read
/// `rowB`, which may be null.
using AlphaCompConstRow = void (&)(const uint8_t* rowA, uint8_t alphaA, const uint8_t* rowB, uint8_t alphaB,
                                   uint8_t* rowDst, int count, int premultiplied);

/// Compose one colour plane, and the alpha plane, of planar images. A row that the result does not
/// depend on is not read and may be null.
using AlphaCompPlanarRow = void (&)(const uint8_t* rowA, const uint8_t* alphaRowA, const uint8_t* rowB,
                                    const uint8_t* alphaRowB, uint8_t* rowDst, int len, int premultiplied);
using AlphaPlaneRow = void (&)(const uint8_t* alphaRowA, const uint8_t* alphaRowB, uint8_t* rowDst,
                               int64_t len);

// clang-format off
TINTORA_AT_ALL_LEVELS(
    extern AlphaCompRow AlphaCompOverRow, AlphaCompInRow, AlphaCompOutRow,
                        AlphaCompAtopRow, AlphaCompXorRow, AlphaCompPlusRow;

    /// Scales every byte by `value` / 255.
    void AlphaPremulConst8uC4Row(const uint8_t* src, uint8_t* dst, uint8_t value, int64_t nBytes);
)

// No entry point leads to these.
TINTORA_AT_VECTOR_LEVELS(
    extern AlphaCompConstRow AlphaCompConst8uC4OverRow, AlphaCompConst8uC4InRow, AlphaCompConst8uC4OutRow,
                             AlphaCompConst8uC4AtopRow, AlphaCompConst8uC4XorRow, AlphaCompConst8uC4PlusRow;

    extern AlphaCompConstRow AlphaCompConst8uC1OverRow, AlphaCompConst8uC1InRow, AlphaCompConst8uC1OutRow,
                             AlphaCompConst8uC1AtopRow, AlphaCompConst8uC1XorRow, AlphaCompConst8uC1PlusRow;

    extern AlphaCompPlanarRow AlphaCompPlanarOverRow, AlphaCompPlanarInRow, AlphaCompPlanarOutRow,
                              AlphaCompPlanarAtopRow, AlphaCompPlanarXorRow, AlphaCompPlanarPlusRow;

    extern AlphaPlaneRow AlphaPlaneOverRow, AlphaPlaneInRow, AlphaPlaneOutRow,
                         AlphaPlaneAtopRow, AlphaPlaneXorRow, AlphaPlanePlusRow;

    /// The product of two rows, over 255.
    extern AlphaPlaneRow AlphaPlaneMulRow;

    /// Scales the colour of `count` pixels by their own alpha, which stays.
    void AlphaPremul8uC4Row(const uint8_t* src, uint8_t* dst, int64_t count);

    /// Scales the colour of `count` pixels by `value`, which becomes their alpha.
    void AlphaPremulSetConst8uC4Row(const uint8_t* src, uint8_t* dst, uint8_t value, int64_t count);
)
// clang-format on

}  // namespace tintora
