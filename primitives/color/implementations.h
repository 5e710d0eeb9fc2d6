// What each level of the colour conversions provides.
#pragma once

#include <cstddef>

#include "primitives/color/color.h"
#include "primitives/core/dispatch.h"

namespace tintora {

TINTORA_IMPLEMENTATIONS(ConvertUyvyToYuy2)
TINTORA_IMPLEMENTATIONS(ConvertYuy2ToUyvy)
TINTORA_IMPLEMENTATIONS(ConvertYuy2ToYvyu)
TINTORA_IMPLEMENTATIONS(ConvertYuy2ToI420)
TINTORA_IMPLEMENTATIONS(ConvertYvyuToI420)
TINTORA_IMPLEMENTATIONS(ConvertUyvyToI420)
TINTORA_IMPLEMENTATIONS(ConvertYuy2ToI422)
TINTORA_IMPLEMENTATIONS(ConvertUyvyToI422)
TINTORA_IMPLEMENTATIONS(ConvertYv12ToYuy2)
TINTORA_IMPLEMENTATIONS(ConvertYv12ToUyvy)
TINTORA_IMPLEMENTATIONS(ConvertI422ToYuy2)
TINTORA_IMPLEMENTATIONS(ConvertRgb24ToYuy2)
TINTORA_IMPLEMENTATIONS(ConvertRgb32ToYuy2)
TINTORA_IMPLEMENTATIONS(ConvertRgb32ToUyvy)
TINTORA_IMPLEMENTATIONS(ConvertRgb24ToI420)
TINTORA_IMPLEMENTATIONS(ConvertRgb32ToI420)
TINTORA_IMPLEMENTATIONS(ConvertYuy2ToRgb555)
TINTORA_IMPLEMENTATIONS(ConvertYuy2ToRgb565)
TINTORA_IMPLEMENTATIONS(ConvertYuy2ToRgb24)
TINTORA_IMPLEMENTATIONS(ConvertYuy2ToRgb32)
TINTORA_IMPLEMENTATIONS(ConvertUyvyToRgb32)
TINTORA_IMPLEMENTATIONS(ConvertI420ToRgb555)
TINTORA_IMPLEMENTATIONS(ConvertI420ToRgb565)
TINTORA_IMPLEMENTATIONS(ConvertI420ToRgb24)
TINTORA_IMPLEMENTATIONS(ConvertI420ToRgb32)
TINTORA_IMPLEMENTATIONS(ConvertBgrxToHls)
TINTORA_IMPLEMENTATIONS(ConvertRgbxToHls)
TINTORA_IMPLEMENTATIONS(ConvertRgbxToYuv)

// Kernels that can do more than their entry points ask of them. They check nothing.

/// One run of YUY2 pixels into 16-bit words. Without `redHigh`, red and blue change fields.
using Yuy2ToRgb16RowKernel = void(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels, bool redHigh);
TINTORA_AT_ALL_LEVELS(Yuy2ToRgb16RowKernel ConvertYuy2ToRgb555Row, ConvertYuy2ToRgb565Row;)

/// The same for a whole I420 image, whose destination step is counted in words.
using I420ToRgb16Kernel = void(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                               int dstPixelStep, ImageSize roi, bool redHigh);
TINTORA_AT_ALL_LEVELS(I420ToRgb16Kernel ConvertI420ToRgb555Image, ConvertI420ToRgb565Image;)

/// One row of R G B pixels that lie `pixelStride` bytes apart, 3 or 4, in source and destination.
using RgbxToHlsRowKernel = void(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels, int pixelStride);
TINTORA_AT_ALL_LEVELS(RgbxToHlsRowKernel ConvertRgbxToHlsRow;)

}  // namespace tintora
