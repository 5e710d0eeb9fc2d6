// An image's description, and the rules that turn it into bytes. Sizes and offsets are 64-bit and
// never wrap. A null descriptor gives false or 0.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "plugin/image/fourcc.h"

namespace tintora::plugin {

struct ImageDesc {
    uint32_t fcc;
    int32_t width;
    int32_t height;  ///< An RGB image of positive height is stored bottom row first; no other is.
    int32_t pitch;   ///< Pixels in a stored row; 0 means the width.

    int64_t Rows() const { return std::abs(int64_t{height}); }
};

ImageDesc MakeImageDesc(const Q_VID_PROPS& props);

/// The whole pixels in a row of that many bytes; 0 for an unknown format.
int32_t PitchPixelsFromRowBytes(uint32_t fcc, int32_t rowBytes);

/// The bytes of that many pixels, without any padding.
int64_t PixelBytes(uint32_t fcc, int64_t pixels);

/// The bytes of a stored row, of luma if the image is planar. PitchBytes goes by the pitch alone;
/// ImageRowBytes falls back on the width, and knows the blocks of the ten-bit formats.
int64_t PitchBytes(const ImageDesc* desc);
int64_t ImageRowBytes(const ImageDesc* desc);

/// The bytes of the whole image.
uint64_t ImageBufferSize(const ImageDesc* desc);

/// False unless copies and conversions can address the image: its format has a known layout, its
/// pitch holds its width, and both are even where pixels share chroma. The outputs are optional.
bool GetFourccLayout(const ImageDesc* desc, bool* isYuv, bool* isPlanar, int32_t* bitsPerPixel);

/// Where each plane starts and its step in bytes, in the order Y, U, V. A packed image fills in
/// index 0 only, unless it is YUV and `asPlanes` asks to see it as planar 4:2:2. `bottomUp` is
/// optional, and only ever set to true. Also false when a step would not fit its 32 bits.
bool GetPlaneLayout(const ImageDesc* desc, int64_t offsets[3], int32_t pitches[3], bool* bottomUp,
                    bool asPlanes);

/// Where pixel x of stored row y lies within each plane.
bool GetPlaneStartOffsets(const ImageDesc* desc, int32_t x, int32_t y, int64_t offsets[3], bool asPlanes);

}  // namespace tintora::plugin
