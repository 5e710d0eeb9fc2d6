#include "primitives/resize/resize.h"

#include <functional>

#include "primitives/core/dispatch.h"
#include "primitives/resize/super_core.h"

namespace tintora {
namespace {

constexpr std::reference_wrapper<const ResizeSuperKernelTable> SuperKernels[] = {
    TINTORA_LEVELS(ResizeSuperKernels)};

/// Sends a request to the core that serves it, with the current level's kernels.
Status Resize(const ResizeRequest& request, int interpolation) {
    if (interpolation == InterpolationSuper && OnlyReduces(request)) {
        return ResizeSuperCore(request, SuperKernels[DispatchLevel]);
    }
    if (const Status status = CheckResizeRequest(request)) return status;
    return StatusBadInterpolation;
}

}  // namespace

Status Resize8uC1(const uint8_t* src, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* dst,
                  int dstStep, ImageSize dstRoiSize, double xFactor, double yFactor, int interpolation) {
    return Resize({{src}, srcSize, srcStep, srcRoi, {dst}, dstStep, dstRoiSize, xFactor, yFactor, C1},
                  interpolation);
}

Status Resize8uC3(const uint8_t* src, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* dst,
                  int dstStep, ImageSize dstRoiSize, double xFactor, double yFactor, int interpolation) {
    return Resize({{src}, srcSize, srcStep, srcRoi, {dst}, dstStep, dstRoiSize, xFactor, yFactor, C3},
                  interpolation);
}

Status Resize8uC4(const uint8_t* src, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* dst,
                  int dstStep, ImageSize dstRoiSize, double xFactor, double yFactor, int interpolation) {
    return Resize({{src}, srcSize, srcStep, srcRoi, {dst}, dstStep, dstRoiSize, xFactor, yFactor, C4},
                  interpolation);
}

}  // namespace tintora
