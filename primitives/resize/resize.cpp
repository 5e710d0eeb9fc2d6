/*
 * Public entry points for resizing 8-bit images of one, three or four channels. Each hands its
 * arguments unchanged to Dispatch, together with the level list that TINTORA_LEVELS builds from
 * its own name, and returns the status that comes back. No argument is tested or adjusted at this
 * layer.
 */
#include "primitives/resize/resize.h"

#include "primitives/resize/implementations.h"

namespace tintora {

Status Resize8uC1(const uint8_t* src, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* dst,
                  int dstStep, ImageSize dstRoiSize, double xFactor, double yFactor, int interpolation) {
    // The name given to TINTORA_LEVELS has to match the enclosing function, because the three
    // signatures are identical and the parameters could not reveal a mix-up.
    return Dispatch<TINTORA_LEVELS(Resize8uC1)>(src, srcSize, srcStep, srcRoi, dst, dstStep, dstRoiSize,
                                                xFactor, yFactor, interpolation);
}

Status Resize8uC3(const uint8_t* src, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* dst,
                  int dstStep, ImageSize dstRoiSize, double xFactor, double yFactor, int interpolation) {
    return Dispatch<TINTORA_LEVELS(Resize8uC3)>(src, srcSize, srcStep, srcRoi, dst, dstStep, dstRoiSize,
                                                xFactor, yFactor, interpolation);
}

Status Resize8uC4(const uint8_t* src, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* dst,
                  int dstStep, ImageSize dstRoiSize, double xFactor, double yFactor, int interpolation) {
    return Dispatch<TINTORA_LEVELS(Resize8uC4)>(src, srcSize, srcStep, srcRoi, dst, dstStep, dstRoiSize,
                                                xFactor, yFactor, interpolation);
}

}  // namespace tintora
