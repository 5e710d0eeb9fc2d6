// The adjustments' arithmetic on one byte, as plainly as it can be said.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tintora::test::model {

inline int Sat16(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

inline uint8_t Clamp8(int value) {
    return std::clamp(value, 0, 255);
}

inline uint8_t MulAdd(int in, int mul, int add) {
    return Clamp8(((std::min(in * mul, 0xFFFF) & 0xFFFF) >> 8) + add);
}

inline uint8_t Contrast(int in, int mul, int pivot = 128) {
    return Clamp8((Sat16(int64_t{in - pivot} * ((mul & 0xFFFF) >> 1)) >> 7) + pivot);
}

inline uint8_t BlackLevel(int in, int k) {
    return 255 - (std::min((255 - in) * std::max(k, 0), 0xFFFF) >> 8);
}

}  // namespace tintora::test::model
