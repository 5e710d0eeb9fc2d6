// RGB to YUV: a walk over packed rows and a walk over planar row pairs.
#include <type_traits>

#include "primitives/color/implementations.h"
#include "primitives/color/kernels/encode_rules.h"
#include "primitives/color/kernels/yuv_layouts.h"

namespace tintora::TINTORA_LEVEL {
namespace {

// Both choices offer the same `Luma` and `Chroma` for blocks, so the walks below need no branch on
// the level. Pixels outside the blocks go through `WideEncoding` at every level.
template <ChromaRounding Rounding>
using BlockEncoding = std::conditional_t<IsVectorLevel, LaneEncoding<Rounding>, WideEncoding<Rounding>>;

/// A destination's rounding, its narrowest image, and the bits of the width that count the pixels
/// which the vector levels encode in lanes. Two of these masks have a hole, and the result shows it.
struct Target {
    // A Target is passed as a template argument, so its fields have to stay public and usable in
    // constant expressions.
    ChromaRounding rounding;
    int minimumWidth;
    ptrdiff_t laneMask;

    /// Level 0's blocks are exact, so it takes as many as fit.
    constexpr ptrdiff_t PixelsInBlocks(ptrdiff_t width) const {
        // The negated block size is a mask that clears the low three bits: a width of 31 gives 24.
        return width & (IsVectorLevel ? laneMask : -RgbBlockPixels);
    }
};

// The bit for 16 is missing. A width of 60 is 32 + 16 + 8 + 4, of which 32 + 8 = 40 pixels go
// through lanes and the other 20 through 32-bit sums.
constexpr Target Yuy2Target = {Yuy2ChromaRounding, 2, ~31 | 8};
constexpr Target UyvyTarget = {UyvyChromaRounding, 1, ~7};
// Here the bit for 8 is missing and the one for 4 is kept: a width of 60 gives 32 + 16 + 4 = 52,
// which is six blocks and a half one.
constexpr Target I420Target = {I420ChromaRounding, 2, ~15 | 4};

template <typename Form, typename Layout, Target To>
void EncodePackedRow(const uint8_t* src, uint8_t* dst, ptrdiff_t width) {
    using Blocks = BlockEncoding<To.rounding>;
    using Rest = WideEncoding<To.rounding>;
    ptrdiff_t x = 0;
    // The loop tests only `x < end`, so a packed target's mask must not keep any bit below 8, or
    // the last block would run past `end`.
    for (const ptrdiff_t end = To.PixelsInBlocks(width); x < end; x += RgbBlockPixels) {
        const RgbPairs block = Form::ReadBlock(src + x * Form::Bytes);
        Store(dst + 2 * x, Layout::Join(Blocks::Luma(block), Blocks::Chroma(block)));
    }
    for (; x + 2 <= width; x += 2) {
        const Bgr<int> left = ReadBgr(src + x * Form::Bytes);
        const Bgr<int> right = ReadBgr(src + (x + 1) * Form::Bytes);
        uint8_t* pair = dst + 2 * x;
        pair[Layout::Y0] = Rest::Y(left);
        pair[Layout::Y1] = Rest::Y(right);
        pair[Layout::U] = Rest::U(left, right);
        pair[Layout::V] = Rest::V(left, right);
    }
    // An odd last pixel owns two bytes, so it stores its luma and a U made from itself alone. Its
    // V would land beyond the row; the packed decoders take the previous pair's V instead.
    if (x < width) {
        const Bgr<int> last = ReadBgr(src + x * Form::Bytes);
        dst[2 * x + Layout::Y0] = Rest::Y(last);
        dst[2 * x + Layout::U] = Rest::U(last);
    }
}

template <typename Form, typename Layout, Target To>
Status EncodePacked(ConstPlane src, Plane dst, ImageSize roi) {
    if (const Status status = CheckRegionAtLeast(roi, {To.minimumWidth, 1}, src.data, dst.data)) {
        return status;
    }
    ForEachRow(roi, EncodePackedRow<Form, Layout, To>, src, dst);
    return StatusOk;
}

/// Two luma rows and the chroma rows that they share.
struct RowPair {
    uint8_t *luma0, *luma1, *u, *v;

