// Scratch memory for the primitives: uninitialised, and aligned for 32-byte vectors.
#pragma once

#include <cstddef>
#include <cstdint>

#include "primitives/core/inline.h"

namespace tintora {

struct MemoryFunctions {
    void* (*allocate)(size_t bytes);
    void* (*allocateZeroed)(size_t count, size_t elementBytes);
    void* (*reallocate)(void* block, size_t bytes);
    void (*free)(void* block);
};

/// The heap behind every work buffer: the standard one. Only tests put anything else here.
extern MemoryFunctions AllocatorHooks;

/// A block that starts on a multiple of 32. Null when `size` is not in 1 .. 2^31 - 1, or memory is
/// short.
void* AllocAligned32(int64_t size);

/// Releases a block from AllocAligned32. Null is ignored.
void FreeAligned(void* block);

/// AllocAligned32 for `count` elements of 4, 2 and 1 bytes, and the release that goes with them.
void* Malloc32(int64_t count);
void* Malloc16(int64_t count);
void* Malloc8(int64_t count);
void FreeBuf(void* block);

/// There is nothing in an allocation for wider instructions to gain.
namespace L4 {
using tintora::FreeBuf, tintora::Malloc16, tintora::Malloc32, tintora::Malloc8;
}

/// Owns `count` uninitialised elements. Tests false when they could not be had.
template <typename T>
class WorkBuffer {
public:
    TINTORA_INLINE explicit WorkBuffer(int64_t count) : data_(static_cast<T*>(Allocate(count))) {}
    TINTORA_INLINE ~WorkBuffer() { FreeBuf(data_); }
    WorkBuffer(const WorkBuffer&) = delete;
    WorkBuffer& operator=(const WorkBuffer&) = delete;

    TINTORA_INLINE explicit operator bool() const { return data_ != nullptr; }
    TINTORA_INLINE T* data() const { return data_; }
    TINTORA_INLINE T& operator[](ptrdiff_t index) const { return data_[index]; }

private:
    TINTORA_INLINE static void* Allocate(int64_t count) {
        if (count <= 0 || count > INT32_MAX) return nullptr;
        if constexpr (sizeof(T) % 4 == 0) return Malloc32(count * int64_t{sizeof(T) / 4});
        if constexpr (sizeof(T) % 2 == 0) return Malloc16(count * int64_t{sizeof(T) / 2});
        return Malloc8(count * int64_t{sizeof(T)});
    }

    T* data_;
};

}  // namespace tintora
