// Bilinear interpolation: in fixed point for integer samples, in float for floats. All levels give the
// same results.
#pragma once

#include "primitives/resize/kernels/row_loops.h"

namespace tintora::TINTORA_LEVEL::resampling {

// Integer samples

template <typename T>
struct ResizeLinearConstants {
    /// A ring row of bytes has room for six bits of fraction. Wider samples are rounded in each pass.
    static constexpr int RingFractionBits = sizeof(T) == 1 ? 6 : 0;
    static constexpr int HorzShift = 14 - RingFractionBits;
    static constexpr int VertShift = 14 + RingFractionBits;

    /// Flipping the top bit makes an unsigned word a signed one that is 32768 lower. The weights sum to
    /// 1, so the result is lower by just as much, and the signed multiply serves all three types.
    static constexpr int16_t SignFlip = std::is_same_v<T, uint16_t> ? INT16_MIN : 0;
};

/// Halves go up, also below zero.
template <int Shift, typename Sum>
TINTORA_INLINE Sum RoundShift(Sum sum) {
    return (sum + (1 << (Shift - 1))) >> Shift;
}

template <int Shift>
TINTORA_INLINE int BlendFixed(ResizeLinearWeights weights, int16_t first, int16_t second) {
    return RoundShift<Shift>(weights[0] * first + weights[1] * second);
}

TINTORA_INLINE I16x8 RepeatWeights(const ResizeLinearWeights* weights) {
    return As<I16x8>(Splat<I32x4>(Load<int32_t>(weights)));
}

/// Four values of a ring row: those of four columns of one channel, or else of one pixel.
template <ResizeLayoutType Layout, typename T>
TINTORA_INLINE I32x4 LinearQuad(const T* src, Columns<ResizeLinearWeights> columns) {
    using Samples = std::conditional_t<sizeof(T) == 1, U8x16, U16x8>;
    Samples pairs;
    I16x8 weights;
    if constexpr (Layout == C1) {
        using Pairs = std::conditional_t<sizeof(T) == 1, U16x8, U32x4>;
        const auto pair = [&](int x) { return Load<LaneOf<Pairs>>(src + columns.offsets[x]); };
        pairs = As<Samples>(Pairs{pair(0), pair(1), pair(2), pair(3)});
        weights = Load<I16x8>(columns.weights);
    } else {
        const T* const left = src + columns.offsets[0];
        const U8x16 right = LoadLastPixel<ResizedChannels(Layout)>(left + PixelStride(Layout));
        pairs = InterleaveLow(As<Samples>(LoadFourSamples(left)), As<Samples>(right));
        weights = RepeatWeights(columns.weights);
    }
    using Constants = ResizeLinearConstants<T>;
    const I16x8 words = As<I16x8>(sizeof(T) == 1 ? WidenLow(As<U8x16>(pairs)) : As<U16x8>(pairs));
    return RoundShift<Constants::HorzShift>(MulAddPairs(words ^ Constants::SignFlip, weights));
}

template <typename T, ResizeLayoutType Layout>
void ResizeLinearHorz(const T* src, Columns<ResizeLinearWeights> columns, int16_t* __restrict out) {
    using Constants = ResizeLinearConstants<T>;
    constexpr int Channels = ResizedChannels(Layout);
    ptrdiff_t x = 0;
    if constexpr (IsVectorLevel) {
        constexpr int QuadColumns = Layout == C1 ? 4 : 1;
        // Three channels are stored as four, so the last pixel has to be left to the tail.
        const ptrdiff_t end = columns.count - (Channels == 3 ? 1 : 0);
        for (; x + 2 * QuadColumns <= end; x += 2 * QuadColumns) {
            const I16x8 values = PackI16(LinearQuad<Layout>(src, columns.From(x)),
                                         LinearQuad<Layout>(src, columns.From(x + QuadColumns)));
            if constexpr (Channels == 3) {
                Store(out + 3 * x, As<U64x2>(values)[0]);
                Store(out + 3 * x + 3, As<U64x2>(values)[1]);
            } else {
                Store(out + Channels * x, values);
            }
        }
    }
    for (; x < columns.count; ++x) {
        const auto sample = [&](int i) -> int16_t {
            return Load<T>(src + columns.offsets[x] + i) ^ Constants::SignFlip;
        };
        for (int c = 0; c < Channels; ++c) {
            out[x * Channels + c] = BlendFixed<Constants::HorzShift>(columns.weights[x], sample(c),
                                                                     sample(PixelStride(Layout) + c));
        }
    }
}

template <typename T>
void ResizeLinearVert(T* __restrict dst, ptrdiff_t count, ResizeLinearWeights weights,
                      Window<int16_t, 2> window) {
    using Constants = ResizeLinearConstants<T>;
    ptrdiff_t i = 0;
    if constexpr (IsVectorLevel) {
        const I16x8 repeated = RepeatWeights(&weights);
        const auto blend = [&](I16x8 pairs) {
            return RoundShift<Constants::VertShift>(MulAddPairs(pairs, repeated));
        };
        const auto eightAt = [&](ptrdiff_t first) {
            const auto upper = Load<I16x8>(window[0] + first);
            const auto lower = Load<I16x8>(window[1] + first);
            return PackI16(blend(InterleaveLow(upper, lower)), blend(InterleaveHigh(upper, lower)));
        };
        constexpr ptrdiff_t Block = VectorBytes / sizeof(T);
        for (; i + Block <= count; i += Block) {
            if constexpr (sizeof(T) == 1) {
                Store(dst + i, PackU8(eightAt(i), eightAt(i + 8)));
            } else {
                Store(dst + i, eightAt(i) ^ Constants::SignFlip);
            }
        }
    }
    for (; i < count; ++i) {
        Store<T>(dst + i,
                 BlendFixed<Constants::VertShift>(weights, window[0][i], window[1][i]) ^ Constants::SignFlip);
    }
}

template <typename T, ResizeLayoutType... Layouts>
void ResizeLinear(const ResizeKernelArgs& args, const ResizeLinearFilter& filter) {
    ResizeSeparable<T>(args, filter, PassFor<Layouts...>(args.layout, ResizeLinearHorz<T, Layouts>...),
                       ResizeLinearVert<T>);
}

// Float samples. The two directions round differently, so neither formula can serve for the other.

struct LinearHorzForm {
    static constexpr int Taps = 2;

