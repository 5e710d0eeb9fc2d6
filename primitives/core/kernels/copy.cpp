#include <cstring>

#include "primitives/core/checks.h"
#include "primitives/core/implementations.h"
#include "primitives/core/kernels/level.h"
#include "primitives/core/plane.h"

namespace tintora::TINTORA_LEVEL {
namespace {

/// Copies as if sample by sample from the front. That differs from memmove only for a destination
/// that starts inside its source, which then repeats the samples before it.
template <typename Sample>
void CopyForwards(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes) {
    const uintptr_t lead = reinterpret_cast<uintptr_t>(dst) - reinterpret_cast<uintptr_t>(src);
    if (lead >= static_cast<uintptr_t>(bytes)) {
        std::memmove(dst, src, bytes);
        return;
    }
    for (ptrdiff_t i = 0; i < bytes; i += sizeof(Sample)) Store(dst + i, Load<Sample>(src + i));
}

template <typename Sample, int Channels>
Status Copy(ConstPlane src, Plane dst, ImageSize roi) {
    if (const Status status = CheckRegion(roi, src.data, dst.data)) return status;
    const Extent bytes(roi.width * ptrdiff_t{Channels * sizeof(Sample)}, roi.height);
    ForEachRow(bytes, CopyForwards<Sample>, src, dst);
    return StatusOk;
}

}  // namespace

Status Copy8uC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Copy<uint8_t, 4>({src, srcStep}, {dst, dstStep}, roi);
}

Status Copy8uC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Copy<uint8_t, 3>({src, srcStep}, {dst, dstStep}, roi);
}

Status Copy16uC1(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roi) {
    return Copy<uint16_t, 1>({src, srcStep}, {dst, dstStep}, roi);
}

Status Copy8uC1(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Copy<uint8_t, 1>({src, srcStep}, {dst, dstStep}, roi);
}

}  // namespace tintora::TINTORA_LEVEL
