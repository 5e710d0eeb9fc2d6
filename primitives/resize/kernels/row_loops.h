// The loops of the passes that work in float.
//
// The arithmetic is a Formula: a type with a number of `Taps` and a function `Of(weights, taps)`, which
// is one expression for floats and for vectors alike. The order of its operations is part of the result.
#pragma once

#include <utility>

#include "primitives/resize/kernels/lanes.h"
#include "primitives/resize/kernels/rounding.h"
#include "primitives/resize/kernels/separable.h"

/// A loop is built once for all the passes that share it, with every lambda inside it inlined.
#define TINTORA_ROW_LOOP [[gnu::noinline, gnu::flatten]]

namespace tintora::TINTORA_LEVEL::resampling {

template <int K>
using TapIndex = std::integral_constant<int, K>;

template <typename Tap, int... K>
TINTORA_INLINE auto TapsOf(Tap tap, std::integer_sequence<int, K...> /*taps*/) {
    return ResizeTaps<decltype(tap(TapIndex<0>())), sizeof...(K)>{tap(TapIndex<K>())...};
}

/// `tap(0)`, `tap(1)` and so on, each index a constant.
template <int Count, typename Tap>
TINTORA_INLINE auto TapsOf(Tap tap) {
    return TapsOf(tap, std::make_integer_sequence<int, Count>());
}

// Horizontal passes

/// One sample at a time: level 0, and the tails of the other levels.
template <typename Formula, ResizeLayoutType Layout, typename T, typename Weights>
TINTORA_ROW_LOOP void FilterBySamples(const T* src, Columns<Weights> columns, float* __restrict out) {
    constexpr int Stride = PixelStride(Layout);
    constexpr int Channels = ResizedChannels(Layout);
    for (ptrdiff_t x = 0; x < columns.count; ++x) {
        const T* const first = src + (columns.offsets[x] + ResizeFirstTap(Formula::Taps) * Stride);
        for (int c = 0; c < Channels; ++c) {
            const auto taps =
                TapsOf<Formula::Taps>([&](int k) -> float { return Load<T>(first + k * Stride + c); });
            out[x * Channels + c] = Formula::Of(columns.weights[x], taps);
        }
    }
}

/// The weights of column q, in all the lanes of quad q.
template <typename V>
TINTORA_INLINE V SpreadWeights(const float* fractions) {
    return FromQuads<V>([&](int q) { return Splat<F32x4>(fractions[q]); });
}

template <typename V, int Count>
TINTORA_INLINE ResizeTaps<V, Count> SpreadWeights(const ResizeTaps<float, Count>* records) {
    const V front = FromQuads<V>([&](int q) { return Load<F32x4>(records[q].tap); });
    const V back = FromQuads<V>([&](int q) { return Load<F32x4>(records[q].tap + Count - 4); });
    return TapsOf<Count>([&](auto k) {
        constexpr int Lane = k < 4 ? k : k + 4 - Count;
        const V four = k < 4 ? front : back;
        return ShuffleQuads<Lane, Lane, Lane, Lane>(four, four);
    });
}

/// Three or four channels, with a pixel in each quad.
template <typename Formula, ResizeLayoutType Layout, typename T, typename Weights, typename V = WidestFloats>
TINTORA_ROW_LOOP void FilterByPixels(const T* src, Columns<Weights> columns, float* out) {
    constexpr int Stride = PixelStride(Layout);
    constexpr int Channels = ResizedChannels(Layout);
    constexpr int Pixels = LaneCount<V> / 4;
    // Three channels are stored as four, so the last pixel has to be left to the tail.
    const ptrdiff_t end = columns.count - (4 - Channels);
    ptrdiff_t x = 0;
    for (; x + Pixels <= end; x += Pixels) {
        const auto taps = TapsOf<Formula::Taps>([&](int k) {
            return SamplesAsFloats<V, T>([&](int q) {
                const T* const pixel =
                    src + columns.offsets[x + q] + (ResizeFirstTap(Formula::Taps) + k) * Stride;
                return k == Formula::Taps - 1 ? LoadLastPixel<Channels>(pixel) : LoadFourSamples(pixel);
            });
        });
        const V result = Formula::Of(SpreadWeights<V>(columns.weights + x), taps);
        if constexpr (Channels == 3 && Pixels == 2) {
            Store(out + 3 * x, LowHalf(result));
            Store(out + 3 * x + 3, HighHalf(result));
        } else {
            Store(out + Channels * x, result);
        }
    }
    FilterBySamples<Formula, Layout>(src, columns.From(x), out + Channels * x);
}

/// Four columns of a one-channel row for each quad. Its functions take a column of the quad, 0 to 3,
/// and taps counted from that column's offset.
template <typename V, typename T, typename Weights>
struct ColumnQuads {
    const T* src;
    Columns<Weights> columns;

