#include "tests/support/guarded_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "platform/virtual_memory.h"

namespace tintora::test {

using platform::PageSize;

GuardedBuffer::GuardedBuffer(size_t size, Flush flush, size_t gap) {
    const size_t accessible = (size + gap + PageSize - 1) / PageSize * PageSize;
    uint8_t* block = platform::AllocatePages(accessible + 2 * PageSize);
    if (block == nullptr || !platform::ForbidAccess(block, PageSize) ||
        !platform::ForbidAccess(block + PageSize + accessible, PageSize)) {
        throw std::bad_alloc();
    }
    accessible_ = {block + PageSize, accessible};
    bytes_ = accessible_.subspan(flush == Flush::Start ? gap : accessible - gap - size, size);
    std::memset(accessible_.data(), Canary, accessible);
}

GuardedBuffer::~GuardedBuffer() {
    EXPECT_TRUE(IsUntouched({accessible_.begin(), bytes_.begin()})) << "Written before a buffer";
    EXPECT_TRUE(IsUntouched({bytes_.end(), accessible_.end()})) << "Written past a buffer";
    platform::FreePages(accessible_.data() - PageSize, accessible_.size() + 2 * PageSize);
}

bool GuardedBuffer::IsUntouched(std::span<const uint8_t> bytes) {
    // Every byte equals its neighbour: memcmp stays fast under sanitizers and emulation.
    return bytes.empty() ||
           (bytes[0] == Canary && std::memcmp(bytes.data(), bytes.data() + 1, bytes.size() - 1) == 0);
}

}  // namespace tintora::test
