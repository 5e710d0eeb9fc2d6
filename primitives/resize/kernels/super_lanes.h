// The arithmetic of the area average, on one entry and on four at a time.
//
// Sums are kept in entries: float, int32_t, or int64_t for blocks that are too large for that. Every
// product is formed in double and rounded once.
#pragma once

#include "primitives/core/kernels/simd.h"
#include "primitives/resize/area_walk.h"
#include "primitives/resize/formats.h"

namespace tintora::TINTORA_LEVEL::area {

/// Four entries. Integer lanes are unsigned, so that they may wrap.
template <typename Entry>
using Quad = std::conditional_t<std::is_same_v<Entry, float>, F32x4, U32x4>;

template <typename Entry>
inline constexpr bool HasQuads = sizeof(Entry) == 4;

/// Four entries in double precision.
#if TINTORA_LEVEL_NUMBER >= 4
class Doubles {
public:
    explicit Doubles(F32x4 v) : all_(_mm256_cvtps_pd(v)) {}
    explicit Doubles(U32x4 v) : all_(_mm256_cvtepi32_pd(Bits(v))) {}

    F32x4 Times(double factor) const { return _mm256_cvtpd_ps(all_ * factor); }
    I32x4 TimesRounded(double factor) const { return As<I32x4>(_mm256_cvttpd_epi32(all_ * factor + 0.5)); }

private:
    __m256d all_;
};
#else
class Doubles {
public:
    explicit Doubles(F32x4 v) : low_(_mm_cvtps_pd(v)), high_(_mm_cvtps_pd(_mm_movehl_ps(v, v))) {}
    explicit Doubles(U32x4 v)
        : low_(_mm_cvtepi32_pd(Bits(v))), high_(_mm_cvtepi32_pd(Bits(Shuffle<2, 3, 2, 3>(v)))) {}

    F32x4 Times(double factor) const {
        return _mm_movelh_ps(_mm_cvtpd_ps(low_ * factor), _mm_cvtpd_ps(high_ * factor));
    }
    I32x4 TimesRounded(double factor) const {
        return As<I32x4>(_mm_unpacklo_epi64(_mm_cvttpd_epi32(low_ * factor + 0.5),
                                            _mm_cvttpd_epi32(high_ * factor + 0.5)));
    }

private:
    __m128d low_;
    __m128d high_;
};
#endif

inline float Weigh(float value, double weight) {
    return static_cast<float>(value * weight);
}

inline F32x4 Weigh(F32x4 values, double weight) {
    return Doubles(values).Times(weight);
}

/// `sum` plus the values `at(first)` to `at(end - 1)`, one after another.
template <typename V, typename At>
TINTORA_INLINE V AddInOrder(V sum, ptrdiff_t first, ptrdiff_t end, At at) {
    for (ptrdiff_t i = first; i < end; ++i) sum += at(i);
    return sum;
}

/// The sum over a cover, down a column or along a row: the head, then the run of whole pixels by
/// `addRun(sum, first, end)`, then the tail.
template <typename At, typename AddRun>
TINTORA_INLINE auto SumCover(const AreaCover& cover, At at, AddRun addRun) {
    const ptrdiff_t first = cover.first;
    const ptrdiff_t end = first + cover.count;
    decltype(at(first)) sum{};
    if (cover.head > 0) sum = Weigh(at(first - 1), cover.head);
    sum = addRun(sum, first, end);
    if (cover.tail > 0) sum += Weigh(at(end), cover.tail);
    return sum;
}

/// The samples of a row up to its last resized one. The fourth sample of the last AC4 pixel may lie
/// outside the caller's memory.
constexpr ptrdiff_t RowSamples(ResizeLayoutType layout, ptrdiff_t width) {
    return (width - 1) * PixelStride(layout) + ResizedChannels(layout);
}

/// Whether the sample at this place in a row takes part.
template <bool SkipsFourth>
constexpr bool IsResized(ptrdiff_t sample) {
    return !SkipsFourth || sample % 4 != 3;
}

/// Writes a vector of `T` that starts on a pixel, or only three in every four of them.
template <typename T, bool SkipsFourth, typename V>
TINTORA_INLINE void StoreResized(void* to, V v) {
    if constexpr (SkipsFourth) {
        for (size_t pixel = 0; pixel < sizeof v; pixel += 4 * sizeof(T)) {
            std::memcpy(static_cast<uint8_t*>(to) + pixel, reinterpret_cast<uint8_t*>(&v) + pixel,
                        3 * sizeof(T));
        }
    } else {
        Store(to, v);
    }
}

}  // namespace tintora::TINTORA_LEVEL::area