    /// Encodes the first `Pixels` columns of two blocks into the columns from `x` on.
    template <int Pixels>
    void Encode(ptrdiff_t x, RgbPairs upper, RgbPairs lower) const {
        using Blocks = BlockEncoding<I420Target.rounding>;
        // The upper row's eight samples fill the low half and the lower row's the high half. Seen
        // as two 64-bit lanes, the high half can be moved down in one step for its own store.
        const auto luma = As<U64x2>(NarrowSamples(Blocks::Luma(upper), Blocks::Luma(lower)));
        StoreLow<Pixels>(luma0 + x, luma);
        StoreLow<Pixels>(luma1 + x, InterleaveHigh(luma, luma));
        // Each U and V is a mean over two columns and both rows, so a full block yields four of
        // each and a half block stores two.
        const U16x8 chroma = Blocks::Chroma(upper, lower);
        StorePlanarChroma<Pixels / 2>(u + x / 2, v + x / 2, NarrowSamples(chroma, chroma));
    }
};

/// Four pixels, as the first half of a block.
template <typename Form>
RgbPairs ReadHalfBlock(const uint8_t* from) {
    // A block read takes eight pixels, but only four are certain to belong to this part of the
    // row. The zeros fill the rest, and their results are dropped because the caller stores four
    // columns.
    uint8_t padded[RgbBlockPixels * Form::Bytes] = {};
    std::memcpy(padded, from, sizeof padded / 2);
    return Form::ReadBlock(padded);
}

template <typename Form>
void EncodeRowPair(const uint8_t* src0, const uint8_t* src1, RowPair dst, ptrdiff_t width) {
    using Rest = WideEncoding<I420Target.rounding>;
    const ptrdiff_t end = I420Target.PixelsInBlocks(width);
    ptrdiff_t x = 0;
    // Unlike in the packed walk, `end` need not be a multiple of eight, so the whole block has to
    // fit before it.
    for (; x + RgbBlockPixels <= end; x += RgbBlockPixels) {
        dst.Encode<RgbBlockPixels>(x, Form::ReadBlock(src0 + x * Form::Bytes),
                                   Form::ReadBlock(src1 + x * Form::Bytes));
    }
    // For a width of 60 this encodes columns 48 to 51. At level 0 `end` is a multiple of eight and
    // nothing is left for it.
    if (IsVectorLevel && x < end) {
        dst.Encode<RgbBlockPixels / 2>(x, ReadHalfBlock<Form>(src0 + x * Form::Bytes),
                                       ReadHalfBlock<Form>(src1 + x * Form::Bytes));
    }
    // The half block does not advance `x`, so the walk restarts from `end`. The width is even,
    // which keeps `x + 1` inside the row.
    for (x = end; x < width; x += 2) {
        const Bgr<int> a = ReadBgr(src0 + x * Form::Bytes);
        const Bgr<int> b = ReadBgr(src0 + (x + 1) * Form::Bytes);
        const Bgr<int> c = ReadBgr(src1 + x * Form::Bytes);
        const Bgr<int> d = ReadBgr(src1 + (x + 1) * Form::Bytes);
        dst.luma0[x] = Rest::Y(a);
        dst.luma0[x + 1] = Rest::Y(b);
        dst.luma1[x] = Rest::Y(c);
        dst.luma1[x + 1] = Rest::Y(d);
        dst.u[x / 2] = Rest::U(a, b, c, d);
        dst.v[x / 2] = Rest::V(a, b, c, d);
    }
}

template <typename Form>
Status EncodeI420(ConstPlane src, uint8_t* const dst[3], const int dstStep[3], ImageSize roi) {
    if (const Status status =
            CheckPackedAndPlanar(src.data, dst, dstStep, roi, {I420Target.minimumWidth, 2})) {
        return status;
    }
    const YuvPlanes planes(dst, dstStep);
    // The loops below always touch row y + 1 and column x + 1, so they rely on this even size.
    // There is no pairing of a last row with itself as in the decoder.
    const Extent extent = WholeQuads(roi);
    for (ptrdiff_t y = 0; y < extent.height; y += 2) {
        const RowPair rows = {planes.y.Row(y), planes.y.Row(y + 1), planes.u.Row(y / 2), planes.v.Row(y / 2)};
        EncodeRowPair<Form>(src.Row(y), src.Row(y + 1), rows, extent.width);
    }
    return WholeQuadsStatus(roi);
}

}  // namespace

Status ConvertRgb24ToYuy2(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return EncodePacked<Rgb24Form, Yuy2, Yuy2Target>({src, srcStep}, {dst, dstStep}, roi);
}

Status ConvertRgb32ToYuy2(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return EncodePacked<Rgb32Form, Yuy2, Yuy2Target>({src, srcStep}, {dst, dstStep}, roi);
}

Status ConvertRgb32ToUyvy(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    // A single column is accepted here: it skips the blocks and pairs and is written as one U and
    // one luma byte.
    return EncodePacked<Rgb32Form, Uyvy, UyvyTarget>({src, srcStep}, {dst, dstStep}, roi);
}

Status ConvertRgb24ToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                          ImageSize roi) {
    return EncodeI420<Rgb24Form>({src, srcStep}, dst, dstStep, roi);
}

Status ConvertRgb32ToI420(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                          ImageSize roi) {
    // The fourth byte of each source pixel has no influence on the result: the block sums weigh it
    // with 0 or leave it out, and the single pixels carry only three channels.
    return EncodeI420<Rgb32Form>({src, srcStep}, dst, dstStep, roi);
}

}  // namespace tintora::TINTORA_LEVEL
