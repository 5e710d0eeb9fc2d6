// Where the samples of a YUV image lie, and the checks of the conversions' arguments.
#pragma once

#include "primitives/core/checks.h"
#include "primitives/core/kernels/simd.h"

namespace tintora::TINTORA_LEVEL {

/// A packed 4:2:2 layout: the byte of each sample within a pixel pair, and the same for a vector of
/// eight pixels, whose chroma words are U V U V ...
template <bool LumaFirst>
struct Packed422 {
    static constexpr int Y0 = LumaFirst ? 0 : 1;
    static constexpr int U = 1 - Y0;
    static constexpr int Y1 = Y0 + 2;
    static constexpr int V = U + 2;

    static U16x8 Luma(U16x8 pixels) { return LumaFirst ? pixels & 0xFF : pixels >> 8; }
    static U16x8 Chroma(U16x8 pixels) { return LumaFirst ? pixels >> 8 : pixels & 0xFF; }
    static U16x8 Join(U16x8 luma, U16x8 chroma) { return luma << 8 * Y0 | chroma << 8 * U; }
};

using Yuy2 = Packed422<true>;
using Uyvy = Packed422<false>;

/// Sixteen samples, from words into bytes.
TINTORA_INLINE U8x16 NarrowSamples(U16x8 low, U16x8 high) {
    return PackU8(As<I16x8>(low), As<I16x8>(high));
}

/// Sends the first `Count` of the byte pairs U V U V ... to their two planes.
template <int Count>
TINTORA_INLINE void StorePlanarChroma(uint8_t* u, uint8_t* v, U8x16 chroma) {
    const auto pairs = As<U16x8>(chroma);
    const auto halves = As<U64x2>(NarrowSamples(pairs & 0xFF, pairs >> 8));
    StoreLow<Count>(u, halves);
    StoreLow<Count>(v, InterleaveHigh(halves, halves));
}

template <typename Byte>
struct YuvPlanes {
    BasicPlane<Byte> y, u, v;

    YuvPlanes(Byte* const* planes, const int* steps)
        : y(planes[0], steps[0]), u(planes[1], steps[1]), v(planes[2], steps[2]) {}

    YuvPlanes WithChromaExchanged() const {
        YuvPlanes exchanged = *this;
        exchanged.u = v;
        exchanged.v = u;
        return exchanged;
    }
};

inline bool AnyPlaneNull(const uint8_t* const planes[3], const int steps[3]) {
    return AnyNull(planes, steps) || AnyNull(planes[0], planes[1], planes[2]);
}

inline Status CheckPackedAndPlanar(const uint8_t* packed, const uint8_t* const planes[3], const int steps[3],
                                   ImageSize roi, ImageSize minimum) {
    if (AnyPlaneNull(planes, steps)) return StatusNullPointer;
    return CheckRegionAtLeast(roi, minimum, packed);
}

/// The part of a region that whole 2 x 2 blocks cover, and the status that says whether it was all.
inline Extent WholeQuads(ImageSize roi) {
    return {roi.width & ~1, roi.height & ~1};
}

inline Status WholeQuadsStatus(ImageSize roi) {
    return (roi.width | roi.height) % 2 != 0 ? StatusOddSizeSkipped : StatusOk;
}

}  // namespace tintora::TINTORA_LEVEL
