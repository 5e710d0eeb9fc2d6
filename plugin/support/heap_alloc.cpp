#include "plugin/support/heap_alloc.h"

#include "platform/heap.h"

namespace tintora::plugin {

// The data starts 2 to 17 bytes into the allocation, and the byte before it says how many.

uint8_t* CHeapAlloc::HeapAllocAligned16(uint32_t& capacity) {
    if (capacity == 0) return nullptr;
    auto* start = static_cast<uint8_t*>(platform::AllocateHeap((size_t{capacity} + 31) / 8 * 8));
    if (start == nullptr) {
        capacity = 0;
        return nullptr;
    }
    const auto distance = static_cast<uint8_t>(17 - (reinterpret_cast<uintptr_t>(start) + 17) % 16);
    start[distance - 1] = distance;
    return start + distance;
}

void CHeapAlloc::HeapFreeAligned16(uint8_t* data, uint32_t capacity) {
    if (data != nullptr && capacity != 0) platform::FreeHeap(data - data[-1]);
}

}  // namespace tintora::plugin
