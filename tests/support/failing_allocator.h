#pragma once

#include <cstddef>

namespace tintora::test {

/// Stands in for the primitives' heap while it lives, and refuses the request numbered `failAt`,
/// counting from 0. The test fails if a block is still held at the end.
class FailingAllocator {
public:
    static constexpr int Never = -1;

    explicit FailingAllocator(int failAt = Never);
    ~FailingAllocator();
    FailingAllocator(const FailingAllocator&) = delete;
    FailingAllocator& operator=(const FailingAllocator&) = delete;

    /// How many blocks were asked for, and how many bytes in all.
    int requests() const { return requests_; }
    size_t bytesRequested() const { return bytesRequested_; }

private:
    static void* Allocate(size_t bytes);
    static void Free(void* block);

    int failAt_;
    int requests_ = 0;
    int held_ = 0;
    size_t bytesRequested_ = 0;
};

}  // namespace tintora::test
