// From a row of sums to a row of samples.
#include "primitives/filter/implementations.h"
#include "primitives/filter/kernels/quotients.h"

namespace tintora::TINTORA_LEVEL {
namespace {

template <typename Sample, bool KeepAlpha, typename Quotient>
void Finalise(FilterSumRow sums, Sample* dst, Quotient quotient) {
    // Eight sums, in two loads of four, become eight 16-bit samples, so a block needs two calls.
    const auto eightAt = [=](ptrdiff_t m) {
        return PackI16(quotient(Load<I32x4>(sums.data + m)), quotient(Load<I32x4>(sums.data + m + 4)));
    };

    ptrdiff_t m = 0;
    for (; m + FilterBlockSums <= sums.count; m += FilterBlockSums) {
        const I16x8 low = eightAt(m);
        const I16x8 high = eightAt(m + 8);
        if constexpr (std::is_same_v<Sample, int16_t>) {
            Store(dst + m, low);
            Store(dst + m + 8, high);
        } else if constexpr (KeepAlpha) {
            // The store covers all 16 bytes, so the old alpha has to be read from dst first and
            // merged in.
            Store(dst + m, WithAlphaOf(Load<U8x16>(dst + m), PackU8(low, high)));
        } else {
            Store(dst + m, PackU8(low, high));
        }
    }
    // With 35 sums the blocks take 0 to 31 and this loop 32 to 34.
    for (; m < sums.count; ++m) {
        // Blocks are a multiple of four samples long, so m % 4 == 3 still marks the alpha sample
        // here.
        if (!KeepAlpha || m % 4 != 3) Store(dst + m, SaturateQuotient<Sample>(quotient(sums.data[m])));
    }
}

}  // namespace

template <typename Sample>
void FilterDivRow(FilterSumRow sums, Sample* dst, FilterDivisor divisor) {
    WithQuotient(divisor, [=](auto quotient) { Finalise<Sample, false>(sums, dst, quotient); });
}

template void FilterDivRow(FilterSumRow, uint8_t*, FilterDivisor);
template void FilterDivRow(FilterSumRow, int16_t*, FilterDivisor);

void Filter8uAC4DivRow(FilterSumRow sums, uint8_t* dst, FilterDivisor divisor) {
    // Rounds down to whole pixels: of 18 sums, 16 are used and dst samples 16 and 17 stay
    // untouched.
    const FilterSumRow wholePixels = {sums.data, sums.count / 4 * 4};
    WithQuotient(divisor, [=](auto quotient) { Finalise<uint8_t, true>(wholePixels, dst, quotient); });
}

}  // namespace tintora::TINTORA_LEVEL