    TINTORA_INLINE V FourTaps(int column, int firstTap) const {
        return SamplesAsFloats<V, T>([&](int q) { return LoadFourSamples(Tap(q, column, firstTap)); });
    }

    /// Two taps of `column` and then two of the next one.
    TINTORA_INLINE V TwoAndTwoTaps(int column, int firstTap, int nextFirstTap) const {
        return SamplesAsFloats<V, T>(
            [&](int q) { return LoadTwoAndTwo(Tap(q, column, firstTap), Tap(q, column + 1, nextFirstTap)); });
    }

    /// The weights of the quad's columns, as they lie in memory, cut into fours.
    TINTORA_INLINE V FourWeights(int index) const {
        return FromQuads<V>([&](int q) {
            return Load<F32x4>(reinterpret_cast<const uint8_t*>(columns.weights + 4 * q) +
                               index * sizeof(F32x4));
        });
    }

    TINTORA_INLINE const T* Tap(int q, int column, int tap) const {
        return src + columns.offsets[4 * q + column] + tap;
    }
};

/// One channel, with a column in each lane of what `block(ColumnQuads)` returns. The result is where the
/// tail starts, which is left to the caller.
template <typename T, typename Weights, typename Block>
TINTORA_ROW_LOOP ptrdiff_t FilterByColumns(const T* src, Columns<Weights> columns, float* out, Block block) {
    return ForEachFloatBlock(columns.count, [&]<typename V>(V, ptrdiff_t x) {
        Store(out + x, block(ColumnQuads<V, T, Weights>{src, columns.From(x)}));
    });
}

// Vertical passes. Level 0 has them in baseline vectors too, since the compiler will not vectorise a loop
// that clamps a float before it converts it.

/// Samples `first`, `first + Stride` and so on, one at a time.
template <typename Formula, Rounding Rule, int Stride = 1, typename T, typename Weights>
TINTORA_ROW_LOOP void CombineBySamples(T* dst, ptrdiff_t first, ptrdiff_t end, Weights weights,
                                       Window<float, Formula::Taps> window) {
    for (ptrdiff_t i = first; i < end; i += Stride) {
        const auto taps = TapsOf<Formula::Taps>([&](int k) { return window[k][i]; });
        Store(dst + i, ResizeRoundToSample<T, Rule>(Formula::Of(weights, taps)));
    }
}

/// All samples but the tail, whose start is returned.
template <typename Formula, Rounding Rule, typename T, typename Weights>
TINTORA_ROW_LOOP ptrdiff_t CombineByVectors(T* dst, ptrdiff_t count, Weights weights,
                                            const Window<float, Formula::Taps>& rows) {
    const Window<float, Formula::Taps> window = rows;  // The stores cannot change a copy.
    return ForEachFloatBlock(count, [&]<typename V>(V, ptrdiff_t i) {
        const auto taps = TapsOf<Formula::Taps>([&](int k) { return Load<V>(window[k] + i); });
        StoreRounded<Rule>(dst + i, Formula::Of(weights, taps));
    });
}

/// A whole row whose tail is computed like the rest.
template <typename Formula, Rounding Rule, typename T, typename Weights>
void CombineRows(T* dst, ptrdiff_t count, const Weights& weights,
                 const Window<float, Formula::Taps>& window) {
    const ptrdiff_t done = CombineByVectors<Formula, Rule>(dst, count, weights, window);
    CombineBySamples<Formula, Rule>(dst, done, count, weights, window);
}

}  // namespace tintora::TINTORA_LEVEL::resampling
