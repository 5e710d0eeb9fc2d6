// What passes between the convolution's engine and its row kernels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "primitives/core/inline.h"
#include "primitives/core/types.h"

namespace tintora {

/// The row kernels work on blocks of this many sums. What is left of a row, and the whole row for
/// too few taps, is computed one sum at a time.
inline constexpr ptrdiff_t FilterBlockSums = 16;
inline constexpr int FilterMinVectorTaps = 3;

/// Two taps, repeated so that one multiply-add applies both to four outputs.
struct alignas(16) FilterTapGroup {
    int16_t lanes[8];

    TINTORA_INLINE static constexpr FilterTapGroup Of(int16_t a, int16_t b) {
        return {{a, b, a, b, a, b, a, b}};
    }
};

/// Taps in the order of the samples they multiply, as the groups (t0, t1), (t2, t3), ... The spare
/// place after an odd last tap has no effect.
struct FilterPackedRow {
    const FilterTapGroup* groups;
    int taps;
};

/// The same, with the top row's tap first.
using FilterPackedColumn = FilterPackedRow;

/// The row kernels keep a few taps in registers and walk the row once for each such pass. This is the
/// length of the next pass: 7 taps run as 4 + 3, 9 as 4 + 5, 10 as 4 + 4 + 2.
TINTORA_INLINE constexpr int FilterPassTaps(int tapsLeft) {
    return tapsLeft <= 5 ? tapsLeft : 4;
}

/// A column's taps for two output rows at once. A pass of the taps a, b, c has the groups (0, a),
/// (a, b), (b, c), (c, 0), which serve the lower and the upper row in turn; the next pass follows.
struct FilterPackedColumnPair {
    const FilterTapGroup* groups;
    int taps;
};

/// One sum for each sample of an output row, starting on a 16-byte boundary.
struct FilterSumRow {
    int32_t* data;
    ptrdiff_t count;
};

/// The engine's work buffer, in units of 16 bytes: a group for each tap, which is room enough for the
/// packed kernel, then the sum row. No size of kernel or row can overflow this.
TINTORA_INLINE constexpr int64_t FilterWorkGroups(ImageSize kernelSize, int64_t sums) {
    return int64_t{kernelSize.width} * kernelSize.height + (sums + 3) / 4;
}

/// How to divide a sum: by 2^shift for a shift of 1 to 31, or for a shift of 0 by multiplying.
struct FilterDivisor {
    int shift;
    float multiplier;

    TINTORA_INLINE static constexpr FilterDivisor Of(int32_t divisor) {
        if (divisor > 1 && (divisor & (divisor - 1)) == 0) return {__builtin_ctz(divisor), 1.0f};
        return {0, 1.0f / static_cast<float>(divisor)};
    }
};

}  // namespace tintora
