// The cubic through four samples, from their forward differences d1, d2 and d3:
//
//     s0 + p d1 + a d2 + b d3,  where p = t + 1, a = t p / 2 and b = (t - 1) a / 3.
//
// The forms below are that polynomial in different orders, and differ in the last bits.
#pragma once

#include "primitives/resize/kernels/row_loops.h"

namespace tintora::TINTORA_LEVEL::resampling {

struct ResizeCubicConstants {
    static constexpr float Third = 0x1.555554p-2f;  // One unit in the last place below 1.0f / 3.
};

struct CubicVectorForm {
    static constexpr int Taps = 4;

    template <typename W, typename V>
    TINTORA_INLINE static V Of(W t, const ResizeTaps<V, 4>& s) {
        const W p = t + 1;
        const W a = t * 0.5f * p;
        const W b = (t - 1) * ResizeCubicConstants::Third * a;
        const V d1 = s[1] - s[0];
        const V d2 = s[2] - s[1] - d1;
        const V d3 = (s[3] - s[2] - s[2]) + (s[1] - d2);
        return (s[0] + p * d1) + (a * d2 + b * d3);
    }
};

/// The coefficients of the plain forms, which serve level 0 and the tails. Level 4 has orders of its own.
struct CubicPlainCoefficients {
    float p, a, b;

    TINTORA_INLINE explicit CubicPlainCoefficients(float t)
        : p(t + 1), a(HasAvx ? p * 0.5f * t : t * p * 0.5f), b((t - 1) * a / 3) {}
};

struct CubicPlainHorzForm {
    static constexpr int Taps = 4;

    TINTORA_INLINE static float Of(float t, const ResizeTaps<float, 4>& s) {
        const auto [p, a, b] = CubicPlainCoefficients(t);
        const float d1 = s[1] - s[0];
        const float d2 = s[2] - s[1] - d1;
        const float d3 = (HasAvx ? 0 - (s[2] - s[1] + s[2]) : s[1] - s[2] - s[2]) + s[3] - d2;
        return HasAvx ? s[0] + p * d1 + a * d2 + b * d3 : s[0] + b * d3 + a * d2 + p * d1;
    }
};

struct CubicPlainVertForm {
    static constexpr int Taps = 4;

    template <typename V>
    TINTORA_INLINE static V Of(float t, const ResizeTaps<V, 4>& r) {
        const auto [p, a, b] = CubicPlainCoefficients(t);
        const V d1 = r[1] - r[0];
        const V d2 = r[2] - d1 - r[1];
        const V d3 = r[3] - d2 - r[2] - r[2] + r[1];
        return (HasAvx ? p * d1 + a * d2 + b * d3 : b * d3 + a * d2 + p * d1) + r[0];
    }
};

/// From a column in each vector to a tap in each vector.
template <typename V>
TINTORA_INLINE ResizeTaps<V, 4> TransposeQuads(V a, V b, V c, V d) {
    const V frontOfAb = ShuffleQuads<0, 1, 0, 1>(a, b);
    const V frontOfCd = ShuffleQuads<0, 1, 0, 1>(c, d);
    const V backOfAb = ShuffleQuads<2, 3, 2, 3>(a, b);
    const V backOfCd = ShuffleQuads<2, 3, 2, 3>(c, d);
    return {ShuffleQuads<0, 2, 0, 2>(frontOfAb, frontOfCd), ShuffleQuads<1, 3, 1, 3>(frontOfAb, frontOfCd),
            ShuffleQuads<0, 2, 0, 2>(backOfAb, backOfCd), ShuffleQuads<1, 3, 1, 3>(backOfAb, backOfCd)};
}

template <typename T, ResizeLayoutType Layout>
void ResizeCubicHorz(const T* src, Columns<float> columns, float* out) {
    if constexpr (!IsVectorLevel) {
        FilterBySamples<CubicPlainHorzForm, Layout>(src, columns, out);
    } else if constexpr (Layout != C1) {
        FilterByPixels<CubicVectorForm, Layout>(src, columns, out);
    } else {
        const ptrdiff_t done = FilterByColumns(src, columns, out, [](auto quads) {
            const auto window = [&](int column) { return quads.FourTaps(column, -1); };
            return CubicVectorForm::Of(quads.FourWeights(0),
                                       TransposeQuads(window(0), window(1), window(2), window(3)));
        });
        FilterBySamples<CubicPlainHorzForm, C1>(src, columns.From(done), out + done);
    }
}

template <typename T, ResizeLayoutType Layout>
void ResizeCubicVert(T* dst, ptrdiff_t count, float fraction, const Window<float, 4>& window) {
    if constexpr (!IsVectorLevel || (std::is_same_v<T, float> && Layout == AC4)) {
        CombineRows<CubicPlainVertForm, Rounding::Plain>(dst, count, fraction, window);
    } else {
        const ptrdiff_t done =
            CombineByVectors<CubicVectorForm, Rounding::Vector>(dst, count, fraction, window);
        CombineBySamples<CubicPlainVertForm, Rounding::Plain>(dst, done, count, fraction, window);
    }
}

template <typename T, ResizeLayoutType... Layouts>
void ResizeCubic(const ResizeKernelArgs& args, const ResizeCubicFilter& filter) {
    ResizeSeparable<T>(args, filter, PassFor<Layouts...>(args.layout, ResizeCubicHorz<T, Layouts>...),
                       PassFor<Layouts...>(args.layout, ResizeCubicVert<T, Layouts>...));
}

}  // namespace tintora::TINTORA_LEVEL::resampling
