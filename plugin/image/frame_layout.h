#pragma once

#include <algorithm>
#include <cstdint>

#include "plugin/image/image_desc.h"

namespace tintora::plugin {

/// Where a host frame's bytes lie. The properties come from outside, so this is where they are
/// distrusted: a frame whose numbers make no sense, or that is too large to count, has no rows.
class FrameLayout {
public:
    explicit FrameLayout(const Q_VID_PROPS& props);

    uint32_t fcc() const { return desc_.fcc; }
    int32_t width() const { return desc_.width; }
    int32_t rows() const { return rows_; }

    /// From one stored row to the next, as the host gave it.
    int32_t rowStep() const { return rowStep_; }

    /// Runs `pass(row, bytes)` over a frame whose samples are bytes. Every format, planar ones too,
    /// is taken as rows that hold all of their pixels' bits and start on multiples of 4. Where the
    /// frame is stored tighter than that, the walk stops at its end.
    template <typename Pass>
    void AdjustRows(uint8_t* pixels, const Pass& pass) const {
        if (!HasByteSamples(desc_.fcc)) return;
        const int64_t length = PixelBytes(desc_.fcc, desc_.width);
        const int64_t step = PackedRowStep(desc_);
        for (int64_t y = 0; y < rows_ && y * step < bytes_; ++y) {
            pass(pixels + y * step, static_cast<int32_t>(std::min(length, bytes_ - y * step)));
        }
    }

    /// Calls `work(offset, desc)` for bands of at most `mostRows` rows, each described as a top-down
    /// image of its own, and stops at the first failure.
    template <typename Work>
    HRESULT ForEachBand(int32_t mostRows, Work work) const {
        // An ImageDesc cannot describe rows that lack the usual padding, except one at a time.
        const int64_t bandRows = rowStep_ == ImageRowBytes(&desc_) ? mostRows : 1;
        for (int64_t y = 0; y < rows_; y += bandRows) {
            const auto height = static_cast<int32_t>(std::min(bandRows, rows_ - y));
            const HRESULT result =
                work(y * rowStep_, ImageDesc{desc_.fcc, desc_.width, -height, desc_.pitch});
            if (FAILED(result)) return result;
        }
        return S_OK;
    }

private:
    ImageDesc desc_;
    int32_t rows_ = 0;
    int32_t rowStep_ = 0;
    int64_t bytes_ = 0;
};

}  // namespace tintora::plugin