    template <typename V>
    TINTORA_INLINE static V Of(V fraction, const ResizeTaps<V, 2>& s) {
        return s[0] + (s[1] - s[0]) * fraction;
    }
};

struct LinearVertForm {
    static constexpr int Taps = 2;

    template <typename V>
    TINTORA_INLINE static V Of(float fraction, const ResizeTaps<V, 2>& r) {
        return r[0] * (1 - fraction) + r[1] * fraction;
    }
};

template <ResizeLayoutType Layout>
void ResizeLinearFloatHorz(const float* src, Columns<float> columns, float* out) {
    if constexpr (!IsVectorLevel) {
        FilterBySamples<LinearHorzForm, Layout>(src, columns, out);
    } else if constexpr (Layout != C1) {
        FilterByPixels<LinearHorzForm, Layout>(src, columns, out);
    } else {
        const ptrdiff_t done = FilterByColumns(src, columns, out, [](auto quads) {
            const auto front = quads.TwoAndTwoTaps(0, 0, 0);
            const auto back = quads.TwoAndTwoTaps(2, 0, 0);
            return LinearHorzForm::Of(quads.FourWeights(0), {ShuffleQuads<0, 2, 0, 2>(front, back),
                                                             ShuffleQuads<1, 3, 1, 3>(front, back)});
        });
        FilterBySamples<LinearHorzForm, C1>(src, columns.From(done), out + done);
    }
}

template <ResizeLayoutType... Layouts>
void ResizeLinearFloat(const ResizeKernelArgs& args, const ResizeLinearFloatFilter& filter) {
    ResizeSeparable<float>(args, filter, PassFor<Layouts...>(args.layout, ResizeLinearFloatHorz<Layouts>...),
                           CombineRows<LinearVertForm, Rounding::Plain, float, float>);
}

}  // namespace tintora::TINTORA_LEVEL::resampling
