/*
 * Composes two images, or scales one by a constant alpha, by handing the arguments unchanged to
 * Dispatch, instantiated with that primitive's versions for the levels; nothing is checked here.
 */
#include "primitives/alpha/alpha.h"

#include "primitives/alpha/implementations.h"

namespace tintora {

Status AlphaComp8uC4(const uint8_t* pSrcA, int srcAStep, const uint8_t* pSrcB, int srcBStep, uint8_t* pDst,
                     int dstStep, ImageSize roi, int op) {
    return Dispatch<TINTORA_LEVELS(AlphaComp8uC4)>(pSrcA, srcAStep, pSrcB, srcBStep, pDst, dstStep, roi, op);
}

Status AlphaPremulConst8uC4(uint8_t alpha, uint8_t* pSrcDst, int step, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(AlphaPremulConst8uC4)>(alpha, pSrcDst, step, roi);
}

}  // namespace tintora
