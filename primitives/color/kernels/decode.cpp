// YUV to RGB: a walk over packed rows, a walk over planar row pairs, and each conversion's rules.
#include <type_traits>

#include "primitives/color/implementations.h"
#include "primitives/color/kernels/decode_rules.h"
#include "primitives/color/kernels/yuv_layouts.h"

namespace tintora::TINTORA_LEVEL {
namespace {

/// The rules for a row's whole blocks, for the pairs after them, and for an odd last pixel.
template <typename BlockRule, typename PairRule = BlockRule, typename OddRule = PairRule>
struct Rules {
    using Blocks = BlockRule;
    using Pairs = PairRule;
    using OddPixel = OddRule;
};

/// Level 0 decodes every pixel by one rule.
template <typename Plain, typename... VectorRules>
using ByLevel = std::conditional_t<IsVectorLevel, Rules<VectorRules...>, Rules<Plain>>;

// clang-format off
//                            level 0       vector levels: blocks   pairs               odd pixel
using UyvyToRgb32   = ByLevel<UyvyDecoding, SignedLaneDecoding,     UyvyDecoding>;
using Yuy2ToRgb16   = ByLevel<Yuy2Decoding, FlooredLaneDecoding,    Yuy2Decoding,       Yuy2CentredDecoding>;
using Yuy2ToRgb24   = ByLevel<Yuy2Decoding, SignedLaneDecoding,     SignedLaneDecoding, Yuy2Decoding>;
using Yuy2ToRgb32   = ByLevel<Yuy2Decoding, CoarseYuy2LaneDecoding, Yuy2Decoding>;
using I420ToRgb24   = ByLevel<I420Decoding, SignedLaneDecoding,     I420Decoding>;
using AlignedI420ToRgb24 =            Rules<CoarseI420LaneDecoding, I420Decoding>;
using I420ToRgb32   = ByLevel<I420Decoding, RoundedLaneDecoding,    I420Decoding>;
using I420ToRgb16   =   Rules<FlooredLaneDecoding>;
// clang-format on

template <typename Layout, typename R, typename Form>
void DecodePackedRow(const uint8_t* src, uint8_t* dst, ptrdiff_t width, Form form) {
    ptrdiff_t x = 0;
    // A row is split by position into whole blocks, whole pairs and one odd pixel. A width of 11
    // gives a block for pixels 0 to 7, the pair 8 and 9, and pixel 10 alone. At the vector levels
    // each stage may follow another rule, so moving a boundary changes the bytes of the result.
    for (; x + RgbBlockPixels <= width; x += RgbBlockPixels) {
        const auto pixels = Load<U16x8>(src + 2 * x);
        form.Write(dst + x * Form::Bytes, R::Blocks::Block(Layout::Luma(pixels), Layout::Chroma(pixels)));
    }
    for (; x < (width & ~1); ++x) {
        // Both pixels of a pair take the same chroma, while luma moves on by two bytes per pixel.
        // For x = 9 the pair starts at byte 16, but luma is read from bytes 18 and 19, where the
        // pair's second sample lies.
        const uint8_t* pair = src + 2 * (x & ~1);
        form.Write(dst + x * Form::Bytes,
                   R::Pairs::Pixel(src[2 * x + Layout::Y0], pair[Layout::U], pair[Layout::V]));
    }
    if (x < width) {
        // An odd row ends with two bytes, one luma and one U sample. The V of this pair would lie
        // past the row's end and must not be read.
        const uint8_t* half = src + 2 * x;
        const int y = half[Layout::Y0];
        const int u = half[Layout::U];
        // V is borrowed from the pair before, four bytes back. A row of one pixel has no such
        // pair, so U serves as V too, and the rule for pairs decodes it.
        form.Write(dst + x * Form::Bytes,
                   x == 0 ? R::Pairs::Pixel(y, u, u) : R::OddPixel::Pixel(y, u, half[Layout::V - 4]));
    }
}

template <typename Layout, typename R, typename Form>
Status DecodePacked(ConstPlane src, Plane dst, ImageSize roi, int minimumWidth, Form form) {
    // The YUY2 conversions to 24 and 32 bits ask for two columns, so they never get to the
    // one-pixel case of the row walk. UYVY asks for one and does.
    if (const Status status = CheckRegionAtLeast(roi, {minimumWidth, 1}, src.data, dst.data)) return status;
    const auto row = [form](const uint8_t* from, uint8_t* to, ptrdiff_t width) {
        DecodePackedRow<Layout, R>(from, to, width, form);
    };
    ForEachRow(roi, row, src, dst);
    return StatusOk;
}

Status DecodeYuy2ToRgb16(ConstPlane src, Plane dst, ImageSize roi, Yuy2ToRgb16RowKernel* kernel) {
    if (const Status status = CheckRegion(roi, src.data, dst.data)) return status;
    // Rows of 16-bit pixels start on an even distance from each other, so an odd step loses its
    // lowest bit: 641 becomes 640. This has to happen before the steps are compared below.
    dst.step &= ~1;
    // At the vector levels this shows in the result: blocks then run on across the rows' ends.
    const Extent extent(roi);
    // An odd width ends in half a pair, and joining such rows would shift the pairs of the next
    // one. With a width of 12, two separate rows each decode one block and four pixels by the pair
    // rule; joined, their 24 pixels are three blocks.
    const bool gapFree = extent.width % 2 == 0 && src.step == 2 * extent.width && dst.step == src.step;
    const auto row = [kernel](const uint8_t* from, uint8_t* to, ptrdiff_t width) {
        kernel(from, to, width, true);
    };
    ForEachRow(extent.FusedIf(gapFree), row, src, dst);
    return StatusOk;
}

/// Decodes two rows that share a chroma row. Once the rule is inlined they share its chroma terms too.
template <typename R, typename Form>
void DecodeRowPair(const uint8_t* luma0, const uint8_t* luma1, const uint8_t* u, const uint8_t* v,
                   uint8_t* dst0, uint8_t* dst1, ptrdiff_t width, Form form) {
    ptrdiff_t x = 0;
    for (; x + RgbBlockPixels <= width; x += RgbBlockPixels) {
        // Four U and four V bytes become the words U V U V ... that the block rules expect, enough
        // for eight columns of both rows.
        const U16x8 chroma =
            WidenLow(InterleaveLow(LoadLow<U8x16, 4>(u + x / 2), LoadLow<U8x16, 4>(v + x / 2)));
        form.Write(dst0 + x * Form::Bytes, R::Blocks::Block(WidenLow(LoadLow<U8x16, 8>(luma0 + x)), chroma));
        form.Write(dst1 + x * Form::Bytes, R::Blocks::Block(WidenLow(LoadLow<U8x16, 8>(luma1 + x)), chroma));
    }
    // Here `x / 2` also covers an odd width: with 5 columns the last one reads chroma sample 2.
    // Odd widths come only from the 16-bit conversions, whose blocks and single pixels share one
    // rule.
    for (; x < width; ++x) {
        form.Write(dst0 + x * Form::Bytes, R::Pairs::Pixel(luma0[x], u[x / 2], v[x / 2]));
        form.Write(dst1 + x * Form::Bytes, R::Pairs::Pixel(luma1[x], u[x / 2], v[x / 2]));
    }
}

template <typename R, typename Form>
void DecodeI420(YuvPlanes<const uint8_t> src, Plane dst, Extent extent, Form form) {
    for (ptrdiff_t y = 0; y < extent.height; y += 2) {
        const ptrdiff_t next = Min(y + 1, extent.height - 1);  // An odd last row pairs with itself.
        // With a height of 5 the last round has y = 4 and `next` = 4, so both halves of the pair
        // write the same bytes to the same row. Without the limit on `next` it would read and
        // write a sixth row.
        DecodeRowPair<R>(src.y.Row(y), src.y.Row(next), src.u.Row(y / 2), src.v.Row(y / 2), dst.Row(y),
                         dst.Row(next), extent.width, form);
    }
}

/// Unlike all others, these decoders look at the size before they look into the arrays.
Status CheckI420(const uint8_t* const src[3], const int srcStep[3], const uint8_t* dst, ImageSize roi) {
    if (const Status status = CheckRegion(roi, src, dst)) return status;
    // The entries of `src` are read only after the array pointer itself and the size have passed
    // the check above.
    return AnyPlaneNull(src, srcStep) ? StatusNullPointer : StatusOk;
}

}  // namespace

void ConvertYuy2ToRgb555Row(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels, bool redHigh) {
    DecodePackedRow<Yuy2, Yuy2ToRgb16>(src, dst, pixels, Rgb555Form{redHigh});
}

void ConvertYuy2ToRgb565Row(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels, bool redHigh) {
    DecodePackedRow<Yuy2, Yuy2ToRgb16>(src, dst, pixels, Rgb565Form{redHigh});
}

Status ConvertYuy2ToRgb555(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return DecodeYuy2ToRgb16({src, srcStep}, {dst, dstStep}, roi, ConvertYuy2ToRgb555Row);
}

Status ConvertYuy2ToRgb565(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return DecodeYuy2ToRgb16({src, srcStep}, {dst, dstStep}, roi, ConvertYuy2ToRgb565Row);
}

Status ConvertYuy2ToRgb24(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return DecodePacked<Yuy2, Yuy2ToRgb24>({src, srcStep}, {dst, dstStep}, roi, 2, Rgb24Form{});
}

Status ConvertYuy2ToRgb32(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                          int alpha) {
    // Only the low eight bits of `alpha` are kept, so 256 becomes 0 and -1 becomes 255.
    const Rgb32Form form{static_cast<uint8_t>(alpha)};
    return DecodePacked<Yuy2, Yuy2ToRgb32>({src, srcStep}, {dst, dstStep}, roi, 2, form);
}

Status ConvertUyvyToRgb32(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi,
                          int alpha) {
    const Rgb32Form form{static_cast<uint8_t>(alpha)};
    return DecodePacked<Uyvy, UyvyToRgb32>({src, srcStep}, {dst, dstStep}, roi, 1, form);
}

void ConvertI420ToRgb555Image(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                              int dstPixelStep, ImageSize roi, bool redHigh) {
    // The step arrives in 16-bit words, and the planes count in bytes. Odd sizes are decoded in
    // full here, as `roi` is not cut down to whole quads.
    DecodeI420<I420ToRgb16>({src, srcStep}, {dst, dstPixelStep * Rgb555Form::Bytes}, roi,
                            Rgb555Form{redHigh});
}

void ConvertI420ToRgb565Image(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                              int dstPixelStep, ImageSize roi, bool redHigh) {
    DecodeI420<I420ToRgb16>({src, srcStep}, {dst, dstPixelStep * Rgb565Form::Bytes}, roi,
                            Rgb565Form{redHigh});
}

Status ConvertI420ToRgb555(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                           ImageSize roi) {
    if (const Status status = CheckI420(src, srcStep, dst, roi)) return status;
    // Turning the byte step into words drops an odd step's last bit, and the kernel multiplies it
    // back: 641 becomes 320 words and then 640 bytes.
    ConvertI420ToRgb555Image(src, srcStep, dst, dstStep >> 1, roi, true);
    return StatusOk;
}

Status ConvertI420ToRgb565(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                           ImageSize roi) {
    if (const Status status = CheckI420(src, srcStep, dst, roi)) return status;
    ConvertI420ToRgb565Image(src, srcStep, dst, dstStep >> 1, roi, true);
    return StatusOk;
}

Status ConvertI420ToRgb24(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                          ImageSize roi) {
    if (const Status status = CheckI420(src, srcStep, dst, roi)) return status;
    const YuvPlanes planes(src, srcStep);
    const Plane rgb(dst, dstStep);
    // The one conversion whose bytes depend on where its images lie.
    if (HasSsse3 && RowsAreAligned(planes.y, planes.u, planes.v, rgb)) {
        // These blocks use coarser factors and no rounding term. White (235, 128, 128) gives 28032
        // * 4769 >> 16 = 2039, and 2039 >> 3 = 254. The other branch gives (4078 + 8) >> 4 = 255,
        // as do the columns after the last block in both branches.
        DecodeI420<AlignedI420ToRgb24>(planes, rgb, WholeQuads(roi), Rgb24Form{});
    } else {
        DecodeI420<I420ToRgb24>(planes, rgb, WholeQuads(roi), Rgb24Form{});
    }
    // The status is taken from the full `roi`, after the whole quads have been converted, so it
    // can tell the caller about a size that did not fit.
    return WholeQuadsStatus(roi);
}

Status ConvertI420ToRgb32(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                          ImageSize roi, int alpha) {
    if (const Status status = CheckI420(src, srcStep, dst, roi)) return status;
    const Rgb32Form form{static_cast<uint8_t>(alpha)};
    // An even width and height mean that no row pairs with itself here and no chroma sample serves
    // half a quad.
    DecodeI420<I420ToRgb32>({src, srcStep}, {dst, dstStep}, WholeQuads(roi), form);
    return WholeQuadsStatus(roi);
}

}  // namespace tintora::TINTORA_LEVEL
