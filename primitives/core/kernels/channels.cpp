#include "primitives/core/checks.h"
#include "primitives/core/implementations.h"
#include "primitives/core/kernels/runs.h"

namespace tintora::TINTORA_LEVEL {
namespace {

bool RowsAreAdjacent(ConstPlane src, int srcBytes, Plane dst, int dstBytes, Extent pixels) {
    return src.step == pixels.width * srcBytes && dst.step == pixels.width * dstBytes;
}

/// Moves the first `Moved` bytes of pixel `x` between rows whose pixels differ in size.
template <int SrcBytes, int DstBytes, int Moved>
TINTORA_INLINE auto PixelMover(const uint8_t* src, uint8_t* dst) {
    return [=](ptrdiff_t x) { MoveElement<Moved>(src + x * SrcBytes, dst + x * DstBytes); };
}

template <int SrcBytes, int DstBytes, int Moved>
void MovePixels(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels) {
    const auto move = PixelMover<SrcBytes, DstBytes, Moved>(src, dst);
    for (ptrdiff_t x = 0; x < pixels; ++x) move(x);
}

/// Byte i of the result is byte `Source(i)` of `a` and `b` side by side.
template <auto Source, int... I>
TINTORA_INLINE U8x16 PickBytes(U8x16 a, U8x16 b, std::integer_sequence<int, I...> /*bytes*/) {
    return Shuffle<Source(I)...>(a, b);
}

/// Repacks between pixels of three and of four samples, in groups of three and of four vectors.
template <typename Sample>
struct Repacking {
    static constexpr int Narrow = 3 * sizeof(Sample);
    static constexpr int Wide = 4 * sizeof(Sample);
    static constexpr int GroupPixels = 4 * VectorBytes / Wide;
    static constexpr auto EveryByte = std::make_integer_sequence<int, VectorBytes>();

    /// Writes channels 0 to 2 of a vector of wide pixels. Channel 3 is written back as it was.
    static void StoreKeepingChannel3(uint8_t* dst, U8x16 pixels) {
        constexpr uint64_t Channels = sizeof(Sample) == 1 ? 0x00FF'FFFF'00FF'FFFF : 0x0000'FFFF'FFFF'FFFF;
        Store(dst, Select(U64x2{Channels, Channels}, pixels, Load<U8x16>(dst)));
    }

    template <int V>
    static void NarrowVector(const uint8_t* src, uint8_t* dst) {
        constexpr auto Source = [](int i) {
            const int byte = V * VectorBytes + i;
            return static_cast<int>(byte / Narrow * Wide + byte % Narrow - V * VectorBytes);
        };
        const uint8_t* from = src + V * VectorBytes;
        Store(dst + V * VectorBytes,
              PickBytes<Source>(Load<U8x16>(from), Load<U8x16>(from + VectorBytes), EveryByte));
    }

    template <int V>
    static void WidenVector(const uint8_t* src, uint8_t* dst) {
        // Twelve bytes make a vector. The last load starts early, so as to end with the group.
        constexpr int Early = V == 3 ? 4 : 0;
        constexpr auto Source = [](int i) { return (Early + i / Wide * Narrow + i % Wide) % 16; };
        const auto narrow = Load<U8x16>(src + 12 * V - Early);
        StoreKeepingChannel3(dst + V * VectorBytes, PickBytes<Source>(narrow, narrow, EveryByte));
    }

    static void NarrowRow(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels) {
        WalkRun<GroupPixels>(pixels, 0, PixelMover<Wide, Narrow, Narrow>(src, dst), [=](ptrdiff_t x) {
            NarrowVector<0>(src + x * Wide, dst + x * Narrow);
            NarrowVector<1>(src + x * Wide, dst + x * Narrow);
            NarrowVector<2>(src + x * Wide, dst + x * Narrow);
        });
    }

    static void WidenRow(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels) {
        const ptrdiff_t lead = ElementsBeforeBoundary(dst, Wide, pixels);
        WalkRun<GroupPixels>(pixels, lead, PixelMover<Narrow, Wide, Narrow>(src, dst), [=](ptrdiff_t x) {
            WidenVector<0>(src + x * Narrow, dst + x * Wide);
            WidenVector<1>(src + x * Narrow, dst + x * Wide);
            WidenVector<2>(src + x * Narrow, dst + x * Wide);
            WidenVector<3>(src + x * Narrow, dst + x * Wide);
        });
    }

