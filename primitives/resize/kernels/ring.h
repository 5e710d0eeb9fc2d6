#pragma once

#include <cstddef>

#include "primitives/core/kernels/level.h"
#include "primitives/resize/kernel_table.h"

namespace tintora::TINTORA_LEVEL::resampling {

/// The rows that a vertical pass combines, topmost first.
template <typename Value, int Taps>
using Window = ResizeTaps<const Value*, Taps>;

/// The horizontally filtered source rows around one row offset. A row that stays in the window as it
/// moves down is neither filtered again nor copied: the buffers only change places.
///
/// `fill(offset, buffer)` is called for each source row that enters, from the top down.
template <typename Value, int Taps>
class RowRing {
public:
    template <typename Fill>
    RowRing(Value* const (&buffers)[Taps], ptrdiff_t offset, ptrdiff_t step, Fill& fill)
        : offset_(offset), step_(step) {
        for (int k = 0; k < Taps; ++k) rows_[k] = buffers[k];
        Replace(Taps, fill);
    }

    /// An offset that is not further on in the direction of the step leaves the window where it is.
    template <typename Fill>
    void MoveTo(ptrdiff_t offset, Fill& fill) {
        const int direction = step_ > 0 ? 1 : -1;
        const ptrdiff_t distance = (offset - offset_) * direction;
        if (distance <= 0) return;
        int rows = 1;
        while (rows < Taps && distance >= (rows + 1) * step_ * direction) ++rows;
        offset_ = offset;
        Replace(rows, fill);
    }

    Window<Value, Taps> Rows() const {
        Window<Value, Taps> window;
        for (int k = 0; k < Taps; ++k) window.tap[k] = rows_[k];
        return window;
    }

private:
    /// Drops the `count` top rows and fills their buffers as the bottom ones.
    template <typename Fill>
    void Replace(int count, Fill& fill) {
        for (int tap = Taps - count; tap < Taps; ++tap) {
            Value* const buffer = rows_[0];
            for (int k = 1; k < Taps; ++k) rows_[k - 1] = rows_[k];
            rows_[Taps - 1] = buffer;
            fill(offset_ + (ResizeFirstTap(Taps) + tap) * step_, buffer);
        }
    }

    Value* rows_[Taps];
    ptrdiff_t offset_;
    ptrdiff_t step_;
};

}  // namespace tintora::TINTORA_LEVEL::resampling
