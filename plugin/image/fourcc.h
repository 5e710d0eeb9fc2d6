// The pixel formats that the plug-in knows. Any other code has 0 bits and belongs to no class.
#pragma once

#include <cstdint>

#include "plugin/api/interfaces.h"

namespace tintora::plugin {

/// Formats for which the host's eQFCC has no name.
inline constexpr uint32_t FourccRgb565 = 0xE436EB7B;
inline constexpr uint32_t FourccRgb555 = 0xE436EB7C;
inline constexpr uint32_t FourccY422 = 0x32323459;
inline constexpr uint32_t FourccY444 = 0x34343459;
inline constexpr uint32_t FourccIyu2 = 0x32555949;
inline constexpr uint32_t FourccYvu9 = 0x39555659;

int FourccBitsPerPixel(uint32_t fcc);
bool IsPlanarFourcc(uint32_t fcc);
bool IsRgbFourcc(uint32_t fcc);
bool IsTenBitFourcc(uint32_t fcc);

/// YUY2 and its reorderings: two pixels in four bytes, whose places tell luma from chroma.
bool IsPacked422Fourcc(uint32_t fcc);

/// Whether every sample is a byte of its own, so that arithmetic on bytes means something.
bool HasByteSamples(uint32_t fcc);

/// Whether we know where each pixel lies, as copies and conversions must.
bool HasKnownLayout(uint32_t fcc);

}  // namespace tintora::plugin
