#include "tests/support/failing_allocator.h"

#include <gtest/gtest.h>

#include "primitives/core/work_buffer.h"

namespace tintora::test {
namespace {

FailingAllocator* active = nullptr;
MemoryFunctions heap;

}  // namespace

FailingAllocator::FailingAllocator(int failAt) : failAt_(failAt) {
    active = this;
    heap = AllocatorHooks;
    AllocatorHooks.allocate = Allocate;
    AllocatorHooks.free = Free;
}

FailingAllocator::~FailingAllocator() {
    AllocatorHooks = heap;
    active = nullptr;
    EXPECT_EQ(held_, 0) << "Work buffers leaked";
}

void* FailingAllocator::Allocate(size_t bytes) {
    active->bytesRequested_ += bytes;
    void* block = active->requests_++ == active->failAt_ ? nullptr : heap.allocate(bytes);
    if (block != nullptr) ++active->held_;
    return block;
}

void FailingAllocator::Free(void* block) {
    --active->held_;
    heap.free(block);
}

}  // namespace tintora::test
