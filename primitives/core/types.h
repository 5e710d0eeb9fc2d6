#pragma once

#include <cstdint>

namespace tintora {

/// What a primitive returns. Negative values are errors, after which nothing has been written;
/// positive values are warnings.
enum Status : int32_t {
    StatusOk = 0,

    StatusBadSize = -6,             ///< A width, height or length is below the primitive's minimum.
    StatusNullPointer = -8,         ///< A required pointer is null.
    StatusOutOfMemory = -9,         ///< A work buffer could not be had.
    StatusBadStep = -14,            ///< A row step is too small.
    StatusBadMirrorAxis = -21,      ///< No such axis.
    StatusBadInterpolation = -22,   ///< No such interpolation, or not for these arguments.
    StatusBadFactor = -23,          ///< A scale factor is not a positive number.
    StatusBadAlphaOp = -50,         ///< No such composition operator.
    StatusDivisorZero = -51,        ///< A convolution's divisor is 0.
    StatusEmptyDestination = -201,  ///< The resized region would hold no pixel.

    StatusUnknownCpuType = 21,    ///< No such processor type; the level stays as it was.
    StatusRoiOutsideSource = 29,  ///< The region starts outside the image; nothing was written.
    StatusOddSizeSkipped = 35,    ///< Converted, except for an odd last column or row.
    StatusCpuidUnavailable = 36,  ///< This processor cannot be asked for its cache size.
    StatusCacheSizeUnknown = 37,  ///< The processor names no data cache.
};

/// The size of a region, in pixels.
struct ImageSize {
    int32_t width;
    int32_t height;
};

struct ImagePoint {
    int32_t x;
    int32_t y;
};

struct ImageRect {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

}  // namespace tintora
