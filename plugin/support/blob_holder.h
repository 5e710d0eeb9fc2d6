#pragma once

#include <algorithm>
#include <cstdint>

#include "plugin/support/auto_obj_base.h"
#include "plugin/support/heap_alloc.h"

namespace tintora::plugin {

/// A block of bytes that only ever grows, so that a stream of equal frames allocates once.
/// It has no lock of its own.
template <typename Allocator>
class CBLOBHolder final : public AutoObjBase<CBLOBHolder<Allocator>> {
public:
    ~CBLOBHolder() override { Clear(); }

    /// Makes the size `bytes`. S_FALSE: the block was large enough and keeps its contents. S_OK: it
    /// is a new one. E_OUTOFMEMORY, also for 4 GiB and more: the holder is now empty.
    friend HRESULT CBLOBHolderGrow(CBLOBHolder& holder, uint64_t bytes) {
        if (SUCCEEDED(CBLOBHolderSetSize(holder, bytes))) return S_FALSE;
        holder.Clear();
        if (bytes > UINT32_MAX) return E_OUTOFMEMORY;
        holder.capacity_ = static_cast<uint32_t>(bytes);
        holder.data_ = Allocator::HeapAllocAligned16(holder.capacity_);
        holder.size_ = holder.capacity_;
        return holder.data_ != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    /// Grows, fills those bytes if asked to, and then takes on `newSize` if that is not negative
    /// and fits. The result is that of growing.
    friend HRESULT CBLOBHolderAllocate(CBLOBHolder& holder, uint64_t bytes, bool fill = false,
                                       uint8_t value = 0, int32_t newSize = -1) {
        const HRESULT result = CBLOBHolderGrow(holder, bytes);
        if (FAILED(result)) return result;
        if (fill) std::fill_n(holder.data_, holder.size_, value);
        if (newSize >= 0) CBLOBHolderSetSize(holder, newSize);
        return result;
    }

    /// E_INVALIDARG beyond the capacity.
    friend HRESULT CBLOBHolderSetSize(CBLOBHolder& holder, uint64_t bytes) {
        if (bytes > holder.capacity_) return E_INVALIDARG;
        holder.size_ = static_cast<uint32_t>(bytes);
        return S_OK;
    }

    friend uint32_t CBLOBHolderGetSize(const CBLOBHolder& holder) { return holder.size_; }

    /// Null from the capacity on.
    friend uint8_t* CBLOBHolderGetPtr(const CBLOBHolder& holder, uint32_t offset = 0) {
        return offset < holder.capacity_ ? holder.data_ + offset : nullptr;
    }

private:
    void Clear() {
        Allocator::HeapFreeAligned16(data_, capacity_);
        data_ = nullptr;
        size_ = capacity_ = 0;
    }

    uint32_t size_ = 0;
    uint8_t* data_ = nullptr;
    uint32_t capacity_ = 0;
};

using HeapBlob = CBLOBHolder<CHeapAlloc>;

}  // namespace tintora::plugin
