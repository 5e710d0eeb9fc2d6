// The loop under all filtering kernels: a horizontal pass for each source row that enters the ring, and a
// vertical pass for each destination row.
//
// A horizontal pass, `horz(srcRow, columns, out)`, writes the resized samples of each column to a ring
// row, without gaps. A vertical pass, `vert(dst, count, weights, window)`, makes `count` samples, again
// without gaps. Passes need no alignment, touch nothing else, and do nothing for a count below 1.
#pragma once

#include <cstring>

#include "primitives/core/kernels/simd.h"
#include "primitives/resize/kernel_table.h"
#include "primitives/resize/kernels/ring.h"

namespace tintora::TINTORA_LEVEL::resampling {

/// A run of destination columns.
template <typename Weights>
struct Columns {
    const ptrdiff_t* offsets;
    const Weights* weights;
    ptrdiff_t count;

    TINTORA_INLINE Columns Between(ptrdiff_t first, ptrdiff_t end) const {
        return {offsets + first, weights + first, end - first};
    }
    TINTORA_INLINE Columns From(ptrdiff_t first) const { return Between(first, count); }
};

/// Of one pass for each of `Layouts`, the one for `layout`.
template <ResizeLayoutType... Layouts, typename... Passes>
TINTORA_INLINE auto PassFor(ResizeLayoutType layout, Passes*... passes) {
    std::common_type_t<Passes*...> chosen = nullptr;
    ((chosen = layout == Layouts || !chosen ? passes : chosen), ...);
    return chosen;
}

/// Runs a vertical pass for AC4 pixels, a piece at a time, and spreads its results around the fourth samples.
template <typename T, typename Vert, typename Weights, typename Value, int Taps>
void WriteAC4Row(T* dst, ptrdiff_t pixels, Vert vert, const Weights& weights, Window<Value, Taps> window) {
    constexpr ptrdiff_t PiecePixels = 128;  // A multiple of 4, so that only the row's end is a tail.
    T piece[3 * PiecePixels];
    for (ptrdiff_t first = 0; first < pixels; first += PiecePixels) {
        const ptrdiff_t count = Min(pixels - first, PiecePixels);
        vert(piece, 3 * count, weights, window);
        for (ptrdiff_t x = 0; x < count; ++x) {
            std::memcpy(dst + 4 * (first + x), piece + 3 * x, 3 * sizeof(T));
        }
        for (const Value*& row : window.tap) row += 3 * count;
    }
}

/// `fill(rowOffset, ringRow)` does the horizontal work.
template <typename T, typename Weights, typename Value, int Taps, typename Fill, typename Vert>
void ResizeThroughRing(const ResizeKernelArgs& args, const ResizeFilter<Weights, Value, Taps>& filter,
                       Fill fill, Vert vert) {
    if (args.dstWidth <= 0 || args.dstHeight <= 0) return;
    RowRing ring(filter.rowBuffers, args.rowOffsets[0], args.srcStep, fill);
    for (ptrdiff_t y = 0; y < args.dstHeight; ++y) {
        ring.MoveTo(args.rowOffsets[y], fill);
        T* const dst = static_cast<T*>(args.dst) + y * args.dstStep;
        if (args.layout == AC4) {
            WriteAC4Row(dst, args.dstWidth, vert, filter.rowWeights[y], ring.Rows());
        } else {
            vert(dst, ptrdiff_t{args.dstWidth} * PixelStride(args.layout), filter.rowWeights[y], ring.Rows());
        }
    }
}

/// For the filters whose windows never leave the image.
template <typename T, typename Filter, typename Horz, typename Vert>
void ResizeSeparable(const ResizeKernelArgs& args, const Filter& filter, Horz horz, Vert vert) {
    const Columns<typename Filter::Weights> columns = {args.colOffsets, filter.colWeights, args.dstWidth};
    const auto fill = [&](ptrdiff_t rowOffset, typename Filter::Value* ringRow) {
        horz(static_cast<const T*>(args.src) + rowOffset, columns, ringRow);
    };
    ResizeThroughRing<T>(args, filter, fill, vert);
}

}  // namespace tintora::TINTORA_LEVEL::resampling
