/*
 * Derives row steps, image sizes and plane positions from a format, a width, a height and a pitch.
 * StoredWidth picks the pitch or the width, and the row functions turn it into bytes by the
 * format's own rule: ten-bit blocks, one byte per luma sample, or packed bits padded to 4 bytes.
 * GetFourccLayout is the gate for GetPlaneLayout, on which GetPlaneStartOffsets builds for all but
 * the ten-bit formats.
 */
#include "plugin/image/image_desc.h"

#include <algorithm>

#include "plugin/support/saturate.h"

namespace tintora::plugin {
namespace {

/// The rows of the ten-bit formats come in whole blocks.
struct RowBlock {
    int pixels;
    int bytes;
};

RowBlock TenBitBlock(uint32_t fcc) {
    return fcc == eQFCC_v210 ? RowBlock{48, 128} : RowBlock{64, 256};
}

/// Read as unsigned, so that a negative number is too large for every later check.
int64_t StoredWidth(const ImageDesc& desc) {
    // A width of -1 becomes 4294967295. It is widened only after the cast, so the sign is gone for
    // good.
    return static_cast<uint32_t>(desc.pitch != 0 ? desc.pitch : desc.width);
}

/// From one row to the next when each holds all of its pixels' bits: padded to a multiple of 4.
int64_t PackedRowStep(const ImageDesc& desc) {
    // Five RGB24 pixels take 15 bytes, so the step is 16.
    return (PixelBytes(desc.fcc, StoredWidth(desc)) + 3) / 4 * 4;
}

/// Whether GetPlaneLayout gives the image three planes.
bool IsSeenAsPlanes(uint32_t fcc, bool asPlanes) {
    return IsPlanarFourcc(fcc) || (asPlanes && !IsRgbFourcc(fcc));
}

}  // namespace

ImageDesc MakeImageDesc(const Q_VID_PROPS& props) {
    return {props.fccType, props.nWidth, props.nHeight,
            PitchPixelsFromRowBytes(props.fccType, props.nRowBytes)};
}

int32_t PitchPixelsFromRowBytes(uint32_t fcc, int32_t rowBytes) {
    // Divides first, so that an incomplete block counts for nothing: 5120 bytes of v210 are 40
    // blocks, or 1920 pixels.
    if (IsTenBitFourcc(fcc)) return rowBytes / TenBitBlock(fcc).bytes * TenBitBlock(fcc).pixels;
    if (IsPlanarFourcc(fcc)) return rowBytes;
    const int bits = FourccBitsPerPixel(fcc);
    // Widened before the multiplication, as eight times a large row length would overflow 32 bits.
    // The division drops padding: 16 bytes of RGB24 give 5 pixels.
    return bits == 0 ? 0 : static_cast<int32_t>(int64_t{rowBytes} * 8 / bits);
}

int64_t PixelBytes(uint32_t fcc, int64_t pixels) {
    return pixels * FourccBitsPerPixel(fcc) / 8;
}

int64_t PitchBytes(const ImageDesc* desc) {
    if (desc == nullptr || desc->pitch == 0) return 0;
    return IsPlanarFourcc(desc->fcc) ? desc->pitch : PackedRowStep(*desc);
}

int64_t ImageRowBytes(const ImageDesc* desc) {
    if (desc == nullptr) return 0;
    if (IsTenBitFourcc(desc->fcc)) {
        const RowBlock block = TenBitBlock(desc->fcc);
        // Rounds up to whole blocks: 1280 pixels of v210 need 27 blocks of 48, or 3456 bytes.
        return (StoredWidth(*desc) + block.pixels - 1) / block.pixels * block.bytes;
    }
    return IsPlanarFourcc(desc->fcc) ? StoredWidth(*desc) : PackedRowStep(*desc);
}

uint64_t ImageBufferSize(const ImageDesc* desc) {
    if (desc == nullptr) return 0;
    const uint64_t firstPlane = SaturatingProduct(ImageRowBytes(desc), desc->Rows());
    // Scales the luma plane by the average bits per pixel, so chroma is included: 640 x 480 in
    // I420 gives 307200 * 12 / 8 = 460800 bytes.
    return IsPlanarFourcc(desc->fcc) ? SaturatingProduct(firstPlane, FourccBitsPerPixel(desc->fcc)) / 8
                                     : firstPlane;
}

bool GetFourccLayout(const ImageDesc* desc, bool* isYuv, bool* isPlanar, int32_t* bitsPerPixel) {
    if (desc == nullptr || !HasKnownLayout(desc->fcc)) return false;
    // Both sides are unsigned, so a negative width fails against any positive pitch.
    if (StoredWidth(*desc) < static_cast<uint32_t>(desc->width)) return false;
    const bool yuv = !IsRgbFourcc(desc->fcc);
    if (yuv && (desc->width % 2 != 0 || desc->pitch % 2 != 0)) return false;

    if (isYuv != nullptr) *isYuv = yuv;
    if (isPlanar != nullptr) *isPlanar = IsPlanarFourcc(desc->fcc);
    if (bitsPerPixel != nullptr) *bitsPerPixel = FourccBitsPerPixel(desc->fcc);
    return true;
}

bool GetPlaneLayout(const ImageDesc* desc, int64_t offsets[3], int32_t pitches[3], bool* bottomUp,
                    bool asPlanes) {
    if (!GetFourccLayout(desc, nullptr, nullptr, nullptr)) return false;
    const bool planes = IsSeenAsPlanes(desc->fcc, asPlanes);
    const int64_t step = planes ? StoredWidth(*desc) : PackedRowStep(*desc);
    if (step > INT32_MAX) return false;

    offsets[0] = 0;
    pitches[0] = static_cast<int32_t>(step);
    if (bottomUp != nullptr && IsRgbFourcc(desc->fcc) && desc->height > 0) *bottomUp = true;
    if (!planes) return true;

    const int64_t lumaBytes = step * desc->Rows();
    offsets[1] = lumaBytes;
    // The second chroma plane follows the first, which has a quarter of the luma bytes in 4:2:0
    // and half in 4:2:2. For 307200 luma bytes, it starts at 384000 or 460800.
    offsets[2] = lumaBytes + lumaBytes / (IsPlanarFourcc(desc->fcc) ? 4 : 2);
    // These two store V ahead of U, and the swap keeps index 1 for U whatever the stored order.
    if (desc->fcc == eQFCC_YV12 || desc->fcc == eQFCC_YVYU) std::swap(offsets[1], offsets[2]);
    pitches[1] = pitches[2] = pitches[0] / 2;
    return true;
}

bool GetPlaneStartOffsets(const ImageDesc* desc, int32_t x, int32_t y, int64_t offsets[3], bool asPlanes) {
    // Handled first because GetPlaneLayout refuses the ten-bit formats. For v210, x is rounded
    // down to its group of six, which cannot be split by bytes: pixel 13 gives 32, the start of
    // the third group.
    if (desc != nullptr && IsTenBitFourcc(desc->fcc)) {
        if (PitchBytes(desc) > INT32_MAX) return false;
        // v210 packs six pixels into 16 bytes.
        offsets[0] = y * PitchBytes(desc) + (desc->fcc == eQFCC_v210 ? int64_t{x} / 6 * 16 : int64_t{x} * 4);
        offsets[1] = offsets[2] = 0;
        return true;
    }

    int64_t planeOffsets[3];
    int32_t pitches[3] = {};
    if (!GetPlaneLayout(desc, planeOffsets, pitches, nullptr, asPlanes)) return false;
    if (IsSeenAsPlanes(desc->fcc, asPlanes)) {
        // In 4:2:0 two rows share one of chroma, so rows 4 and 5 both use chroma row 2; 4:2:2 has
        // one for each.
        const int64_t chromaRow = IsPlanarFourcc(desc->fcc) ? y >> 1 : y;
        offsets[0] = int64_t{y} * pitches[0] + x;
        // Offsets count from the start of each plane, not of the image, so a caller adds the
        // plane's own start. With a pitch of 640, x = 10 and y = 5 in I420 give 3210 for luma and
        // 2 * 320 + 5 = 645 for chroma.
        offsets[1] = offsets[2] = chromaRow * pitches[1] + (x >> 1);
    } else {
        offsets[0] = int64_t{y} * pitches[0] + PixelBytes(desc->fcc, x);
        offsets[1] = offsets[2] = 0;
    }
    return true;
}

}  // namespace tintora::plugin
