// YUV from one layout into another: reordering a packed image, splitting it into planes, and
// interleaving planes. Bytes are only moved, so the levels differ in nothing but streaming.
#include "primitives/color/implementations.h"
#include "primitives/color/kernels/word_pairs.h"
#include "primitives/color/kernels/yuv_layouts.h"
#include "primitives/color/streaming.h"

namespace tintora::TINTORA_LEVEL {
namespace {

// No `int` is smaller, so a minimum of this height turns no region away for being too low.
constexpr int AnyHeight = INT32_MIN;

// Packed to packed. A reordering takes one pair in a 32-bit word, or four in a vector.

constexpr uint32_t EvenBytes = 0x00FF00FF;

// Bytes 11 22 33 44 load as 0x44332211. The even bytes move up to give 0x33001100, the odd ones
// move down to give 0x00440022, and together they store as 22 11 44 33. Doing it twice restores
// the input, so one type serves both directions between YUY2 and UYVY.
struct ExchangeLumaAndChroma {
    static uint32_t Of(uint32_t pair) { return (pair & EvenBytes) << 8 | (pair >> 8 & EvenBytes); }
    static U16x8 Of(U16x8 pairs) { return pairs << 8 | pairs >> 8; }
};

// Lumas sit in the even bytes and stay. Chroma sits in the odd bytes, two apart, so turning the
// word by 16 bits puts each in the other's place: 0x44332211 turns into 0x22114433, and the merge
// gives 0x22334411, stored as 11 44 33 22.
struct ExchangeUAndV {
    static uint32_t Of(uint32_t pair) {
        return (pair & EvenBytes) | ((pair << 16 | pair >> 16) & ~EvenBytes);
    }
    static U16x8 Of(U16x8 pairs) { return (pairs & 0xFF) | (SwapPairs(pairs) & 0xFF00); }
};

// With `streams` set, `dst` must start on a 16-byte boundary. The vector loop advances by 16
// bytes, so every store in it then stays on one.
template <typename Reordering>
void ReorderRow(const uint8_t* src, uint8_t* dst, ptrdiff_t pairs, bool streams) {
    ptrdiff_t i = 0;
#pragma GCC unroll 4
    for (; i < (pairs & ~3); i += 4) {
        StoreOrStream(dst + 4 * i, Reordering::Of(Load<U16x8>(src + 4 * i)), streams);
    }
    // Up to three pairs are left, and they take ordinary stores even when the rest was streamed.
    // Seven pairs make one vector and three words.
    for (; i < pairs; ++i) Store(dst + 4 * i, Reordering::Of(Load<uint32_t>(src + 4 * i)));
}

// The width is halved into pairs, so the last pixel of an odd width is not written.
template <typename Reordering>
Status Reorder(ConstPlane src, Plane dst, ImageSize roi, int minimumHeight, bool mayStream) {
    if (const Status status = CheckRegionAtLeast(roi, {2, minimumHeight}, src.data, dst.data)) return status;
    // Streaming needs aligned destination rows and more than half a MiB of source and destination
    // together. At steps of 1280 each, 480 rows come to 1,228,800 bytes and qualify; at steps of
    // 640, 240 rows come to 307,200 and do not.
    const bool streams = IsVectorLevel && mayStream && should_stream::Repacking(roi.height, dst, src);
    const auto row = [=](const uint8_t* from, uint8_t* to, ptrdiff_t width) {
        ReorderRow<Reordering>(from, to, width / 2, streams);
    };
    ForEachRow(roi, row, src, dst);
    // Streamed stores are weakly ordered. Without the fence, another thread could see a later
    // "done" flag before it sees the pixels.
    if (streams) StreamFence();
    return StatusOk;
}

// Packed to planar. `rowsPerChroma` is 2 for 4:2:0 and 1 for 4:2:2.

constexpr ptrdiff_t BlockPairs = 8;

// Without chroma, `u` and `v` are never touched and may be null.
template <typename Layout, bool WithChroma>
void SplitRow(const uint8_t* src, uint8_t* luma, uint8_t* u, uint8_t* v, ptrdiff_t pairs) {
    ptrdiff_t i = 0;
    // A block is 32 packed bytes, which become 16 lumas and 8 each of U and V. Ten pairs make one
    // block and leave two for the scalar loop.
    for (; i + BlockPairs <= pairs; i += BlockPairs) {
        const auto low = Load<U16x8>(src + 4 * i);
        const auto high = Load<U16x8>(src + 4 * i + VectorBytes);
        // `Luma` and `Chroma` leave 0 to 255 in each word, so the saturating pack changes no
        // value.
        Store(luma + 2 * i, NarrowSamples(Layout::Luma(low), Layout::Luma(high)));
        if constexpr (WithChroma) {
            StorePlanarChroma<BlockPairs>(u + i, v + i,
                                          NarrowSamples(Layout::Chroma(low), Layout::Chroma(high)));
        }
    }
    for (; i < pairs; ++i) {
        const uint8_t* pair = src + 4 * i;
        luma[2 * i] = pair[Layout::Y0];
        luma[2 * i + 1] = pair[Layout::Y1];
        if constexpr (WithChroma) {
            u[i] = pair[Layout::U];
            v[i] = pair[Layout::V];
        }
    }
}

// For 4:2:0 the chroma comes from the upper row of each two and that of the lower row is dropped,
// not averaged: of four rows, 0 and 2 supply chroma rows 0 and 1. The division leaves out an odd
// last row, and a height of zero or less does nothing.
template <typename Layout>
void Split(ConstPlane src, YuvPlanes<uint8_t> dst, ImageSize roi, int rowsPerChroma) {
    const ptrdiff_t pairs = roi.width / 2;
    for (ptrdiff_t row = 0; row < roi.height / rowsPerChroma; ++row) {
        const ptrdiff_t y = row * rowsPerChroma;
        SplitRow<Layout, true>(src.Row(y), dst.y.Row(y), dst.u.Row(row), dst.v.Row(row), pairs);
        if (rowsPerChroma == 2) {
            SplitRow<Layout, false>(src.Row(y + 1), dst.y.Row(y + 1), nullptr, nullptr, pairs);
        }
    }
}

// Planar to packed.

template <typename Layout>
void InterleaveRow(const uint8_t* luma, const uint8_t* u, const uint8_t* v, uint8_t* dst, ptrdiff_t pairs,
                   bool streams) {
    // Each block makes 32 bytes, a multiple of the vector size, so a destination that starts
    // aligned stays aligned for both streamed stores.
    ptrdiff_t i = 0;
    for (; i + BlockPairs <= pairs; i += BlockPairs) {
        // Sixteen lumas meet eight U and eight V, already merged to U V U V. Interleaving the two
        // vectors then gives the packed order.
        const auto lumas = Load<U8x16>(luma + 2 * i);
        const U8x16 chromas =
            InterleaveLow(LoadLow<U8x16, BlockPairs>(u + i), LoadLow<U8x16, BlockPairs>(v + i));
        // The layouts differ only in whether luma or chroma takes the even bytes. The choice is a
        // compile-time constant, so it costs nothing in the loop.
        const U8x16 even = Layout::Y0 == 0 ? lumas : chromas;
        const U8x16 odd = Layout::Y0 == 0 ? chromas : lumas;
        StoreOrStream(dst + 4 * i, InterleaveLow(even, odd), streams);
        StoreOrStream(dst + 4 * i + VectorBytes, InterleaveHigh(even, odd), streams);
    }
    for (; i < pairs; ++i) {
        uint8_t* pair = dst + 4 * i;
        pair[Layout::Y0] = luma[2 * i];
        pair[Layout::Y1] = luma[2 * i + 1];
        pair[Layout::U] = u[i];
        pair[Layout::V] = v[i];
    }
}

// Each chroma row is used again for every luma row it covers, without interpolation: in 4:2:0,
// chroma row 1 goes into rows 2 and 3. The fence comes once, after the last row, and is needed
// only if something was streamed.
template <typename Layout>
void Interleave(YuvPlanes<const uint8_t> src, Plane dst, ImageSize roi, int rowsPerChroma, bool streams) {
    for (ptrdiff_t row = 0; row < roi.height / rowsPerChroma; ++row) {
        for (ptrdiff_t y = row * rowsPerChroma; y < (row + 1) * rowsPerChroma; ++y) {
            InterleaveRow<Layout>(src.y.Row(y), src.u.Row(row), src.v.Row(row), dst.Row(y), roi.width / 2,
                                  streams);
        }
    }
    if (streams) StreamFence();
}

// `StreamingRule` is a parameter because the two targets differ: YUY2 also wants the source planes
// aligned, while UYVY asks this of the destination alone.
template <typename Layout, auto StreamingRule>
Status InterleaveYv12(const uint8_t* const src[3], const int srcStep[3], Plane dst, ImageSize roi) {
    // This must come first, since building `YuvPlanes` reads through both arrays.
    if (const Status status = CheckPackedAndPlanar(dst.data, src, srcStep, roi, {2, 2})) return status;
    // YV12 stores V before U, so the second and third planes trade places, along with their steps.
    const auto planes = YuvPlanes(src, srcStep).WithChromaExchanged();
    const bool streams = IsVectorLevel && StreamingRule(roi.height, dst, planes.y, planes.u, planes.v);
    Interleave<Layout>(planes, dst, roi, 2, streams);
    return StatusOk;
}

}  // namespace

// This direction uses ordinary stores whatever the size of the image.
Status ConvertUyvyToYuy2(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Reorder<ExchangeLumaAndChroma>({src, srcStep}, {dst, dstStep}, roi, 1, /*mayStream=*/false);
}

Status ConvertYuy2ToUyvy(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Reorder<ExchangeLumaAndChroma>({src, srcStep}, {dst, dstStep}, roi, 1, /*mayStream=*/true);
}

// No minimum height is asked for here. The streaming rule turns down zero or negative heights by
// itself.
Status ConvertYuy2ToYvyu(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Reorder<ExchangeUAndV>({src, srcStep}, {dst, dstStep}, roi, AnyHeight, /*mayStream=*/true);
}

Status ConvertYuy2ToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi) {
    if (const Status status = CheckPackedAndPlanar(src, dst, dstStep, roi, {2, 2})) return status;
    Split<Yuy2>({src, srcStep}, {dst, dstStep}, roi, 2);
    return StatusOk;
}

