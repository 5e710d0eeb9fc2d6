// The vertical step of the area average: the source rows under one destination row become a row of
// entries, one for each sample. Every level adds a column from the top down, so all get the same bits.
#pragma once

#include "primitives/resize/kernels/super_lanes.h"

namespace tintora::TINTORA_LEVEL::area {

/// What an entry is added in: an int32_t as unsigned, so that it may wrap.
template <typename Entry>
using Addend = std::conditional_t<std::is_same_v<Entry, int32_t>, uint32_t, Entry>;

template <typename Sample, typename Entry>
TINTORA_INLINE Addend<Entry> LoadAddend(const uint8_t* row, ptrdiff_t sample) {
    return static_cast<Addend<Entry>>(Load<Sample>(row + sample * sizeof(Sample)));
}

/// The plain way: adds one row after another to what the entries hold.
template <typename Sample, typename Entry, bool SkipsFourth>
void AddRows(ConstPlane src, const AreaCover& rows, ptrdiff_t samples, Entry* __restrict entries) {
    const auto addRow = [&](ptrdiff_t y, auto term) {
        const uint8_t* const row = src.Row(y);
        for (ptrdiff_t i = 0; i < samples; ++i) {
            if (IsResized<SkipsFourth>(i)) entries[i] += term(LoadAddend<Sample, Entry>(row, i));
        }
    };
    const auto addPart = [&](ptrdiff_t y, [[maybe_unused]] double weight) {
        if constexpr (std::is_same_v<Entry, float>) {
            if (weight > 0) addRow(y, [weight](float value) { return Weigh(value, weight); });
        }
    };
    const ptrdiff_t end = ptrdiff_t{rows.first} + rows.count;
    addPart(rows.first - 1, rows.head);
    for (ptrdiff_t y = rows.first; y < end; ++y) addRow(y, [](auto value) { return value; });
    addPart(end, rows.tail);
}

/// Sixteen neighbouring entries, which stay in registers on their way down the rows.
template <typename Entry>
struct Strip {
    static constexpr ptrdiff_t Samples = 16;

    Quad<Entry> quads[4];

    TINTORA_INLINE void operator+=(const Strip& other) {
        for (int q = 0; q < 4; ++q) quads[q] += other.quads[q];
    }
};

TINTORA_INLINE Strip<float> Weigh(Strip<float> strip, double weight) {
    for (F32x4& quad : strip.quads) quad = Weigh(quad, weight);
    return strip;
}

template <typename Sample, typename Entry>
TINTORA_INLINE Strip<Entry> LoadStrip(const uint8_t* from) {
    const auto widen = [](auto low, auto high) -> Strip<Entry> {
        const auto toEntries = [](I32x4 v) { return __builtin_convertvector(v, Quad<Entry>); };
        return {toEntries(WidenLow(low)), toEntries(WidenHigh(low)), toEntries(WidenLow(high)),
                toEntries(WidenHigh(high))};
    };
    if constexpr (std::is_same_v<Sample, float>) {
        return {Load<F32x4>(from), Load<F32x4>(from + 16), Load<F32x4>(from + 32), Load<F32x4>(from + 48)};
    } else if constexpr (std::is_same_v<Sample, uint8_t>) {
        return widen(WidenLow(Load<U8x16>(from)), WidenHigh(Load<U8x16>(from)));
    } else {
        using Words = std::conditional_t<std::is_signed_v<Sample>, I16x8, U16x8>;
        return widen(Load<Words>(from), Load<Words>(from + 16));
    }
}

/// The sum of a column, or of a strip of them. Only float entries have weights.
template <typename Entry, typename At>
TINTORA_INLINE auto SumDown(const AreaCover& rows, At at) {
    const auto addRun = [at](auto sum, ptrdiff_t first, ptrdiff_t end) {
        return AddInOrder(sum, first, end, at);
    };
    decltype(at(0)) sum{};
    if constexpr (std::is_same_v<Entry, float>) {
        sum += SumCover(rows, at, addRun);  // Added to +0, as in AddRows, so that no entry is -0.
        return sum;
    } else {
        return addRun(sum, rows.first, ptrdiff_t{rows.first} + rows.count);
    }
}

/// The vector way: finishes one strip of columns after another, and writes each entry once.
template <typename Sample, typename Entry, bool SkipsFourth>
void StoreColumns(ConstPlane src, AreaCover rows, ptrdiff_t samples, Entry* entries) {
    ptrdiff_t i = 0;
    for (; i + Strip<Entry>::Samples <= samples; i += Strip<Entry>::Samples) {
        const Strip<Entry> sums = SumDown<Entry>(
            rows, [=](ptrdiff_t y) { return LoadStrip<Sample, Entry>(src.Row(y) + i * sizeof(Sample)); });
        for (int q = 0; q < 4; ++q) StoreResized<Entry, SkipsFourth>(entries + i + 4 * q, sums.quads[q]);
    }
    for (; i < samples; ++i) {
        if (!IsResized<SkipsFourth>(i)) continue;
        entries[i] =
            SumDown<Entry>(rows, [=](ptrdiff_t y) { return LoadAddend<Sample, Entry>(src.Row(y), i); });
    }
}

/// Whether SumColumns adds to the entries, which then have to be cleared first.
template <typename Entry>
inline constexpr bool AddsToEntries = !IsVectorLevel || !HasQuads<Entry>;

template <typename Sample, ResizeLayoutType Layout, typename Entry>
void SumColumns(ConstPlane src, const AreaCover& rows, ptrdiff_t width, Entry* entries) {
    if constexpr (AddsToEntries<Entry>) {
        AddRows<Sample, Entry, Layout == AC4>(src, rows, RowSamples(Layout, width), entries);
    } else {
        StoreColumns<Sample, Entry, Layout == AC4>(src, rows, RowSamples(Layout, width), entries);
    }
}

}  // namespace tintora::TINTORA_LEVEL::area
