// Builds each output row from one row-kernel call for each kernel row and one finalising pass.
#include "primitives/core/work_buffer.h"
#include "primitives/filter/implementations.h"
#include "primitives/filter/kernels/job.h"

namespace tintora::TINTORA_LEVEL {
namespace {

/// A kernel's rows as the row kernels take them, one after the other.
struct FilterPackedKernel {
    FilterTapGroup* groups;
    int width;

    // An odd width fills its last group only half: 5 taps take 3 groups, so row 2 starts at group
    // 6.
    FilterPackedRow Row(ptrdiff_t y) const { return {groups + y * ((ptrdiff_t{width} + 1) / 2), width}; }

    /// Fails unless every tap lies strictly inside the 16-bit range.
    bool Pack(const MirroredFilterKernel& kernel) {
        const auto fits = [](int32_t tap) { return tap > INT16_MIN && tap < INT16_MAX; };
        FilterTapGroup* next = groups;
        for (int y = 0; y < kernel.size.height; ++y) {
            for (ptrdiff_t x = 0; x < width; x += 2) {
                const int32_t a = kernel.At(x, y);
                // At(width, y) would give a tap of another row, or for the last row an index of
                // -1.
                const int32_t b = x + 1 < width ? kernel.At(x + 1, y) : 0;
                if (!fits(a) || !fits(b)) return false;
                *next++ = FilterTapGroup::Of(static_cast<int16_t>(a), static_cast<int16_t>(b));
            }
        }
        return true;
    }
};

}  // namespace

template <int Channels>
bool TryFilterByRowKernels(const FilterJob& job) {
    constexpr ptrdiff_t MinPixels = FilterBlockSums / Channels;
    const ImageSize size = job.kernel.size;
    // The minimum is 16, 5 or 4 pixels for 1, 3 or 4 channels.
    if (size.width < FilterMinVectorTaps || job.samples.width < MinPixels * Channels) return false;

    const WorkBuffer<FilterTapGroup> work(FilterWorkGroups(size, job.samples.width));
    FilterPackedKernel packed = {work.data(), size.width};
    // The buffer is tested first because Pack writes to it. A failed Pack may leave it half
    // filled, but dst is still untouched.
    if (!work || !packed.Pack(job.kernel)) return false;

    // The sums start after one group for each tap, whatever Pack used: a 5 by 5 kernel fills 15
    // groups and the sums begin at group 25.
    FilterTapGroup* const pastKernel = work.data() + FilterWorkGroups(size, 0);
    const FilterSumRow sums = {reinterpret_cast<int32_t*>(pastKernel), job.samples.width};
    for (ptrdiff_t y = 0; y < job.samples.height; ++y) {
        for (int j = 0; j < size.height; ++j) {
            // Row 0 overwrites the sums and later rows add to them, so the buffer is never cleared
            // between output rows.
            FilterRow<uint8_t, Channels>(job.window.Row(y + j), sums, packed.Row(j), j != 0);
        }
        // Dividing waits for the full sum, so that each sample is rounded once.
        FilterDivRow(sums, job.dst.Row(y), job.divisor);
    }
    return true;
}

template bool TryFilterByRowKernels<1>(const FilterJob&);
template bool TryFilterByRowKernels<3>(const FilterJob&);
template bool TryFilterByRowKernels<4>(const FilterJob&);

}  // namespace tintora::TINTORA_LEVEL
