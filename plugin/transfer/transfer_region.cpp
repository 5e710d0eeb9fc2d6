/*
 * Turns two images and two optional rectangles into plane pointers, steps and one size for both
 * sides. Clipping treats each axis by itself, in 64-bit spans that count from the top of the
 * picture; only FindCorner translates the result into stored rows. The order of calls matters:
 * FindPlanes supplies the offsets and the row order, ClipConversionRects the rectangles, and
 * FindCorner needs both.
 */
#include "plugin/transfer/transfer_region.h"

#include <algorithm>

namespace tintora::plugin {
namespace {

/// A rectangle along one axis, in an image that is `limit` long there.
struct Span {
    int64_t begin;
    int64_t end;
    int64_t limit;

    // Widens and never narrows: 3 to 7 becomes 2 to 8.
    void MakeEven() {
        begin &= ~int64_t{1};
        end = (end + 1) & ~int64_t{1};
    }
};

/// Cuts the same off both spans until they are equally long and inside their images. False when
/// nothing is left.
bool ClipTogether(Span& a, Span& b, bool even) {
    if (even) {
        a.MakeEven();
        b.MakeEven();
    }
    // The length still counts the skipped part. For -10 to 90 of 100 against 20 to 200 of 50,
    // skipped is 10 and length is min(100, 180, 110, 30) = 30, which leaves 0 to 20 and 30 to 50.
    const int64_t skipped = std::max<int64_t>({0, -a.begin, -b.begin});
    const int64_t length = std::min({a.end - a.begin, b.end - b.begin, a.limit - a.begin, b.limit - b.begin});
    for (Span* span : {&a, &b}) {
        span->end = span->begin + length;
        span->begin += skipped;
        // The begins are even already, as an even amount was skipped. An end that was cut at an
        // odd limit moves out by one, as from 5 to 6.
        if (even) span->MakeEven();
    }
    return length > skipped;
}

Span Columns(const ImageDesc& desc, const RECT* rect) {
    return rect != nullptr ? Span{rect->left, rect->right, desc.width} : Span{0, desc.width, desc.width};
}

Span Rows(const ImageDesc& desc, const RECT* rect) {
    const int64_t rows = std::min<int64_t>(desc.Rows(), INT32_MAX);
    return rect != nullptr ? Span{rect->top, rect->bottom, rows} : Span{0, rows, rows};
}

RECT ToRect(const Span& columns, const Span& rows) {
    // Rounding up to even can carry an end of INT32_MAX to 2^31, which no longer fits.
    const auto narrow = [](int64_t v) {
        return static_cast<LONG>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return {narrow(columns.begin), narrow(rows.begin), narrow(columns.end), narrow(rows.end)};
}

bool IsEmpty(const RECT* rect) {
    return rect != nullptr && (rect->left >= rect->right || rect->top >= rect->bottom);
}

/// An image on its way to becoming a TransferSide.
struct Image {
    uint8_t* bytes;
    const ImageDesc* desc;
    TransferSide& side;
    int64_t planeOffsets[3] = {};
    RECT rect = {};

    bool FindPlanes() {
        return bytes != nullptr && GetPlaneLayout(desc, planeOffsets, side.steps, &side.bottomUp, false);
    }

    bool FindCorner() {
        // In a bottom-up image the rectangle's last row is stored first: of 100 rows, 10 to 30
        // begins at stored row 100 - 30 = 70.
        const auto row = static_cast<int32_t>(side.bottomUp ? desc->Rows() - rect.bottom : rect.top);
        int64_t corner[3];
        if (!GetPlaneStartOffsets(desc, rect.left, row, corner, false)) return false;
        for (int i = 0; i < 3; ++i) side.planes[i] = bytes + planeOffsets[i] + corner[i];
        side.fcc = desc->fcc;
        side.chromaRowsAbove = row / 2;
        // For 5 rows taken from row 0 this is 2, so the fifth row has no chroma of its own.
        side.chromaRowsBelow = desc->Rows() / 2 - row / 2;
        return true;
    }
};

}  // namespace

HRESULT ClipConversionRects(const ImageDesc* srcDesc, const ImageDesc* dstDesc, RECT& srcRect, RECT& dstRect,
                            const RECT* givenSrcRect, const RECT* givenDstRect) {
    if (srcDesc == nullptr || dstDesc == nullptr) return E_INVALIDARG;
    if (IsEmpty(givenSrcRect) || IsEmpty(givenDstRect)) return E_INVALIDARG;

    Span srcColumns = Columns(*srcDesc, givenSrcRect);
    Span dstColumns = Columns(*dstDesc, givenDstRect);
    Span srcRows = Rows(*srcDesc, givenSrcRect);
    Span dstRows = Rows(*dstDesc, givenDstRect);
    const bool pixelsComeInPairs = !IsRgbFourcc(srcDesc->fcc) || !IsRgbFourcc(dstDesc->fcc);
    const bool hasColumns = ClipTogether(srcColumns, dstColumns, pixelsComeInPairs);
    const bool hasRows = ClipTogether(srcRows, dstRows, false);

    srcRect = ToRect(srcColumns, srcRows);
    dstRect = ToRect(dstColumns, dstRows);
    return hasColumns && hasRows ? S_OK : S_FALSE;
}

HRESULT FindTransferRegion(uint8_t* src, uint8_t* dst, const ImageDesc* srcDesc, const ImageDesc* dstDesc,
                           const RECT* srcRect, const RECT* dstRect, TransferRegion& region) {
    Image from{src, srcDesc, region.src};
    Image to{dst, dstDesc, region.dst};
    if (!from.FindPlanes() || !to.FindPlanes()) return E_INVALIDARG;

    const HRESULT clipped = ClipConversionRects(srcDesc, dstDesc, from.rect, to.rect, srcRect, dstRect);
    if (clipped != S_OK) return clipped;

    // Making the rectangles even may have taken one past an RGB image of odd width.
    region.size.width = std::min(
        {from.rect.right - from.rect.left, srcDesc->width - from.rect.left, dstDesc->width - to.rect.left});
    // Rows are not made even, so both rectangles have this same height.
    region.size.height = from.rect.bottom - from.rect.top;
    return from.FindCorner() && to.FindCorner() ? S_OK : E_FAIL;
}

}  // namespace tintora::plugin
