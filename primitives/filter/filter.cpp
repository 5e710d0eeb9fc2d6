/*
 * The public entry points of the convolution, one for each channel count. Each passes its
 * arguments unchanged to Dispatch, instantiated with the level list of its own name, and returns
 * the resulting Status. No argument is checked here; the level's own function does that.
 */
#include "primitives/filter/filter.h"

#include "primitives/filter/implementations.h"

namespace tintora {

Status Filter8uC1(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                  const int32_t* kernel, ImageSize kernelSize, ImagePoint anchor, int divisor) {
    return Dispatch<TINTORA_LEVELS(Filter8uC1)>(src, srcStep, dst, dstStep, roi, kernel, kernelSize, anchor,
                                                divisor);
}

// Steps count bytes, while roi, kernelSize and anchor count pixels; the level's implementation
// multiplies by the three channels.
Status Filter8uC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                  const int32_t* kernel, ImageSize kernelSize, ImagePoint anchor, int divisor) {
    return Dispatch<TINTORA_LEVELS(Filter8uC3)>(src, srcStep, dst, dstStep, roi, kernel, kernelSize, anchor,
                                                divisor);
}

Status Filter8uC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                  const int32_t* kernel, ImageSize kernelSize, ImagePoint anchor, int divisor) {
    return Dispatch<TINTORA_LEVELS(Filter8uC4)>(src, srcStep, dst, dstStep, roi, kernel, kernelSize, anchor,
                                                divisor);
}

}  // namespace tintora
