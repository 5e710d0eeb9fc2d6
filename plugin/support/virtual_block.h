#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/com.h"
#include "platform/virtual_memory.h"

namespace tintora::plugin {

/// Scratch memory in whole pages, straight from the system.
class VirtualBlock {
public:
    VirtualBlock() = default;
    ~VirtualBlock() { VirtualBlockFree(*this); }
    VirtualBlock(const VirtualBlock&) = delete;
    VirtualBlock& operator=(const VirtualBlock&) = delete;

    /// Makes the size `bytes`. S_FALSE: the pages were enough and keep their contents. S_OK: they are
    /// new ones. E_OUTOFMEMORY, also when they would come to 4 GiB: the block is now empty.
    friend HRESULT VirtualBlockGrow(VirtualBlock& block, uint64_t bytes) {
        const bool fits = bytes <= block.capacity_;
        if (!fits) {
            VirtualBlockFree(block);
            if (bytes > UINT32_MAX - (platform::PageSize - 1)) return E_OUTOFMEMORY;
            const size_t capacity =
                (bytes + platform::PageSize - 1) / platform::PageSize * platform::PageSize;
            block.data_ = platform::AllocatePages(capacity);
            if (block.data_ == nullptr) return E_OUTOFMEMORY;
            block.capacity_ = static_cast<uint32_t>(capacity);
        }
        block.size_ = static_cast<uint32_t>(bytes);
        return fits ? S_FALSE : S_OK;
    }

    /// Grows, and fills those bytes if asked to.
    friend HRESULT VirtualBlockAllocate(VirtualBlock& block, uint64_t bytes, bool fill = false,
                                        uint8_t value = 0) {
        const HRESULT result = VirtualBlockGrow(block, bytes);
        if (fill) std::fill_n(block.data_, block.size_, value);
        return result;
    }

    /// Null from the capacity on.
    friend uint8_t* VirtualBlockGetPtr(const VirtualBlock& block, uint32_t offset = 0) {
        return offset < block.capacity_ ? block.data_ + offset : nullptr;
    }

    friend void VirtualBlockFree(VirtualBlock& block) {
        if (block.data_ != nullptr) platform::FreePages(block.data_, block.capacity_);
        block.data_ = nullptr;
        block.size_ = block.capacity_ = 0;
    }

private:
    uint32_t size_ = 0;
    uint8_t* data_ = nullptr;
    uint32_t capacity_ = 0;
};

}  // namespace tintora::plugin
