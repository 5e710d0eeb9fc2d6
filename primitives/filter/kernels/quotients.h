// The convolution's two ways to divide, for one sum or a vector of them. Both round halves to even.
#pragma once

#include <limits>

#include "primitives/core/kernels/simd.h"
#include "primitives/filter/operands.h"

namespace tintora::TINTORA_LEVEL {

struct ShiftedQuotient {
    int shift;

    /// Only the remainder is rounded, because a sum near 2^31 has no room for the rounding term.
    template <typename Signed>
    TINTORA_INLINE Signed operator()(Signed sum) const {
        using Unsigned = std::conditional_t<std::is_integral_v<Signed>, uint32_t, U32x4>;
        const uint32_t remainderMask = (1u << shift) - 1;
        const uint32_t belowHalf = remainderMask >> 1;
        const Signed floor = sum >> shift;
        const Unsigned carry = ((Unsigned(sum) & remainderMask) + belowHalf + Unsigned(floor & 1)) >> shift;
        return floor + Signed(carry);
    }
};

struct ScaledQuotient {
    /// Beyond any sample, yet safe to convert to an integer.
    static constexpr float Limit = 65536;

    float multiplier;

    TINTORA_INLINE int32_t operator()(int32_t sum) const {
        // Floats this large have no fraction, so the addition rounds, and does so without a call.
        constexpr float Integral = 0x1.8p23f;
        const float rounded = static_cast<float>(sum) * multiplier + Integral - Integral;
        return static_cast<int32_t>(Clamp(rounded, -Limit, Limit));
    }

    /// An overflow converts to INT32_MIN, which is wrong only at the top.
    TINTORA_INLINE I32x4 operator()(I32x4 sums) const {
        return RoundToEven(Min(ToFloat(sums) * multiplier, Splat<F32x4>(Limit)));
    }
};

/// Calls `use` with the divisor's kind of quotient, so that no loop has to choose.
template <typename Use>
TINTORA_INLINE void WithQuotient(FilterDivisor divisor, Use use) {
    if (divisor.shift != 0) {
        use(ShiftedQuotient{divisor.shift});
    } else {
        use(ScaledQuotient{divisor.multiplier});
    }
}

template <typename Sample>
TINTORA_INLINE Sample SaturateQuotient(int32_t quotient) {
    constexpr int32_t Lowest = std::numeric_limits<Sample>::min();
    constexpr int32_t Highest = std::numeric_limits<Sample>::max();
    return static_cast<Sample>(Clamp(quotient, Lowest, Highest));
}

}  // namespace tintora::TINTORA_LEVEL
