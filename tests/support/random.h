#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tintora::test {

using Bytes = std::vector<uint8_t>;

/// The same sequence on every run and every platform, which the standard distributions are not.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed) {}

    uint32_t Next() {
        state_ = state_ * 6364136223846793005 + 1442695040888963407;
        return static_cast<uint32_t>(state_ >> 32);
    }

    /// From `low` to `high`, both included.
    int Between(int low, int high) { return static_cast<int>(low + Next() % (int64_t{high} - low + 1)); }

    /// Noise in which one byte in four is 0 or 255, where saturation goes wrong.
    void Fill(std::span<uint8_t> bytes) {
        for (uint8_t& byte : bytes) {
            const uint32_t bits = Next();
            byte = static_cast<uint8_t>(bits >> 30 != 0 ? bits >> 16 : (bits >> 29) * 255);
        }
    }

    Bytes Noise(size_t count) {
        Bytes bytes(count);
        Fill(bytes);
        return bytes;
    }

private:
    uint64_t state_;
};

}  // namespace tintora::test
