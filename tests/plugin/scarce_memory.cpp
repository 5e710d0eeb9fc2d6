/*
 * Stands in front of three allocation functions and lets the active ScarceMemory count or refuse
 * each request. The linker's wrap option sends calls to the __wrap_ names, and the __real_ names
 * lead back.
 */
#include "tests/plugin/scarce_memory.h"

#include <atomic>
#include <cstddef>
#include <new>

namespace tintora::test {
namespace {

std::atomic<ScarceMemory*> active = nullptr;

bool Refused() {
    ScarceMemory* const scarce = active;
    return scarce != nullptr && scarce->Refuses();
}

}  // namespace

ScarceMemory::ScarceMemory(int failAt) : failAt_(failAt) {
    active = this;
}

ScarceMemory::~ScarceMemory() {
    // Clears the pointer instead of restoring an earlier one, so two of these must not overlap.
    active = nullptr;
}

void* RealAllocateHeap(size_t bytes) asm("__real_" ALLOCATE_HEAP);
void* RealAllocatePages(size_t bytes) asm("__real_" ALLOCATE_PAGES);
void* RealNew(size_t bytes) asm("__real_" OPERATOR_NEW);
void* WrappedAllocateHeap(size_t bytes) asm("__wrap_" ALLOCATE_HEAP);
void* WrappedAllocatePages(size_t bytes) asm("__wrap_" ALLOCATE_PAGES);
void* WrappedNew(size_t bytes) asm("__wrap_" OPERATOR_NEW);

void* WrappedAllocateHeap(size_t bytes) {
    return Refused() ? nullptr : RealAllocateHeap(bytes);
}

void* WrappedAllocatePages(size_t bytes) {
    return Refused() ? nullptr : RealAllocatePages(bytes);
}

void* WrappedNew(size_t bytes) {
    if (Refused()) throw std::bad_alloc();
    return RealNew(bytes);
}

}  // namespace tintora::test
