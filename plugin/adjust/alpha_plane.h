#pragma once

#include <cstdint>

#include "plugin/image/frame_layout.h"
#include "plugin/support/blob_holder.h"

namespace tintora::plugin {

/// The alpha bytes of an ARGB32 frame, put aside while the stages overwrite them.
class AlphaPlane {
public:
    /// E_OUTOFMEMORY leaves it empty.
    HRESULT Save(const uint8_t* pixels, const FrameLayout& layout);

    bool IsSaved() const { return CBLOBHolderGetSize(bytes_) != 0; }

    /// Writes back whatever was saved.
    void Restore(uint8_t* pixels, const FrameLayout& layout) const;

private:
    HeapBlob bytes_;
};

}  // namespace tintora::plugin
