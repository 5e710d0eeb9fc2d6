#include "primitives/core/checks.h"
#include "primitives/core/implementations.h"
#include "primitives/core/kernels/level.h"
#include "primitives/core/plane.h"

namespace tintora::TINTORA_LEVEL {
namespace {

/// Moves the first `Moved` bytes of each pixel between rows whose pixels differ in size.
template <int SrcBytes, int DstBytes, int Moved>
void MoveChannels(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels) {
    for (ptrdiff_t x = 0; x < pixels; ++x) {
        for (int c = 0; c < Moved; ++c) dst[x * DstBytes + c] = src[x * SrcBytes + c];
    }
}

template <int SrcBytes, int DstBytes, int Moved>
Status CopyChannels(ConstPlane src, Plane dst, ImageSize roi) {
    if (const Status status = CheckRegion(roi, src.data, dst.data)) return status;
    const Extent extent(roi);
    const bool adjacent = src.step == extent.width * SrcBytes && dst.step == extent.width * DstBytes;
    ForEachRow(extent.FusedIf(adjacent), MoveChannels<SrcBytes, DstBytes, Moved>, src, dst);
    return StatusOk;
}

}  // namespace

Status CopyChannel8uC4C1(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return CopyChannels<4, 1, 1>({src, srcStep}, {dst, dstStep}, roi);
}

Status Copy8uC3ToC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return CopyChannels<3, 4, 3>({src, srcStep}, {dst, dstStep}, roi);
}

Status Copy8uC4ToC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return CopyChannels<4, 3, 3>({src, srcStep}, {dst, dstStep}, roi);
}

Status SetChannel8uC4(uint8_t value, uint8_t* dst, int dstStep, ImageSize roi) {
    if (const Status status = CheckRegion(roi, dst)) return status;
    const auto setRow = [value](uint8_t* row, ptrdiff_t pixels) {
        for (ptrdiff_t x = 0; x < pixels; ++x) row[4 * x] = value;
    };
    ForEachRow(roi, setRow, Plane(dst, dstStep));
    return StatusOk;
}

}  // namespace tintora::TINTORA_LEVEL
