// Resizing a region of an image by independent horizontal and vertical factors.
#pragma once

#include <cstdint>

#include "primitives/core/types.h"

namespace tintora {

enum ResizeInterpolation : int {
    InterpolationNearest = 1,
    InterpolationLinear = 2,
    InterpolationCubic = 4,
    InterpolationSuper = 8,  ///< The average of the area that each pixel covers. It only reduces.
    InterpolationLanczos = 16,
};

/// Resize the region `srcRoi` of an image of one, three or four channels. `src` is the first pixel of
/// the whole image and `dst` that of the result. A factor is destination size over source size.
///
/// The region is first clipped to the image. The result is its size times the factor, rounded down
/// (but half a pixel still gives one), and `dstRoiSize` is only a limit: a smaller one gives the top
/// left of the same result, and of a larger one the rest is left alone.
///
/// The linear, cubic and Lanczos windows may read pixels of the image that lie outside the region. An
/// image with a side below 8 gets cubic in place of Lanczos, below 4 linear in place of cubic, and
/// below 2 nearest. The area average reads the region alone, and counts what lies beyond it as 0.
///
/// Steps are in bytes and are not checked. The statuses, in the order of their tests:
///   StatusNullPointer
///   StatusBadSize           an empty image or region, or a negative origin
///   StatusRoiOutsideSource  the origin lies past the image
///   StatusBadSize           an empty destination
///   StatusBadFactor         a factor of 0 or less
///   StatusBadInterpolation  no such code, or the area average with a factor that is not at most 1
///   StatusBadFactor         a factor that is NaN
///   StatusEmptyDestination  a side would shrink to less than half a pixel
///   StatusOutOfMemory
Status Resize8uC1(const uint8_t* src, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* dst,
                  int dstStep, ImageSize dstRoiSize, double xFactor, double yFactor, int interpolation);
Status Resize8uC3(const uint8_t* src, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* dst,
                  int dstStep, ImageSize dstRoiSize, double xFactor, double yFactor, int interpolation);
Status Resize8uC4(const uint8_t* src, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* dst,
                  int dstStep, ImageSize dstRoiSize, double xFactor, double yFactor, int interpolation);

}  // namespace tintora
