#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tintora::test {

/// Which of its two guard pages a buffer lies against.
enum class Flush { Start, End };

/// Bytes between two pages that fault on any access. The buffer lies `gap` bytes from one of them;
/// the slack up to both is filled with a canary, and the test fails if that has changed when the
/// buffer is destroyed.
class GuardedBuffer {
public:
    static constexpr uint8_t Canary = 0xC5;

    explicit GuardedBuffer(size_t size, Flush flush = Flush::End, size_t gap = 0);
    ~GuardedBuffer();
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    template <typename T = uint8_t>
    T* data() const {
        return reinterpret_cast<T*>(bytes_.data());
    }

    /// The buffer starts out full of the canary too.
    std::span<uint8_t> bytes() const { return bytes_; }

    static bool IsUntouched(std::span<const uint8_t> bytes);

private:
    std::span<uint8_t> accessible_;
    std::span<uint8_t> bytes_;
};

}  // namespace tintora::test
