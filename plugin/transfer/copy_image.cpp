/*
 * Copies a rectangle between two images of one format, plane by plane and without scratch memory.
 * CopyImage finds the region and settles the row order, walking the source backwards if need be;
 * CopyRegion then chooses planes and sample sizes and stops at the first plane that fails.
 */
#include "plugin/transfer/copy_image.h"

namespace tintora::plugin {
namespace {

Status CopyPlane(const TransferRegion& region, int plane, int bitsPerSample, ImageSize size) {
    const uint8_t* const src = region.src.planes[plane];
    uint8_t* const dst = region.dst.planes[plane];
    const int srcStep = region.src.steps[plane];
    const int dstStep = region.dst.steps[plane];
    switch (bitsPerSample) {
        case 32: return Copy8uC4(src, srcStep, dst, dstStep, size);
        case 24: return Copy8uC3(src, srcStep, dst, dstStep, size);
        case 16:
            return Copy16uC1(reinterpret_cast<const uint16_t*>(src), srcStep,
                             reinterpret_cast<uint16_t*>(dst), dstStep, size);
        default: return Copy8uC1(src, srcStep, dst, dstStep, size);
    }
}

}  // namespace

Status CopyRegion(const TransferRegion& region) {
    const uint32_t fcc = region.src.fcc;
    if (!IsPlanarFourcc(fcc)) return CopyPlane(region, 0, FourccBitsPerPixel(fcc), region.size);

    // Halves round down: a region of 5 by 5 copies 2 by 2 chroma samples.
    const ImageSize chroma = {region.size.width / 2, region.size.height / 2};
    if (const Status status = CopyPlane(region, 0, 8, region.size)) return status;
    if (const Status status = CopyPlane(region, 1, 8, chroma)) return status;
    return CopyPlane(region, 2, 8, chroma);
}

HRESULT CopyImage(const uint8_t* src, uint8_t* dst, const ImageDesc* srcDesc, const ImageDesc* dstDesc,
                  const RECT* srcRect, const RECT* dstRect) {
    if (src == nullptr || dst == nullptr || srcDesc == nullptr || dstDesc == nullptr) return E_INVALIDARG;
    if (srcDesc->fcc != dstDesc->fcc) return E_NOTIMPL;

    // A region's source is writable for the sake of ConvertImage. Here it is only read.
    TransferRegion region;
    const HRESULT found =
        FindTransferRegion(const_cast<uint8_t*>(src), dst, srcDesc, dstDesc, srcRect, dstRect, region);
    if (found != S_OK) return found;

    if (region.src.bottomUp != region.dst.bottomUp) {
        // Starts at the source's last row and steps back: 4 rows with a step of 100 are read at
        // offsets 300, 200, 100 and 0. The pointer must move before the step changes sign.
        region.src.planes[0] += int64_t{region.size.height - 1} * region.src.steps[0];
        region.src.steps[0] = -region.src.steps[0];
    }
    return CopyRegion(region) == StatusOk ? S_OK : E_ACCESSDENIED;
}

}  // namespace tintora::plugin
