// The convolution's checks, and the plain loops that serve level 0 and whatever the row kernels don't.
#include "primitives/core/checks.h"
#include "primitives/filter/implementations.h"
#include "primitives/filter/kernels/job.h"
#include "primitives/filter/kernels/quotients.h"

namespace tintora::TINTORA_LEVEL {
namespace {

/// Works on a run of samples at a time, tap by tap, which the compiler can vectorise.
void FilterPlain(const FilterJob& job, ptrdiff_t channels) {
    // Bounds the sums to 1 KiB of stack however wide the row is: 600 samples are done as 256, 256
    // and 88.
    constexpr ptrdiff_t RunSamples = 256;
    for (ptrdiff_t y = 0; y < job.samples.height; ++y) {
        for (ptrdiff_t x = 0; x < job.samples.width; x += RunSamples) {
            const ptrdiff_t count = Min(RunSamples, job.samples.width - x);
            uint32_t sums[RunSamples] = {};
            for (int j = 0; j < job.kernel.size.height; ++j) {
                for (int i = 0; i < job.kernel.size.width; ++i) {
                    // Unsigned arithmetic makes overflow wrap instead of being undefined. Negative
                    // taps still work: -1 times 3 is 0xFFFFFFFD, which the cast to int32_t below
                    // turns back into -3.
                    const uint32_t tap = job.kernel.At(i, j);
                    const uint8_t* src = job.window.Row(y + j) + x + i * channels;
                    for (ptrdiff_t m = 0; m < count; ++m) sums[m] += tap * src[m];
                }
            }
            uint8_t* dst = job.dst.Row(y) + x;
            // The lambda is generic, so the loop is compiled separately for each quotient type
            // that WithQuotient passes in.
            WithQuotient(job.divisor, [&](auto quotient) {
                for (ptrdiff_t m = 0; m < count; ++m) {
                    dst[m] = SaturateQuotient<uint8_t>(quotient(static_cast<int32_t>(sums[m])));
                }
            });
        }
    }
}

template <int Channels>
void FilterCore(const FilterJob& job) {
    if constexpr (IsVectorLevel) {
        // False has to mean that the whole region is still to be done, since FilterPlain starts
        // again from the first row.
        if (TryFilterByRowKernels<Channels>(job)) return;
    }
    FilterPlain(job, Channels);
}

// Checks the arguments, then restates the job in samples instead of pixels, so that the loops need
// the channel count only to step between taps.
template <int Channels>
Status Filter(ConstPlane src, Plane dst, ImageSize roi, MirroredFilterKernel kernel, ImagePoint anchor,
              int divisor) {
    if (const Status status = CheckRegion(roi, src.data, dst.data, kernel.taps)) return status;
    if (IsEmpty(kernel.size)) return StatusBadSize;
    if (divisor == 0) return StatusDivisorZero;

    // Widened before multiplying, because a large roi.width times Channels can exceed 32 bits.
    const Extent samples(ptrdiff_t{roi.width} * Channels, roi.height);
    const Extent reach(kernel.size.width - 1, kernel.size.height - 1);
    // For 100 three-channel pixels and a kernel 5 wide, the source step must be at least 300 + 4 *
    // 3 = 312 bytes.
    if (src.step < samples.width + reach.width * Channels || dst.step < samples.width) return StatusBadStep;

    // The first sample that dst(0, 0) needs. A 3 by 3 kernel with anchor (1, 1) has a reach of 2
    // each way, so the window starts one row up and one pixel left of src.
    const ConstPlane window(src.Row(anchor.y - reach.height) + (anchor.x - reach.width) * Channels, src.step);
    FilterCore<Channels>({window, dst, samples, kernel, FilterDivisor::Of(divisor)});
    return StatusOk;
}

}  // namespace

Status Filter8uC1(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                  const int32_t* kernel, ImageSize kernelSize, ImagePoint anchor, int divisor) {
    return Filter<1>({src, srcStep}, {dst, dstStep}, roi, {kernel, kernelSize}, anchor, divisor);
}

Status Filter8uC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                  const int32_t* kernel, ImageSize kernelSize, ImagePoint anchor, int divisor) {
    return Filter<3>({src, srcStep}, {dst, dstStep}, roi, {kernel, kernelSize}, anchor, divisor);
}

Status Filter8uC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                  const int32_t* kernel, ImageSize kernelSize, ImagePoint anchor, int divisor) {
    return Filter<4>({src, srcStep}, {dst, dstStep}, roi, {kernel, kernelSize}, anchor, divisor);
}

}  // namespace tintora::TINTORA_LEVEL
