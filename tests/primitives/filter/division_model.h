/*
 * Models the rounded and clamped quotient that a convolution stores for a sum.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tintora::test {

/// A convolution's division, in floating point throughout.
template <typename Sample>
Sample ModelQuotient(int32_t sum, int32_t divisor) {
    using Limits = std::numeric_limits<Sample>;
    // Other divisors go through a float reciprocal, which can land beside a tie that exact
    // division would hit.
    const bool exact = divisor > 0 && std::has_single_bit(static_cast<uint32_t>(divisor));
    const double quotient = exact ? static_cast<double>(sum) / divisor
                                  : static_cast<float>(sum) * (1.0f / static_cast<float>(divisor));
    return static_cast<Sample>(std::clamp<double>(std::rint(quotient), Limits::min(), Limits::max()));
}

}  // namespace tintora::test
