#pragma once

#include <cstdint>

namespace tintora::plugin {

/// The allocation policy of CBLOBHolder: 16-byte-aligned blocks from the process heap.
struct CHeapAlloc {
    /// Null for a capacity of 0. When memory is short: null, and the capacity becomes 0.
    static uint8_t* HeapAllocAligned16(uint32_t& capacity);
    static void HeapFreeAligned16(uint8_t* data, uint32_t capacity);
};

}  // namespace tintora::plugin
