#include "primitives/resize/implementations.h"
#include "primitives/resize/kernels/cubic.h"
#include "primitives/resize/kernels/four_tap.h"
#include "primitives/resize/kernels/lanczos.h"
#include "primitives/resize/kernels/linear.h"
#include "primitives/resize/kernels/nearest.h"
#include "primitives/resize/kernels/six_tap.h"

namespace tintora::TINTORA_LEVEL {

using namespace resampling;

// Nearest neighbour only moves bits, so one kernel serves both kinds of 16-bit sample.
constinit const ResizeKernelTable ResizeKernels = {
    .nearestC3 = {ResizeNearest<uint8_t, C3, AC4>, ResizeNearest<uint16_t, C3, AC4>,
                  ResizeNearest<float, C3, AC4>, ResizeNearest<uint16_t, C3, AC4>},
    .nearestC1 = {ResizeNearest<uint8_t, C1>, ResizeNearest<uint16_t, C1>, ResizeNearest<float, C1>,
                  ResizeNearest<uint16_t, C1>},
    .nearestC4 = {ResizeNearest<uint8_t, C4>, ResizeNearest<uint16_t, C4>, ResizeNearest<float, C4>,
                  ResizeNearest<uint16_t, C4>},
    .linearCn = {ResizeLinear<uint8_t, C3, AC4, C4>, ResizeLinear<uint16_t, C3, AC4, C4>,
                 ResizeLinearFloat<C3, AC4, C4>, ResizeLinear<int16_t, C3, AC4, C4>},
    .linearC1 = {ResizeLinear<uint8_t, C1>, ResizeLinear<uint16_t, C1>, ResizeLinearFloat<C1>,
                 ResizeLinear<int16_t, C1>},
    .fourTapCn = {ResizeFourTap<uint8_t, C3, AC4, C4>, ResizeFourTap<uint16_t, C3, AC4, C4>,
                  ResizeFourTap<float, C3, AC4, C4>, ResizeFourTap<int16_t, C3, AC4, C4>},
    .fourTapC1 = {ResizeFourTap<uint8_t, C1>, ResizeFourTap<uint16_t, C1>, ResizeFourTap<float, C1>,
                  ResizeFourTap<int16_t, C1>},
    .sixTapCn = {ResizeSixTap<uint8_t, C3, AC4, C4>, ResizeSixTap<uint16_t, C3, AC4, C4>,
                 ResizeSixTap<float, C3, AC4, C4>, ResizeSixTap<int16_t, C3, AC4, C4>},
    .sixTapC1 = {ResizeSixTap<uint8_t, C1>, ResizeSixTap<uint16_t, C1>, ResizeSixTap<float, C1>,
                 ResizeSixTap<int16_t, C1>},
    .cubicCn = {ResizeCubic<uint8_t, C3, AC4, C4>, ResizeCubic<uint16_t, C3, AC4, C4>,
                ResizeCubic<float, C3, AC4, C4>},
    .cubicC1 = {ResizeCubic<uint8_t, C1>, ResizeCubic<uint16_t, C1>, ResizeCubic<float, C1>},
    .lanczosCn = {ResizeLanczos<uint8_t, C3, AC4, C4>, ResizeLanczos<uint16_t, C3, AC4, C4>,
                  ResizeLanczos<float, C3, AC4, C4>},
    .lanczosC1 = {ResizeLanczos<uint8_t, C1>, ResizeLanczos<uint16_t, C1>, ResizeLanczos<float, C1>},
};

}  // namespace tintora::TINTORA_LEVEL
