// Alpha composition of images with three colour bytes, in any order, and the alpha in byte 3.
//
// Every product of two bytes is divided by 255 on its own and rounded down, and sums saturate. All
// levels write the same bytes. Each primitive gives StatusNullPointer for a null image and
// StatusBadSize for a region without pixels. Steps are in bytes and are not checked.
#pragma once

#include <cstdint>

#include "primitives/core/types.h"

namespace tintora {

/// The Porter-Duff operators, for sources with straight colour and then for premultiplied ones. The
/// formulas apply to premultiplied colour and to alpha alike; a and b are the alphas as fractions.
enum AlphaCompOp : int {
    AlphaCompOver,  ///< A + B (1 - a)
    AlphaCompIn,    ///< A b
    AlphaCompOut,   ///< A (1 - b)
    AlphaCompAtop,  ///< A b + B (1 - a), with exactly B's alpha
    AlphaCompXor,   ///< A (1 - b) + B (1 - a)
    AlphaCompPlus,  ///< A + B

    AlphaCompOverPremul,
    AlphaCompInPremul,
    AlphaCompOutPremul,
    AlphaCompAtopPremul,
    AlphaCompXorPremul,
    AlphaCompPlusPremul,
};

/// Composes A with B. The result is always premultiplied: straight sources are premultiplied first,
/// with a rounding of their own. An `op` that is no AlphaCompOp gives StatusBadAlphaOp.
///
/// The destination may be either source, with that source's step. Any other overlap goes undetected
/// and leaves the result undefined.
Status AlphaComp8uC4(const uint8_t* pSrcA, int srcAStep, const uint8_t* pSrcB, int srcBStep, uint8_t* pDst,
                     int dstStep, ImageSize roi, int op);

/// Scales all four bytes of every pixel by `alpha` / 255, in place.
Status AlphaPremulConst8uC4(uint8_t alpha, uint8_t* pSrcDst, int step, ImageSize roi);

}  // namespace tintora
