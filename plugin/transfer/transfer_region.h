// What copying and converting share: from two images and two rectangles to pointers and a size.
//
// Rectangles count from the top of the picture, however it is stored; right and bottom lie outside.
#pragma once

#include <cstdint>

#include "plugin/image/image_desc.h"
#include "primitives/primitives.h"

namespace tintora::plugin {

/// Cuts two rectangles to one size that lies inside both images; a null one is the whole image.
/// Unless both are RGB, left and right are made even, which can reach one pixel past an odd width.
/// S_FALSE when nothing is left. E_INVALIDARG for a null image or a given rectangle that is empty.
HRESULT ClipConversionRects(const ImageDesc* srcDesc, const ImageDesc* dstDesc, RECT& srcRect, RECT& dstRect,
                            const RECT* givenSrcRect, const RECT* givenDstRect);

/// One image's share of a region: its first stored row in each plane, in the order Y, U, V.
struct TransferSide {
    uint32_t fcc = 0;
    uint8_t* planes[3] = {};
    int32_t steps[3] = {};
    bool bottomUp = false;
    int64_t chromaRowsAbove = 0;  ///< Of a 4:2:0 image: the chroma rows above the region's first,
    int64_t chromaRowsBelow = 0;  ///< and those from there on.
};

struct TransferRegion {
    TransferSide src;
    TransferSide dst;
    ImageSize size = {};
};

/// S_OK, S_FALSE for an empty region, or E_INVALIDARG for a null pointer, an image whose layout is
/// not known or an empty rectangle.
HRESULT FindTransferRegion(uint8_t* src, uint8_t* dst, const ImageDesc* srcDesc, const ImageDesc* dstDesc,
                           const RECT* srcRect, const RECT* dstRect, TransferRegion& region);

}  // namespace tintora::plugin
