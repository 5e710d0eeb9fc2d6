/*
 * Hands out 32-byte aligned blocks cut from larger heap blocks. The heap's pointer is stored just
 * below each aligned block, and FreeAligned reads it back, so it must only get pointers from these
 * allocators.
 */
#include "primitives/core/work_buffer.h"

#include <cstdlib>

#include "primitives/core/plane.h"

namespace tintora {

MemoryFunctions AllocatorHooks = {std::malloc, std::calloc, std::realloc, std::free};

namespace {

constexpr size_t Alignment = 32;

/// The heap's own pointer is kept just below the aligned block.
constexpr size_t HeaderBytes = sizeof(void*);

void* AllocateElements(int64_t count, int64_t elementBytes) {
    // Bounding count first keeps the product within 64 bits; AllocAligned32 then bounds the bytes,
    // so 2^29 elements of 4 bytes give null.
    return count > 0 && count <= INT32_MAX ? AllocAligned32(count * elementBytes) : nullptr;
}

}  // namespace

void* AllocAligned32(int64_t size) {
    if (size <= 0 || size > INT32_MAX) return nullptr;
    auto* raw = static_cast<uint8_t*>(AllocatorHooks.allocate(size + HeaderBytes + Alignment));
    if (raw == nullptr) return nullptr;

    uint8_t* block = raw + HeaderBytes;
    // Unsigned negation modulo 32 is the distance to the next boundary: an address ending in 0x18
    // moves up by 8, an aligned one by 0.
    block += -reinterpret_cast<uintptr_t>(block) % Alignment;
    Store<void*>(block - HeaderBytes, raw);
    return block;
}

void FreeAligned(void* block) {
    if (block != nullptr) AllocatorHooks.free(Load<void*>(static_cast<uint8_t*>(block) - HeaderBytes));
}

void* Malloc32(int64_t count) {
    return AllocateElements(count, 4);
}

void* Malloc16(int64_t count) {
    return AllocateElements(count, 2);
}

void* Malloc8(int64_t count) {
    return AllocateElements(count, 1);
}

void FreeBuf(void* block) {
    FreeAligned(block);
}

}  // namespace tintora
