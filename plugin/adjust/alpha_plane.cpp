/*
 * Gathers byte 3 of each pixel into a plane without padding, and later merges it back row by row.
 */
#include "plugin/adjust/alpha_plane.h"

#include "plugin/adjust/row_operations.h"
#include "primitives/primitives.h"

namespace tintora::plugin {

HRESULT AlphaPlane::Save(const uint8_t* pixels, const FrameLayout& layout) {
    // Widened first, so that the product is computed in 64 bits.
    const HRESULT result = CBLOBHolderAllocate(bytes_, int64_t{layout.width()} * layout.rows());
    if (IsSaved()) {
        CopyChannel8uC4C1(pixels + 3, layout.rowStep(), CBLOBHolderGetPtr(bytes_), layout.width(),
                          {layout.width(), layout.rows()});
    }
    return result;
}

void AlphaPlane::Restore(uint8_t* pixels, const FrameLayout& layout) const {
    if (!IsSaved()) return;
    for (int64_t y = 0; y < layout.rows(); ++y) {
        uint8_t* const row = pixels + y * layout.rowStep();
        // With the row as both source and destination, the colours stay as they are and alpha
        // alone changes.
        RestoreAlphaRow(row, row, CBLOBHolderGetPtr(bytes_) + y * layout.width(), layout.width());
    }
}

}  // namespace tintora::plugin
