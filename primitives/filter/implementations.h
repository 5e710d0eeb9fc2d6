// What each level of the convolution family provides.
#pragma once

#include "primitives/core/dispatch.h"
#include "primitives/core/plane.h"
#include "primitives/filter/filter.h"
#include "primitives/filter/operands.h"

namespace tintora {

TINTORA_IMPLEMENTATIONS(Filter8uC1)
TINTORA_IMPLEMENTATIONS(Filter8uC3)
TINTORA_IMPLEMENTATIONS(Filter8uC4)

// The row kernels. They check nothing, and touch only the sums they are given and the samples that
// belong to those; a count of 0 or less does nothing. Sums wrap modulo 2^32.

/// sums[m] = the sum of tap(i) * src[m + i * Channels], plus its old value if `accumulate`. Built for
/// uint8_t in 1, 3 and 4 channels and for int16_t in one.
TINTORA_AT_VECTOR_LEVELS(template <typename Sample, int Channels>
                         void FilterRow(const Sample* src, FilterSumRow sums, FilterPackedRow row,
                                        bool accumulate);)

/// sums[m] = the sum of tap(j) * src.Row(j)[m], whatever the pixel layout.
TINTORA_AT_VECTOR_LEVELS(void Filter8uColumnRow(ConstPlane src, FilterSumRow sums,
                                                FilterPackedColumn column);)

/// The same for `upper`, and for as many sums in `lower` from one source row further down. Each
/// source row is read once for both.
TINTORA_AT_VECTOR_LEVELS(void Filter8uColumnRowPair(ConstPlane src, FilterSumRow upper, int32_t* lower,
                                                    FilterPackedColumnPair column);)

/// Divides each sum, rounds halves to even and saturates to the sample type, uint8_t or int16_t.
TINTORA_AT_VECTOR_LEVELS(template <typename Sample>
                         void FilterDivRow(FilterSumRow sums, Sample* dst, FilterDivisor divisor);)

/// The same for whole four-channel pixels, whose channel 3 keeps its value.
TINTORA_AT_VECTOR_LEVELS(void Filter8uAC4DivRow(FilterSumRow sums, uint8_t* dst, FilterDivisor divisor);)

}  // namespace tintora
