// The resize entry points with any region, factors and interpolation.
#include "tests/fuzz/fuzzing.h"

namespace tintora::test {
namespace {

Outcome Resize(Input& input, Images& images) {
    const int channels = input.PickValueInArray({1, 3, 4});
    // Mostly one of 1, 2, 4, 8 and 16, and now and then a code that may be no interpolation at
    // all.
    const int interpolation = input.OneIn(32) ? input.Wild(16) : 1 << input.Between(0, 4);
    const ImageSize srcSize = input.Size(70, 14);
    const ImageSize dstSize = input.Size(70, 14);
    // Half the regions are free to start outside the source or reach beyond it.
    const ImageRect roi = input.OneIn(2)
                              ? ImageRect{input.Wild(40), input.Wild(10), input.Wild(70), input.Wild(14)}
                              : ImageRect{0, 0, srcSize.width, srcSize.height};

    // Quotients of small numbers put coordinates on, and within rounding of, whole pixels.
    const auto factor = [&] {
        // Area averaging refuses factors above 1, so its usual range stops there.
        if (input.OneIn(2)) return input.Wild(0.0, interpolation == InterpolationSuper ? 1.0 : 4.0);
        // With 2 / 4 the ratio is exactly 2; adding 1e-9 or 1e-7 moves it to just beside the whole
        // number, where rounding decides which pixel is taken.
        const double numerator = input.Between(1, 16);
        return numerator / input.Between(1, 70) +
               input.PickValueInArray({0.0, 0.0, 1e-9, -1e-9, 1e-7, -1e-7});
    };
    const double xFactor = factor();
    const double yFactor = factor();

    const auto src = images.Add(srcSize.width * channels, srcSize.height);
    const auto dst = images.Add(dstSize.width * channels, dstSize.height);
    const auto resize = channels == 1 ? Resize8uC1 : channels == 3 ? Resize8uC3 : Resize8uC4;
    // Only nearest and linear must match byte for byte. For the rest the levels need only agree on
    // the status.
    return {resize(src.data, srcSize, src.step, roi, dst.data, dst.step, dstSize, xFactor, yFactor,
                   interpolation),
            interpolation == InterpolationNearest || interpolation == InterpolationLinear};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CompareLevels(data, size, Resize);
    return 0;
}

}  // namespace tintora::test