    /// Either direction over a region. The vector rows need a byte shuffle.
    template <int SrcBytes, int DstBytes, auto VectorRow>
    static void Rows(ConstPlane src, Plane dst, Extent pixels) {
        if constexpr (HasSsse3) {
            const bool adjacent = RowsAreAdjacent(src, SrcBytes, dst, DstBytes, pixels);
            ForEachRow(pixels.FusedIf(adjacent), VectorRow, src, dst);
        } else {
            ForEachRow(pixels, MovePixels<SrcBytes, DstBytes, Narrow>, src, dst);
        }
    }
};

}  // namespace

void CopyChannel8uC4C1Row(const uint8_t* src, uint8_t* dst, ptrdiff_t count) {
    // A group reads three bytes past its last sample, so the row's last sample is never in one.
    const auto single = PixelMover<4, 1, 1>(src, dst);
    WalkRun<VectorBytes>(count - 1, IsVectorLevel ? 0 : count - 1, single, [=](ptrdiff_t x) {
        const auto samples = [=](int v) { return Load<I32x4>(src + 4 * x + v * VectorBytes) & 0xFF; };
        Store(dst + x, PackU8(PackI16(samples(0), samples(1)), PackI16(samples(2), samples(3))));
    });
    single(count - 1);
}

#if TINTORA_LEVEL_NUMBER >= 1
void CopyChannel8uC1C4Row(const uint8_t* src, uint8_t* dst, ptrdiff_t count) {
    MovePixels<1, 4, 1>(src, dst, count);  // No vector store can leave the other channels unwritten.
}

template <typename Sample>
void CopyAC4Row(const uint8_t* src, uint8_t* dst, ptrdiff_t samples) {
    using R = Repacking<Sample>;
    const ptrdiff_t pixels = samples / 4;
    WalkRun<VectorBytes / R::Wide>(
        pixels, ElementsBeforeBoundary(dst, R::Wide, pixels),
        PixelMover<R::Wide, R::Wide, R::Narrow>(src, dst),
        [=](ptrdiff_t x) { R::StoreKeepingChannel3(dst + x * R::Wide, Load<U8x16>(src + x * R::Wide)); });
}

template void CopyAC4Row<uint8_t>(const uint8_t*, uint8_t*, ptrdiff_t);
template void CopyAC4Row<uint16_t>(const uint8_t*, uint8_t*, ptrdiff_t);
#endif

template <typename Sample>
void CopyC3ToC4Rows(ConstPlane src, Plane dst, Extent pixels) {
    using R = Repacking<Sample>;
    R::template Rows<R::Narrow, R::Wide, R::WidenRow>(src, dst, pixels);
}

template <typename Sample>
void CopyC4ToC3Rows(ConstPlane src, Plane dst, Extent pixels) {
    using R = Repacking<Sample>;
    R::template Rows<R::Wide, R::Narrow, R::NarrowRow>(src, dst, pixels);
}

#if TINTORA_LEVEL_NUMBER >= 2
template void CopyC3ToC4Rows<uint16_t>(ConstPlane, Plane, Extent);
template void CopyC4ToC3Rows<uint16_t>(ConstPlane, Plane, Extent);
#endif

Status CopyChannel8uC4C1(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    if (const Status status = CheckRegion(roi, src, dst)) return status;
    const ConstPlane from(src, srcStep);
    const Plane to(dst, dstStep);
    ForEachRow(Extent(roi).FusedIf(RowsAreAdjacent(from, 4, to, 1, roi)), CopyChannel8uC4C1Row, from, to);
    return StatusOk;
}

Status Copy8uC3ToC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    if (const Status status = CheckRegion(roi, src, dst)) return status;
    CopyC3ToC4Rows<uint8_t>({src, srcStep}, {dst, dstStep}, roi);
    return StatusOk;
}

Status Copy8uC4ToC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    if (const Status status = CheckRegion(roi, src, dst)) return status;
    CopyC4ToC3Rows<uint8_t>({src, srcStep}, {dst, dstStep}, roi);
    return StatusOk;
}

Status SetChannel8uC4(uint8_t value, uint8_t* dst, int dstStep, ImageSize roi) {
    if (const Status status = CheckRegion(roi, dst)) return status;
    const auto setRow = [value](uint8_t* row, ptrdiff_t pixels) {
    // Bytes at every level, because the other channels may not be written, even unchanged.
#pragma GCC unroll 8
        for (ptrdiff_t x = 0; x < pixels; ++x) row[4 * x] = value;
    };
    ForEachRow(roi, setRow, Plane(dst, dstStep));
    return StatusOk;
}

}  // namespace tintora::TINTORA_LEVEL
