// A level's entry points: each hands its request, and the level's kernels, to the core that serves it.
#include "primitives/core/kernels/level.h"
#include "primitives/resize/resize_core.h"
#include "primitives/resize/super_core.h"

namespace tintora::TINTORA_LEVEL {
namespace {

// Picks the core and returns its status unchanged; no argument is checked here.
Status Route(const ResizeRequest& request, int interpolation) {
    const ResizeLevel& level = ResizeLevels[Level];
    // The area average serves only requests that OnlyReduces accepts. Any other super request
    // falls through to ResizeCore with its interpolation still set to InterpolationSuper, so that
    // core has to expect the value.
    if (interpolation == InterpolationSuper && OnlyReduces(request)) {
        return ResizeSuperCore(request, level.superKernels);
    }
    return ResizeCore(request, {interpolation}, level);
}

}  // namespace

Status Resize8uC1(const uint8_t* src, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* dst,
                  int dstStep, ImageSize dstRoiSize, double xFactor, double yFactor, int interpolation) {
    // The fields are filled by position: xFactor and yFactor are both doubles, so swapping them
    // would still compile.
    return Route({{src}, srcSize, srcStep, srcRoi, {dst}, dstStep, dstRoiSize, xFactor, yFactor, C1},
                 interpolation);
}

Status Resize8uC3(const uint8_t* src, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* dst,
                  int dstStep, ImageSize dstRoiSize, double xFactor, double yFactor, int interpolation) {
    return Route({{src}, srcSize, srcStep, srcRoi, {dst}, dstStep, dstRoiSize, xFactor, yFactor, C3},
                 interpolation);
}

Status Resize8uC4(const uint8_t* src, ImageSize srcSize, int srcStep, ImageRect srcRoi, uint8_t* dst,
                  int dstStep, ImageSize dstRoiSize, double xFactor, double yFactor, int interpolation) {
    // C4 resizes the fourth sample like the other three, where AC4 would leave it alone.
    return Route({{src}, srcSize, srcStep, srcRoi, {dst}, dstStep, dstRoiSize, xFactor, yFactor, C4},
                 interpolation);
}

}  // namespace tintora::TINTORA_LEVEL