// YVYU is YUY2 with U and V exchanged. Instead of a layout of its own, it is read as YUY2 with the
// destination planes exchanged, so the byte at offset 1, which is V, lands in the third plane.
Status ConvertYvyuToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi) {
    if (const Status status = CheckPackedAndPlanar(src, dst, dstStep, roi, {2, 2})) return status;
    Split<Yuy2>({src, srcStep}, YuvPlanes(dst, dstStep).WithChromaExchanged(), roi, 2);
    return StatusOk;
}

Status ConvertUyvyToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi) {
    if (const Status status = CheckPackedAndPlanar(src, dst, dstStep, roi, {2, 2})) return status;
    Split<Uyvy>({src, srcStep}, {dst, dstStep}, roi, 2);
    return StatusOk;
}

// At one row for each chroma row, all the chroma is kept, and an odd height is converted in full.
Status ConvertYuy2ToI422(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi) {
    if (const Status status = CheckPackedAndPlanar(src, dst, dstStep, roi, {2, 1})) return status;
    Split<Yuy2>({src, srcStep}, {dst, dstStep}, roi, 1);
    return StatusOk;
}

// Any height passes the minimum here, and `Split` runs no rows for one of zero or less.
Status ConvertUyvyToI422(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                         ImageSize roi) {
    if (const Status status = CheckPackedAndPlanar(src, dst, dstStep, roi, {2, AnyHeight})) return status;
    Split<Uyvy>({src, srcStep}, {dst, dstStep}, roi, 1);
    return StatusOk;
}

Status ConvertYv12ToYuy2(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                         ImageSize roi) {
    return InterleaveYv12<Yuy2, should_stream::Yv12ToYuy2>(src, srcStep, {dst, dstStep}, roi);
}

Status ConvertYv12ToUyvy(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                         ImageSize roi) {
    return InterleaveYv12<Uyvy, should_stream::Yv12ToUyvy>(src, srcStep, {dst, dstStep}, roi);
}

// I422 already has U before V, so the planes go in as they come.
Status ConvertI422ToYuy2(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                         ImageSize roi) {
    if (const Status status = CheckPackedAndPlanar(dst, src, srcStep, roi, {2, 1})) return status;
    Interleave<Yuy2>({src, srcStep}, {dst, dstStep}, roi, 1, /*streams=*/false);
    return StatusOk;
}

}  // namespace tintora::TINTORA_LEVEL
