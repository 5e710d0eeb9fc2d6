#pragma once

#include <cstdint>

#include "plugin/transfer/transfer_region.h"

namespace tintora::plugin {

/// Copies a rectangle of one image into another of the same format, turning it over if just one of
/// them is stored bottom-up. The rectangles are optional; see ClipConversionRects.
/// S_FALSE: nothing to copy. E_NOTIMPL: the formats differ. E_INVALIDARG: see FindTransferRegion.
/// E_ACCESSDENIED: a primitive refused.
HRESULT CopyImage(const uint8_t* src, uint8_t* dst, const ImageDesc* srcDesc, const ImageDesc* dstDesc,
                  const RECT* srcRect, const RECT* dstRect);

/// Copies the rows of a region, as they lie, between images that store a pixel the same way.
Status CopyRegion(const TransferRegion& region);

}  // namespace tintora::plugin
