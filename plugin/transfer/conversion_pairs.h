#pragma once

#include <cstdint>

#include "plugin/transfer/transfer_region.h"

namespace tintora::plugin {

/// Converts a region's rows as they lie. A pair of two steps keeps a YUY2 image in `scratch`.
using PairConversion = Status (*)(const TransferRegion& region, uint8_t* scratch);

/// Null where there is no way from the one format to the other.
PairConversion FindPairConversion(uint32_t srcFcc, uint32_t dstFcc);

}  // namespace tintora::plugin
