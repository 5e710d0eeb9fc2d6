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

    /// Runs `pass(start, count)` over the bytes of a frame whose samples are bytes. RGB and packed
    /// 4:2:2 are walked by the host's row length, each row whole, since a byte's place in its row
    /// tells which sample it is. Every byte of any other format gets the same coefficients, so the
    /// frame is one run of all its bytes, with whatever lies between its rows.
    template <typename Pass>
    void AdjustRows(uint8_t* pixels, const Pass& pass) const {
        if (!HasByteSamples(desc_.fcc)) return;
        if (IsRgbFourcc(desc_.fcc) || IsPacked422Fourcc(desc_.fcc)) {
            const auto length = static_cast<int32_t>(PixelBytes(desc_.fcc, desc_.width));
            for (int64_t y = 0; y < rows_; ++y) pass(pixels + y * rowStep_, length);
            return;
        }
        for (int64_t done = 0; done < bytes_; done += RunPieceBytes) {
            pass(pixels + done, static_cast<int32_t>(std::min(RunPieceBytes, bytes_ - done)));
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
    /// A run goes a piece at a time, so that each stays in the second-level cache through all of a
    /// pass's operations. A multiple of the 16 bytes that the row operations take at once.
    static constexpr int64_t RunPieceBytes = 128 * 1024;

    ImageDesc desc_;
    int32_t rows_ = 0;
    int32_t rowStep_ = 0;
    int64_t bytes_ = 0;
};

}  // namespace tintora::plugin
