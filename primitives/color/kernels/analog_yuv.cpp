// RGB to full-range analog YUV. One plain loop serves every level.
#include "primitives/color/implementations.h"
#include "primitives/color/kernels/rgb_layouts.h"
#include "primitives/core/checks.h"

namespace tintora::TINTORA_LEVEL {
namespace {

// With 16 fraction bits.
constexpr Bgr<int> LumaFactors = {7471, 38470, 19595};  // 0.114, 0.587, 0.299
constexpr int UFactor = 32244;                          // 0.492
constexpr int VFactor = 57475;                          // 0.877

/// The channel's distance from luma is rounded first, a half downwards, and then scaled.
int ColorDifference(int channel, int luma, int factor) {
    const int distance = ((channel << 16) - luma + 0x7FFF) >> 16;
    return (distance * factor >> 16) + 128;
}

void ConvertRgbxToYuvRow(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels) {
    for (ptrdiff_t i = 0; i < 4 * pixels; i += 4) {
        const int r = src[i];
        const int g = src[i + 1];
        const int b = src[i + 2];
        const int luma = LumaFactors.r * r + LumaFactors.g * g + LumaFactors.b * b;
        dst[i] = luma >> 16;
        dst[i + 1] = ColorDifference(b, luma, UFactor);  // Stays within 16 to 239.
        dst[i + 2] = ClampToByte(ColorDifference(r, luma, VFactor));
    }
}

}  // namespace

Status ConvertRgbxToYuv(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    if (const Status status = CheckRegion(roi, src, dst)) return status;
    ForEachRow(roi, ConvertRgbxToYuvRow, ConstPlane(src, srcStep), Plane(dst, dstStep));
    return StatusOk;
}

}  // namespace tintora::TINTORA_LEVEL
