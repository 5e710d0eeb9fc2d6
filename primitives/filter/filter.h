// Two-dimensional convolution with an integer kernel.
#pragma once

#include <cstdint>

#include "primitives/core/types.h"

namespace tintora {

/// Convolve a region of 1-, 3- or 4-channel pixels. Each channel, a fourth one included, is filtered
/// on its own, and every level writes the same bytes.
///
/// `kernel` holds kernelSize.height rows of kernelSize.width taps. It is mirrored both ways:
///
///     dst(x, y) = sum of kernel(i, j) * src(x + anchor.x - i, y + anchor.y - j), over `divisor`
///
/// `src` points at the pixel that corresponds to dst(0, 0). There is no border handling: all that the
/// formula reaches around the region must be readable, for any anchor, inside the kernel or not.
/// Source and destination must not overlap. Neither condition is checked.
///
/// Sums wrap modulo 2^32. The quotient is rounded to the nearest integer, halves to even, and
/// saturated to 0..255. That is exact for a positive power of two. Any other divisor is applied as a
/// single-precision reciprocal, whose error shows: 91 / 14 gives 7.
///
/// Statuses, in the order they are checked: StatusNullPointer; StatusBadSize for an empty region or
/// kernel; StatusDivisorZero; StatusBadStep if `srcStep` is less than roi.width + kernelSize.width - 1
/// pixels or `dstStep` less than roi.width pixels, so no step may be negative. Levels 1 to 4 ask for a
/// work buffer, but are merely slower without one.
Status Filter8uC1(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                  const int32_t* kernel, ImageSize kernelSize, ImagePoint anchor, int divisor);
Status Filter8uC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                  const int32_t* kernel, ImageSize kernelSize, ImagePoint anchor, int divisor);
Status Filter8uC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                  const int32_t* kernel, ImageSize kernelSize, ImagePoint anchor, int divisor);

}  // namespace tintora
