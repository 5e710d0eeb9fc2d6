// The byte arithmetic of the adjustments.
//
// Byte i of a row takes entry i % 4 of each coefficient array, which is its place in a pair of 4:2:2
// pixels. Gains are 8.8 fixed point, and results are clamped to 0..255. `dst` may be `src`.
#pragma once

#include <cstdint>

namespace tintora::plugin {

inline constexpr int16_t UnitGain = 256;
inline constexpr int16_t MidGrey = 128;

/// in * mul / 256, at most 255, plus add. A negative gain wraps modulo 256.
void MulAddRow(uint8_t* dst, const uint8_t* src, int32_t n, const int16_t mul[4], const int16_t add[4]);

/// (in - pivot) * mul / 256 + pivot, rounded down. The gain is read as unsigned and loses its
/// lowest bit.
void ContrastRow(uint8_t* dst, const uint8_t* src, int32_t n, const int16_t mul[4], const int16_t pivot[4]);

/// 255 - (255 - in) * k / 256: stretches away from white. Negative entries of `k` become 0, in the
/// caller's array.
void BlackLevelRow(uint8_t* dst, const uint8_t* src, int32_t n, int16_t k[4]);

/// Copies n 4-byte pixels, taking byte 3 of each from `alpha`.
void RestoreAlphaRow(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t n);

/// The same four for whole blocks of 16 bytes (the last: 16 pixels). They leave the rest alone.
void MulAddSse2(uint8_t* dst, const uint8_t* src, int32_t n, const int16_t mul[4], const int16_t add[4]);
void ContrastSse2(uint8_t* dst, const uint8_t* src, int32_t n, const int16_t mul[4], const int16_t pivot[4]);
void BlackLevelSse2(uint8_t* dst, const uint8_t* src, int32_t n, const int16_t k[4]);
void InterleaveAlphaSse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t n);

}  // namespace tintora::plugin
