/*
 * Public entry points of the colour conversions. Each hands its arguments unchanged to Dispatch,
 * together with the implementations that TINTORA_LEVELS names for that conversion, and returns the
 * resulting Status as it is. Nothing is checked or computed here and no state is kept between
 * calls, so the limits on sizes, pointers and steps have to be enforced further down. An entry
 * must name its own conversion in the macro: many share a signature, and a mix-up would still
 * compile.
 */
#include "primitives/color/color.h"

#include "primitives/color/implementations.h"

namespace tintora {

// The layouts differ by a swap within each two bytes: 10 20 30 40 becomes 20 10 40 30. In a row of
// five pixels the first eight bytes are written.
Status ConvertUyvyToYuy2(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertUyvyToYuy2)>(src, srcStep, dst, dstStep, roi);
}

// The same swap undoes itself, so this maps whole pairs back to what ConvertUyvyToYuy2 was given.
Status ConvertYuy2ToUyvy(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertYuy2ToUyvy)>(src, srcStep, dst, dstStep, roi);
}

// Only bytes 1 and 3 of each four change places; both lumas stay where they are.
Status ConvertYuy2ToYvyu(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertYuy2ToYvyu)>(src, srcStep, dst, dstStep, roi);
}

// A 5 x 3 region fills 4 x 2 samples of Y and 2 x 1 each of U and V.
Status ConvertYuy2ToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertYuy2ToI420)>(src, srcStep, dst, dstStep, roi);
}

// V comes first in the source, yet `dst` still lists Y, U, V. Sending YVYU through
// ConvertYuy2ToI420 instead would exchange the two chroma planes.
Status ConvertYvyuToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertYvyuToI420)>(src, srcStep, dst, dstStep, roi);
}

Status ConvertUyvyToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertUyvyToI420)>(src, srcStep, dst, dstStep, roi);
}

// Chroma keeps its full height here, so a 6 x 3 region needs 3 x 3 samples in each chroma plane.
Status ConvertYuy2ToI422(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertYuy2ToI422)>(src, srcStep, dst, dstStep, roi);
}

Status ConvertUyvyToI422(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertUyvyToI422)>(src, srcStep, dst, dstStep, roi);
}

// `src[1]` is V and `src[2]` is U. An I420 image can be passed by exchanging entries 1 and 2 in
// both `src` and `srcStep`.
Status ConvertYv12ToYuy2(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                         ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertYv12ToYuy2)>(src, srcStep, dst, dstStep, roi);
}

Status ConvertYv12ToUyvy(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                         ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertYv12ToUyvy)>(src, srcStep, dst, dstStep, roi);
}

// Unlike the YV12 sources above, `src[1]` is U here.
Status ConvertI422ToYuy2(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                         ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertI422ToYuy2)>(src, srcStep, dst, dstStep, roi);
}

// A row of three pixels yields six bytes: four for the pair and two for the last pixel.
Status ConvertRgb24ToYuy2(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertRgb24ToYuy2)>(src, srcStep, dst, dstStep, roi);
}

Status ConvertRgb32ToYuy2(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertRgb32ToYuy2)>(src, srcStep, dst, dstStep, roi);
}

Status ConvertRgb32ToUyvy(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertRgb32ToUyvy)>(src, srcStep, dst, dstStep, roi);
}

// A 5 x 5 region converts 4 x 4 pixels and reports StatusOddSizeSkipped, so a caller that compares
// with StatusOk alone would take a finished conversion for a failure.
Status ConvertRgb24ToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                          ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertRgb24ToI420)>(src, srcStep, dst, dstStep, roi);
}

Status ConvertRgb32ToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                          ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertRgb32ToI420)>(src, srcStep, dst, dstStep, roi);
}

// A `dstStep` of 7 acts as 6, because rows hold two-byte words.
Status ConvertYuy2ToRgb555(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertYuy2ToRgb555)>(src, srcStep, dst, dstStep, roi);
}

Status ConvertYuy2ToRgb565(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertYuy2ToRgb565)>(src, srcStep, dst, dstStep, roi);
}

Status ConvertYuy2ToRgb24(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertYuy2ToRgb24)>(src, srcStep, dst, dstStep, roi);
}

// Only the low byte of `alpha` counts: 0x180 stores 128 in byte A.
Status ConvertYuy2ToRgb32(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                          int alpha) {
    return Dispatch<TINTORA_LEVELS(ConvertYuy2ToRgb32)>(src, srcStep, dst, dstStep, roi, alpha);
}

Status ConvertUyvyToRgb32(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                          int alpha) {
    return Dispatch<TINTORA_LEVELS(ConvertUyvyToRgb32)>(src, srcStep, dst, dstStep, roi, alpha);
}

// A 5 x 3 image reads 3 x 2 samples from each chroma plane, the last column and row included.
Status ConvertI420ToRgb555(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                           ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertI420ToRgb555)>(src, srcStep, dst, dstStep, roi);
}

Status ConvertI420ToRgb565(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                           ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertI420ToRgb565)>(src, srcStep, dst, dstStep, roi);
}

// The same 5 x 3 image gives only 4 x 2 pixels here, unlike in the 16-bit decoders above.
Status ConvertI420ToRgb24(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                          ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertI420ToRgb24)>(src, srcStep, dst, dstStep, roi);
}

Status ConvertI420ToRgb32(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                          ImageSize roi, int alpha) {
    return Dispatch<TINTORA_LEVELS(ConvertI420ToRgb32)>(src, srcStep, dst, dstStep, roi, alpha);
}

// With 360 degrees stored as 255, a hue of 120 degrees becomes 85.
Status ConvertBgrxToHls(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertBgrxToHls)>(src, srcStep, dst, dstStep, roi);
}

Status ConvertRgbxToHls(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertRgbxToHls)>(src, srcStep, dst, dstStep, roi);
}

// For a grey pixel B and R equal Y, so both differences vanish and U and V are 128.
Status ConvertRgbxToYuv(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(ConvertRgbxToYuv)>(src, srcStep, dst, dstStep, roi);
}

}  // namespace tintora
