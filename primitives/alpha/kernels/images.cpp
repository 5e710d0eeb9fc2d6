// The two primitives, and the rows they are made of.
#include "primitives/alpha/implementations.h"
#include "primitives/alpha/kernels/operators.h"
#include "primitives/core/checks.h"
#include "primitives/core/plane.h"

namespace tintora::TINTORA_LEVEL {
namespace {

using namespace composition;

/// The plain level takes a pixel as three samples with a constant alpha, and that alpha.
template <Operator Op>
void ComposePixel(auto form, const uint8_t* pixelA, const uint8_t* pixelB, uint8_t* pixelDst) {
    constexpr ScalarSlice AlphaByte = {3};
    const Operand<ConstantAlpha> a = {pixelA, {AlphaByte.Read(pixelA)}};
    const Operand<ConstantAlpha> b = {pixelB, {AlphaByte.Read(pixelB)}};
    const uint8_t alpha = ComposeAlpha<Op>(AlphaByte, pixelA, pixelB);
    // Sample c is read from both sources before byte c is written, and the alphas are already held
    // by value, so `pixelDst` may be `pixelA` or `pixelB`.
    for (int c = 0; c < 3; ++c) pixelDst[c] = Compose<Op>(ScalarSlice{c}, form, a, b);
    AlphaByte.Write(pixelDst, alpha);
}

template <Operator Op>
void ComposeRow(const uint8_t* rowA, const uint8_t* rowB, uint8_t* rowDst, int64_t width, int premultiplied) {
    WalkRow<PixelBytes>(rowDst, width, premultiplied, [=](auto slice, auto form) {
        if constexpr (IsVectorLevel) {
            slice.Prefetch(rowA);
            slice.Prefetch(rowB);
            // Each row serves as its own alpha. In straight form byte 3 passes through Premultiply
            // unscaled, so one Compose handles colours and alpha together.
            const U8x16 pixels = Compose<Op, PixelAlpha>(slice, form, {rowA, {rowA}}, {rowB, {rowB}});
            // Two alphas of 100 show why Atop takes byte 3 from B: the shares are 100 * 100 / 255
            // = 39 and 100 * 155 / 255 = 60, and their sum is 99, not 100.
            slice.Write(rowDst, Op == Atop ? WithAlphaOf(slice.Read(rowB), pixels) : pixels);
        } else {
            ComposePixel<Op>(form, rowA + slice.offset, rowB + slice.offset, rowDst + slice.offset);
        }
    });
}

}  // namespace

constexpr AlphaCompRow AlphaCompOverRow = ComposeRow<Over>;
constexpr AlphaCompRow AlphaCompInRow = ComposeRow<In>;
constexpr AlphaCompRow AlphaCompOutRow = ComposeRow<Out>;
constexpr AlphaCompRow AlphaCompAtopRow = ComposeRow<Atop>;
constexpr AlphaCompRow AlphaCompXorRow = ComposeRow<Xor>;
constexpr AlphaCompRow AlphaCompPlusRow = ComposeRow<Plus>;

Status AlphaComp8uC4(const uint8_t* pSrcA, int srcAStep, const uint8_t* pSrcB, int srcBStep, uint8_t* pDst,
                     int dstStep, ImageSize roi, int op) {
    if (const Status status = CheckRegion(roi, pSrcA, pSrcB, pDst)) return status;
    // The table below is indexed without a further check, so nothing outside the two runs of
    // operators may pass.
    if (op < AlphaCompOver || op > AlphaCompPlusPremul) return StatusBadAlphaOp;

    // The order must follow the operator constants, which have to start at zero and repeat in the
    // same order for the Premul half. AlphaCompOverPremul + 3 thus picks Atop's row with
    // `premultiplied` set.
    static constexpr decltype(&AlphaCompOverRow) Rows[] = {AlphaCompOverRow, AlphaCompInRow,
                                                           AlphaCompOutRow,  AlphaCompAtopRow,
                                                           AlphaCompXorRow,  AlphaCompPlusRow};
    const bool premultiplied = op >= AlphaCompOverPremul;
    const auto row = Rows[premultiplied ? op - AlphaCompOverPremul : op];
    // The flag is appended last, as ComposeRow expects it. True arrives as 1, the one value that
    // WalkRow takes for the premultiplied form.
    const auto composeRow = [=](auto... rowsAndWidth) { row(rowsAndWidth..., premultiplied); };
    ForEachRow(roi, composeRow, ConstPlane(pSrcA, srcAStep), ConstPlane(pSrcB, srcBStep),
               Plane(pDst, dstStep));
    return StatusOk;
}

// Works on single bytes, so byte 3 is scaled like the colours: with `value` 128 the pixel 200,
// 100, 50, 255 becomes 100, 50, 25, 128.
void AlphaPremulConst8uC4Row(const uint8_t* src, uint8_t* dst, uint8_t value, int64_t nBytes) {
    const Operand<ConstantAlpha> source = {src, {value}};
    WalkRow<SampleBytes>(dst, nBytes,
                         [=](auto slice) { slice.Write(dst, Narrow(Premultiply(slice, source))); });
}

Status AlphaPremulConst8uC4(uint8_t alpha, uint8_t* pSrcDst, int step, ImageSize roi) {
    if (const Status status = CheckRegion(roi, pSrcDst)) return status;
    const auto scaleRow = [alpha](uint8_t* row, ptrdiff_t width) {
        // The region's width is in pixels and the kernel counts bytes. The row is both source and
        // destination, as each slice is read before it is written.
        AlphaPremulConst8uC4Row(row, row, alpha, width * PixelBytes);
    };
    ForEachRow(roi, scaleRow, Plane(pSrcDst, step));
    return StatusOk;
}

}  // namespace tintora::TINTORA_LEVEL
