// Bytes as fractions of 255, one at a time and sixteen at a time.
#pragma once

#include <cstdint>

#include "primitives/core/kernels/simd.h"

namespace tintora::TINTORA_LEVEL::composition {

inline constexpr uint8_t Opaque = 255;

/// Sixteen bytes with room to be multiplied. Parting even from odd bytes takes a mask and a shift,
/// where unpacking and packing would take shuffles. A single byte needs no such help.
struct WideBytes {
    U16x8 even;
    U16x8 odd;
};

inline WideBytes Widen(U8x16 bytes) {
    return {As<U16x8>(bytes) & 0xFF, As<U16x8>(bytes) >> 8};
}

inline U8x16 Narrow(WideBytes wide) {
    return As<U8x16>(wide.even | wide.odd << 8);
}

inline uint8_t Widen(uint8_t byte) {
    return byte;
}

inline uint8_t Narrow(uint8_t byte) {
    return byte;
}

/// t / 255, rounded down. Exact up to 65534, and so for any product of two bytes.
inline uint8_t Div255(uint16_t t) {
    return (t + (t >> 8) + 1) >> 8;
}

/// The same quotients in two instructions: times 257 is a shift by 8 and an addition.
inline U16x8 Div255(U16x8 t) {
    return MulHigh(t + 1, Splat<U16x8>(257));
}

inline uint8_t Scale(uint8_t sample, uint8_t factor) {
    return Div255(sample * factor);
}

inline WideBytes Scale(WideBytes samples, WideBytes factors) {
    return {Div255(samples.even * factors.even), Div255(samples.odd * factors.odd)};
}

inline uint8_t Complement(uint8_t alpha) {
    return Opaque - alpha;
}

inline WideBytes Complement(WideBytes alphas) {
    return {alphas.even ^ Opaque, alphas.odd ^ Opaque};
}

using TINTORA_LEVEL::AddSaturated;

inline uint8_t AddSaturated(uint8_t a, uint8_t b) {
    return a + Min(b, Complement(a));
}

}  // namespace tintora::TINTORA_LEVEL::composition
