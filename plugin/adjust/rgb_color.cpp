#include "plugin/adjust/rgb_color.h"

#include "plugin/transfer/convert_image.h"

namespace tintora::plugin {
namespace {

/// Few enough that a band is still in the cache when it is converted back. No row depends on
/// another, so neither the bands nor which way up the frame is stored shows in the result.
constexpr int32_t BandRows = 16;

HRESULT Convert(uint8_t* src, uint8_t* dst, const ImageDesc& from, const ImageDesc& to) {
    return ConvertImage(src, dst, &from, &to, nullptr, nullptr, true, nullptr);
}

}  // namespace

HRESULT AdjustColorThroughYuy2(uint8_t* src, uint8_t* dst, const FrameLayout& layout, const ColorPass& pass,
                               HeapBlob& intermediate) {
    const bool hasByteChannels = HasByteSamples(layout.fcc()) && layout.fcc() != eQFCC_RGB8;
    if (layout.rows() == 0 || !hasByteChannels) return S_FALSE;

    // YUY2 comes in pairs. The conversions stop at the RGB side's last pixel, and so does the pass.
    const ImageDesc yuy2 = {eQFCC_YUY2, layout.width() + layout.width() % 2,
                            std::min(BandRows, layout.rows()), 0};
    if (const HRESULT grown = CBLOBHolderAllocate(intermediate, ImageBufferSize(&yuy2)); FAILED(grown)) {
        return grown;
    }
    uint8_t* const band = CBLOBHolderGetPtr(intermediate);
    const int64_t step = ImageRowBytes(&yuy2);

    const HRESULT result = layout.ForEachBand(BandRows, [&](int64_t offset, const ImageDesc& rgb) {
        if (const HRESULT encoded = Convert(src + offset, band, rgb, yuy2); FAILED(encoded)) return encoded;
        for (int64_t y = 0; y < rgb.Rows(); ++y) pass(band + y * step, 2 * rgb.width);
        return Convert(band, dst + offset, yuy2, rgb);
    });
    // A conversion can only refuse the width, so it is the first band that fails, or none.
    return FAILED(result) ? S_FALSE : S_OK;
}

}  // namespace tintora::plugin
