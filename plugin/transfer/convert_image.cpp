/*
 * Converts a rectangle in three stages: FindTransferRegion reduces the arguments to pointers,
 * steps and a size, FindPairConversion picks the routine for the two formats, and that routine
 * runs over the rows as they are stored. It knows nothing of row order, so where the two orders
 * differ, a bottom-up source is turned before it and a bottom-up destination after it. One scratch
 * block serves both the turned source and the middle image of a two-step pair, half each.
 */
#include "plugin/transfer/convert_image.h"

#include <algorithm>

#include "plugin/support/saturate.h"
#include "plugin/support/virtual_block.h"
#include "plugin/transfer/conversion_pairs.h"

namespace tintora::plugin {
namespace {

Status TurnOverInPlace(const TransferSide& side, ImageSize size) {
    uint8_t* const pixels = side.planes[0];
    const int step = side.steps[0];
    switch (FourccBitsPerPixel(side.fcc)) {
        case 32: return Mirror8uC4InPlace(pixels, step, size, MirrorAxisHorizontal);
        case 24: return Mirror8uC3InPlace(pixels, step, size, MirrorAxisHorizontal);
        default:
            return Mirror16uC1InPlace(reinterpret_cast<uint16_t*>(pixels), step, size, MirrorAxisHorizontal);
    }
}

/// Afterwards the side is the one in `scratch`. Only 24- and 32-bit RGB are sources of any pair.
Status TurnOverInto(uint8_t* scratch, TransferSide& side, ImageSize size) {
    // The copy keeps the source's step, so only the plane pointer has to change.
    const auto mirror = FourccBitsPerPixel(side.fcc) == 32 ? Mirror8uC4 : Mirror8uC3;
    const Status status =
        mirror(side.planes[0], side.steps[0], scratch, side.steps[0], size, MirrorAxisHorizontal);
    side.planes[0] = scratch;
    return status;
}

}  // namespace

uint64_t ConversionScratchSize(const ImageDesc* a, const ImageDesc* b) {
    if (a == nullptr || b == nullptr) return static_cast<uint32_t>(E_INVALIDARG);
    const auto widest = [](const ImageDesc& desc) { return std::max<uint32_t>(desc.width, desc.pitch); };
    const uint64_t pixels = std::max(widest(*a), widest(*b));
    // Each pixel gets 8 bytes, 4 for either half, in rows rounded up to 8 pixels: a width and
    // pitch of 101 with 50 rows give 104 * 8 * 50 = 41600 bytes, or halves of 20800.
    return SaturatingProduct(std::max(a->Rows(), b->Rows()), (pixels + 7) / 8 * 8 * 8);
}

bool ConversionNeedsScratch(bool flipThroughScratch, uint32_t srcFcc, uint32_t dstFcc) {
    const auto isUyvy = [](uint32_t fcc) { return fcc == eQFCC_UYVY || fcc == eQFCC_HDYC; };
    const bool takesTwoSteps =
        (isUyvy(srcFcc) && dstFcc == eQFCC_RGB24) || (srcFcc == eQFCC_RGB24 && isUyvy(dstFcc));
    if (takesTwoSteps || (srcFcc == eQFCC_YV12 && dstFcc == eQFCC_RGB32)) return true;

    const bool toRgb16 = dstFcc == FourccRgb565 || dstFcc == FourccRgb555;
    const bool toTrueColor = dstFcc == eQFCC_RGB24 || dstFcc == eQFCC_RGB32 || dstFcc == eQFCC_ARGB32;
    return flipThroughScratch && (srcFcc == eQFCC_YVYU ? toRgb16 || toTrueColor : isUyvy(srcFcc) && toRgb16);
}

HRESULT ConvertImage(uint8_t* src, uint8_t* dst, const ImageDesc* srcDesc, const ImageDesc* dstDesc,
                     const RECT* srcRect, const RECT* dstRect, bool flipThroughScratch, uint8_t* scratch) {
    TransferRegion region;
    const HRESULT found = FindTransferRegion(src, dst, srcDesc, dstDesc, srcRect, dstRect, region);
    if (found != S_OK) return found;
    // Looked up before any row is turned, since a source turned in place stays so even if the call
    // then fails.
    const PairConversion convert = FindPairConversion(srcDesc->fcc, dstDesc->fcc);
    if (convert == nullptr) return E_NOTIMPL;

    // Two bottom-up images agree with each other, and a single row has no order.
    const bool turns = region.src.bottomUp != region.dst.bottomUp && region.size.height > 1;
    const bool turnsSource = turns && region.src.bottomUp;

    // Lives to the end of the call, because region.src and the pair may both point into it.
    VirtualBlock ownScratch;
    const uint64_t scratchBytes = ConversionScratchSize(srcDesc, dstDesc);
    if (scratch == nullptr && ((turnsSource && flipThroughScratch) ||
                               ConversionNeedsScratch(flipThroughScratch, srcDesc->fcc, dstDesc->fcc))) {
        if (FAILED(VirtualBlockAllocate(ownScratch, scratchBytes))) return E_OUTOFMEMORY;
        scratch = VirtualBlockGetPtr(ownScratch);
    }

    if (turnsSource) {
        const Status turned = flipThroughScratch ? TurnOverInto(scratch, region.src, region.size)
                                                 : TurnOverInPlace(region.src, region.size);
        if (turned != StatusOk) return E_FAIL;
    }

    // The first half of the block is the turned source's, the second is for a pair of two steps.
    Status status = convert(region, scratch != nullptr ? scratch + scratchBytes / 2 : nullptr);
    // The pair has written the rows in the source's order, so they are put right only now, and not
    // after an error or a warning.
    if (status == StatusOk && turns && region.dst.bottomUp) status = TurnOverInPlace(region.dst, region.size);
    // Zero passes as S_OK and a negative status is a failure already. A positive one would read as
    // success, so 1 becomes 0x80070001.
    return status > 0 ? HRESULT_FROM_WIN32(status) : HRESULT{status};
}

}  // namespace tintora::plugin
