#pragma once

#include <cstdint>

#include "plugin/transfer/transfer_region.h"

namespace tintora::plugin {

/// Converts a rectangle of one image into another's format. The rectangles are optional; see
/// ClipConversionRects. The pairs of formats are those of conversion_pairs.cpp.
///
/// A bottom-up source that must be turned over goes through the scratch block if `flipThroughScratch`
/// is set. If not, it is turned where it lies, and stays so. `scratch` is ConversionScratchSize bytes,
/// or null to have a block made for the call if one is needed.
///
/// S_FALSE: nothing to convert. E_NOTIMPL: no such pair; neither image has been touched.
/// E_INVALIDARG: see FindTransferRegion. E_OUTOFMEMORY: no scratch block. A primitive's error is
/// returned as it is, and its warning as a failure of the Win32 facility.
HRESULT ConvertImage(uint8_t* src, uint8_t* dst, const ImageDesc* srcDesc, const ImageDesc* dstDesc,
                     const RECT* srcRect, const RECT* dstRect, bool flipThroughScratch, uint8_t* scratch);

/// Room for two images of 4-byte pixels, each as large as either of these. For a null descriptor it
/// is E_INVALIDARG as a number.
uint64_t ConversionScratchSize(const ImageDesc* a, const ImageDesc* b);

/// Whether a pair is given a scratch block even when its source is not turned over.
bool ConversionNeedsScratch(bool flipThroughScratch, uint32_t srcFcc, uint32_t dstFcc);

}  // namespace tintora::plugin
