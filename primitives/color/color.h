// Conversions between 8-bit RGB and YUV images, and between the layouts of YUV.
//
//     RGB24   B G R          YUY2   Y0 U Y1 V      I420   planes Y, U, V; chroma halved both ways
//     RGB32   B G R A        YVYU   Y0 V Y1 U      YV12   planes Y, V, U; chroma halved both ways
//     RGB555, RGB565         UYVY   U Y0 V Y1      I422   planes Y, U, V; chroma halved in width
//       little-endian words with blue in the low bits
//
// YUV is BT.601 in studio range. Chroma is neither filtered nor interpolated. Source and destination
// must not overlap, and plane k of a planar image is addressed with step k.
//
// A null image, plane, plane array or step array gives StatusNullPointer; after that, a region below
// the stated minimum gives StatusBadSize. Steps are in bytes and are not checked.
//
// Level 0 defines the results. Where a conversion computes, the vector levels work most of a row in
// narrower arithmetic, and a sample may come out one higher or lower.
#pragma once

#include <cstdint>

#include "primitives/core/types.h"

namespace tintora {

// Re-packing. These move whole pixel pairs, and for 4:2:0 whole row pairs: an odd last column or row
// is left as it was, with StatusOk.

/// At least 2 x 1. ConvertYuy2ToYvyu, which also turns YVYU into YUY2, takes a region without rows
/// for an empty success.
Status ConvertUyvyToYuy2(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);
Status ConvertYuy2ToUyvy(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);
Status ConvertYuy2ToYvyu(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);

/// At least 2 x 2. A row pair takes the chroma of its first row.
Status ConvertYuy2ToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi);
Status ConvertYvyuToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi);
Status ConvertUyvyToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi);

/// At least 2 x 1. ConvertUyvyToI422 takes a region without rows for an empty success.
Status ConvertYuy2ToI422(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi);
Status ConvertUyvyToI422(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi);

/// At least 2 x 2. The planes are Y, V, U.
Status ConvertYv12ToYuy2(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                         ImageSize roi);
Status ConvertYv12ToUyvy(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                         ImageSize roi);

/// At least 2 x 1.
Status ConvertI422ToYuy2(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                         ImageSize roi);

// Encoding. Chroma comes from the mean of the pixels that share it; byte A has no influence.

/// At least 2 x 1, or 1 x 1 for UYVY. An odd last pixel gets two bytes: its Y and its own U.
Status ConvertRgb24ToYuy2(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);
Status ConvertRgb32ToYuy2(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);
Status ConvertRgb32ToUyvy(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);

/// At least 2 x 2. An odd last column or row is left as it was, with StatusOddSizeSkipped.
Status ConvertRgb24ToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                          ImageSize roi);
Status ConvertRgb32ToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                          ImageSize roi);

// Decoding. Results saturate, so samples outside the studio range are welcome. Byte A of RGB32 is the
// low byte of `alpha`. For RGB555 and RGB565 an odd `dstStep` is rounded down to whole pixels.

/// At least 1 x 1, or 2 x 1 from YUY2 into RGB24 and RGB32. An odd last pixel has no V: it borrows
/// that of the pair before it, and in a row of one pixel its U serves as V too.
Status ConvertYuy2ToRgb555(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);
Status ConvertYuy2ToRgb565(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);
Status ConvertYuy2ToRgb24(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);
Status ConvertYuy2ToRgb32(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                          int alpha);
Status ConvertUyvyToRgb32(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                          int alpha);

/// At least 1 x 1; the four I420 decoders check the size before the planes and the step array.
/// These two convert an odd last column and row, so the chroma planes must have half the size
/// rounded *up*. They give the same words at every level.
Status ConvertI420ToRgb555(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                           ImageSize roi);
Status ConvertI420ToRgb565(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                           ImageSize roi);

/// These two leave an odd last column or row as it was, with StatusOddSizeSkipped.
Status ConvertI420ToRgb24(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                          ImageSize roi);
Status ConvertI420ToRgb32(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                          ImageSize roi, int alpha);

// Other colour spaces, between 4-byte pixels. At least 1 x 1. Byte 3 of the destination keeps its value.

/// B G R or R G B into hue (360 degrees are 255), lightness and saturation. The two round
/// differently, and the vector levels' last bit depends on the processor. ConvertBgrxToHls alone
/// refuses a step that is not positive, with StatusBadStep.
Status ConvertBgrxToHls(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);
Status ConvertRgbxToHls(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);

/// R G B into full-range analog Y, U = 0.492 (B - Y) + 128 and V = 0.877 (R - Y) + 128, saturated.
/// The same bytes at every level.
Status ConvertRgbxToYuv(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);

}  // namespace tintora
