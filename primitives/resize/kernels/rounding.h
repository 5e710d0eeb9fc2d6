// How the float result of a vertical pass becomes a sample. Integers saturate, and NaN gives 0.
#pragma once

#include <limits>

#include "primitives/core/kernels/simd.h"

namespace tintora::TINTORA_LEVEL::resampling {

enum class Rounding {
    Plain,        ///< Away from zero from a half less 1e-7 on.
    Vector,       ///< As Plain, but a sum above 0 gets a bias in float: five sums below 4 come out higher.
    NearestEven,  ///< No bias.
};

struct ResizeSimdConstants {
    static constexpr float RoundingBias = 0x1.000004p-1f;  // 0.50000012

    /// Comparing this with what truncation drops gives exactly what adding 0.5000001 in double would.
    static constexpr float AlmostHalf = 0.4999999f;
};

/// Rounds the lanes of `sums`, to values that saturate correctly when they are packed.
template <typename T, Rounding Rule, typename V>
TINTORA_INLINE auto RoundLanes(V sums) {
    using Constants = ResizeSimdConstants;
    using Limits = std::numeric_limits<T>;
    // NaN and all that is too low become INT32_MIN, which an unsigned sample takes as 0.
    V limited = Min(Splat<V>(Limits::max()), sums);
    if constexpr (Limits::is_signed) {
        limited = Select(sums == sums, Max(limited, Splat<V>(Limits::min())), V{});  // NOLINT: finds NaN
    }
    if constexpr (Rule == Rounding::NearestEven) {
        return RoundToEven(limited);
    } else if constexpr (Rule == Rounding::Plain) {
        const I32x4 whole = Truncate(limited);
        const V rest = limited - ToFloat(whole);
        const I32x4 raised = whole - (rest >= Constants::AlmostHalf);  // A true lane is -1.
        return Limits::is_signed ? raised + (rest <= -Constants::AlmostHalf) : raised;
    } else if constexpr (Limits::is_signed) {
        const V whole = ToFloat(Truncate(limited));
        const V plain = Select(limited - whole <= -Constants::AlmostHalf, whole - 1, whole);
        return Truncate(Select(limited > 0, limited + Constants::RoundingBias, plain));
    } else {
        return Truncate(limited + Constants::RoundingBias);
    }
}

/// The rounded lanes as samples, at the low end of a vector.
template <typename T, typename Lanes>
TINTORA_INLINE auto PackSamples(Lanes lanes) {
    I32x4 low, high;
    if constexpr (LaneCount<Lanes> == 4) {
        low = high = lanes;
    } else {
        low = LowHalf(lanes);
        high = HighHalf(lanes);
    }
    if constexpr (std::is_same_v<T, uint8_t>) {
        return PackU8(PackI16(low, high), I16x8{});
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return PackU16(low, high);
    } else {
        return PackI16(low, high);
    }
}

template <typename T, Rounding Rule>
TINTORA_INLINE T ResizeRoundToSample(float sum) {
    if constexpr (std::is_same_v<T, float>) {
        return sum;
    } else {
        return PackSamples<T>(RoundLanes<T, Rule>(Splat<F32x4>(sum)))[0];
    }
}

/// Writes one sample for each lane.
template <Rounding Rule, typename T, typename V>
TINTORA_INLINE void StoreRounded(T* dst, V sums) {
    if constexpr (std::is_same_v<T, float>) {
        Store(dst, sums);
    } else {
        StoreLow<LaneCount<V> * sizeof(T)>(dst, PackSamples<T>(RoundLanes<T, Rule>(sums)));
    }
}

}  // namespace tintora::TINTORA_LEVEL::resampling
