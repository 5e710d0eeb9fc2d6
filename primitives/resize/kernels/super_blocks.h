// The horizontal step of the area average: a row of column entries becomes one sum for each destination
// sample. Float addition is not associative, so the order in which a level adds a run of whole columns
// is part of its result.
#pragma once

#include "primitives/resize/kernels/super_lanes.h"
#include "primitives/resize/super_kernels.h"

namespace tintora::TINTORA_LEVEL::area {

/// How a run of columns is added. It goes one by one up to a column that is a multiple of `alignment`.
/// If a whole `group` is left then, groups are dealt out in turn to `lanes` partial sums, and these are
/// folded. What remains goes one by one again.
struct RunOrder {
    int alignment = 1;
    int lanes = 0;
    int group = 0;
};

inline constexpr RunOrder ColumnOrder;

constexpr RunOrder FloatRunOrder(ResizeLayoutType layout, ResizeSuperMode mode) {
    if (layout == C1) {
        if (mode == SuperFractionalRows) return HasAvx ? RunOrder{8, 4, 4} : ColumnOrder;
        return HasAvx ? RunOrder{8, 16, 16} : RunOrder{4, 8, 8};
    }
    if (layout == C4 && HasAvx) return {1, 8, (mode & SuperFractionalColumns) != 0 ? 8 : 16};
    return ColumnOrder;
}

/// Four partial sums into one: the lanes of a vector, or an array of pixels.
template <typename Partials>
TINTORA_INLINE auto FoldFour(const Partials& x) {
    if constexpr (IsVectorLevel) return (x[0] + x[1]) + (x[2] + x[3]);
    return (x[0] + x[2]) + (x[1] + x[3]);
}

/// `sum` plus `count` values, dealt out to `Lanes` partial sums. V is a float, or a pixel of four.
template <int Lanes, typename V>
V AddInLanes(V sum, const float* values, ptrdiff_t count) {
    constexpr int Quads = Lanes * sizeof(V) / sizeof(F32x4);
    constexpr int QuadsPerRegister = HasAvx && Quads > 1 ? 2 : 1;
    using Register = std::conditional_t<QuadsPerRegister == 2, F32x8, F32x4>;

    Register partial[Quads / QuadsPerRegister] = {};
    std::memcpy(partial, &sum, sizeof sum);
    for (ptrdiff_t i = 0; i < count; i += Lanes) {
        for (Register& lanes : partial) {
            lanes += Load<Register>(values);
            values += LaneCount<Register>;
        }
    }

    // The upper half of the partial sums is added to the lower half until four are left.
    F32x4 quads[Quads];
    std::memcpy(quads, partial, sizeof quads);
    for (int half = Quads / 2; half >= Quads * 4 / Lanes; half /= 2) {
        for (int q = 0; q < half; ++q) quads[q] += quads[half + q];
    }
    if constexpr (std::is_same_v<V, float>) {
        return FoldFour(quads[0]);
    } else {
        return FoldFour(quads);
    }
}

/// A row of entries, read `V` at a time: a single entry, or all channels of a pixel.
template <typename V, typename Entry, int Stride, RunOrder Order>
struct EntryRow {
    const Entry* entries;

    TINTORA_INLINE V operator()(ptrdiff_t column) const { return Load<V>(entries + column * Stride); }

    TINTORA_INLINE V AddRun(V sum, ptrdiff_t first, ptrdiff_t end) const {
        if constexpr (Order.lanes > 0) {
            const ptrdiff_t aligned = first + (-first & (Order.alignment - 1));
            if (end - aligned >= Order.group) {
                const ptrdiff_t grouped = (end - aligned) / Order.group * Order.group;
                sum = AddInOrder(sum, first, aligned, *this);
                sum = AddInLanes<Order.lanes>(sum, entries + aligned * Stride, grouped);
                first = aligned + grouped;
            }
        }
        return AddInOrder(sum, first, end, *this);
    }
};

/// How the columns divide among the destination pixels: `covers` if the ratio is fractional, else
/// blocks of `blockWidth`.
struct ColumnBlocks {
    ptrdiff_t count;
    ptrdiff_t blockWidth;
    const AreaCover* covers;
};

/// A pixel of three entries moves as four, so both rows need a spare entry at their end.
inline constexpr int SpareEntries = 1;

template <typename Entry, int Stride, RunOrder Order, bool Fractional>
void SumBlocksInOrder(const Entry* entries, ColumnBlocks blocks, Entry* sums) {
    constexpr bool WholePixels = Stride > 1 && HasQuads<Entry>;
    using V = std::conditional_t<WholePixels, Quad<Entry>, Entry>;

    for (int channel = 0; channel < (WholePixels ? 1 : Stride); ++channel) {
        const EntryRow<V, Entry, Stride, Order> row = {entries + channel};
        const auto addRun = [row](V sum, ptrdiff_t first, ptrdiff_t end) {
            return row.AddRun(sum, first, end);
        };
        for (ptrdiff_t x = 0; x < blocks.count; ++x) {
            Entry* const to = sums + x * Stride + channel;
            if constexpr (Fractional) {
                Store(to, SumCover(blocks.covers[x], row, addRun));
            } else {
                Store(to, addRun(V{}, x * blocks.blockWidth, (x + 1) * blocks.blockWidth));
            }
        }
    }
}

/// The horizontal step of one layout and mode. Integer sums come out the same in any order.
template <typename Entry, ResizeLayoutType Layout, ResizeSuperMode Mode>
inline constexpr auto SumBlocks =
    SumBlocksInOrder<Entry, PixelStride(Layout),
                     std::is_same_v<Entry, float> ? FloatRunOrder(Layout, Mode) : ColumnOrder,
                     (Mode & SuperFractionalColumns) != 0>;

}  // namespace tintora::TINTORA_LEVEL::area
