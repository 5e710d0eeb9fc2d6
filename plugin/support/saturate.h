#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tintora::plugin {

/// Truncates towards zero, for any double: values out of range saturate, and NaN gives 0.
template <typename Integer>
Integer SaturatingTruncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// The same to the nearest integer, halves away from zero.
template <typename Integer>
Integer SaturatingRound(double value) {
    return SaturatingTruncate<Integer>(value >= 0 ? value + 0.5 : value - 0.5);
}

/// For sizes: one too large to count stays too large for any allocation.
inline uint64_t SaturatingProduct(uint64_t a, uint64_t b) {
    uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? UINT64_MAX : product;
}

}  // namespace tintora::plugin
