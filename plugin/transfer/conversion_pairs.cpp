#include "plugin/transfer/conversion_pairs.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "plugin/transfer/copy_image.h"

namespace tintora::plugin {
namespace {

constexpr int Opaque = 255;

/// Calls a primitive in whichever form it has: packed or planar on either side, with or without alpha.
template <typename Src, typename SrcStep, typename Dst, typename DstStep, typename... Alpha>
Status Call(Status (*primitive)(Src, SrcStep, Dst, DstStep, ImageSize, Alpha...),
            const TransferRegion& region) {
    const auto& [src, dst, size] = region;
    if constexpr (std::is_pointer_v<SrcStep>) {
        return primitive(src.planes, src.steps, dst.planes[0], dst.steps[0], size, Alpha{Opaque}...);
    } else if constexpr (std::is_pointer_v<DstStep>) {
        return primitive(src.planes[0], src.steps[0], dst.planes, dst.steps, size);
    } else {
        return primitive(src.planes[0], src.steps[0], dst.planes[0], dst.steps[0], size, Alpha{Opaque}...);
    }
}

template <auto Primitive>
Status Direct(const TransferRegion& region, uint8_t* /*scratch*/) {
    return Call(Primitive, region);
}

Status Copy(const TransferRegion& region, uint8_t* /*scratch*/) {
    return CopyRegion(region);
}

/// The fourth byte of RGB32 means nothing, so as alpha it is made opaque.
Status CopyRgb32(const TransferRegion& region, uint8_t* /*scratch*/) {
    const auto& [src, dst, size] = region;
    const Status status = CopyRegion(region);
    if (status != StatusOk || src.fcc != eQFCC_RGB32 || dst.fcc != eQFCC_ARGB32) return status;
    return SetChannel8uC4(Opaque, dst.planes[0] + 3, dst.steps[0], size);
}

/// For a primitive that takes its planes as Y, V, U.
template <auto Primitive>
Status ChromaExchanged(const TransferRegion& region, uint8_t* /*scratch*/) {
    TransferRegion exchanged = region;
    std::swap(exchanged.src.planes[1], exchanged.src.planes[2]);
    return Call(Primitive, exchanged);
}

/// For a primitive that decodes an odd last row. An image of odd height has no chroma for that row,
/// so it borrows the chroma above it.
template <auto Primitive>
Status WithinChroma(const TransferRegion& region, uint8_t* /*scratch*/) {
    const int32_t lastRow = region.size.height - 1;
    if (lastRow / 2 < region.src.chromaRowsBelow) return Call(Primitive, region);

    TransferRegion part = region;
    part.size.height = lastRow;
    if (lastRow > 0) {
        if (const Status status = Call(Primitive, part)) return status;
    } else if (region.src.chromaRowsAbove == 0) {
        return StatusOddSizeSkipped;  // An image of one row has no chroma at all.
    }
    part.size.height = 1;
    part.dst.planes[0] += int64_t{lastRow} * part.dst.steps[0];
    part.src.planes[0] += int64_t{lastRow} * part.src.steps[0];
    for (const int chroma : {1, 2}) {
        part.src.planes[chroma] += int64_t{lastRow / 2 - 1} * part.src.steps[chroma];
    }
    return Call(Primitive, part);
}

/// Between YUY2 and UYVY, for a primitive that stops at the last whole pair. An RGB image of odd width
/// has one pixel more, whose two bytes change places like all the others.
template <auto Primitive>
Status SwapEveryPixel(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize size) {
    const Status status = Primitive(src, srcStep, dst, dstStep, size);
    if (status != StatusOk || size.width % 2 == 0) return status;

    const int64_t last = 2 * int64_t{size.width - 1};
    for (int64_t y = 0; y < size.height; ++y) {
        std::reverse_copy(src + y * srcStep + last, src + y * srcStep + last + 2, dst + y * dstStep + last);
    }
    return StatusOk;
}

/// Between RGB24 and UYVY. The image in the middle takes its step from the UYVY side.
template <auto ToYuy2, auto FromYuy2>
Status ThroughYuy2(const TransferRegion& region, uint8_t* scratch) {
    const auto& [src, dst, size] = region;
    const TransferSide middle = {.planes = {scratch},
                                 .steps = {IsRgbFourcc(src.fcc) ? dst.steps[0] : src.steps[0]}};
    if (const Status status = Call(ToYuy2, {src, middle, size})) return status;
    return Call(FromYuy2, {middle, dst, size});
}

/// Formats that convert alike. The order of the chroma planes is settled before a pair runs.
enum class Family { I420, Yuy2, Yvyu, Uyvy, Rgb32, Rgb24, Rgb565, Rgb555, None };
using enum Family;

Family FamilyOf(uint32_t fcc) {
    switch (fcc) {
        case eQFCC_I420:
        case eQFCC_YV12: return I420;
        case eQFCC_YUY2: return Yuy2;
        case eQFCC_YVYU: return Yvyu;
        case eQFCC_UYVY:
        case eQFCC_HDYC: return Uyvy;
        case eQFCC_ARGB32:
        case eQFCC_RGB32: return Rgb32;
        case eQFCC_RGB24: return Rgb24;
        case FourccRgb565: return Rgb565;
        case FourccRgb555: return Rgb555;
        default: return None;
    }
}

struct Pair {
    Family from;
    Family to;
    PairConversion convert;
};

// clang-format off
constexpr Pair Pairs[] = {
    {I420,  I420,   Copy},
    {I420,  Yuy2,   ChromaExchanged<ConvertYv12ToYuy2>},
    {I420,  Yvyu,   Direct<ConvertYv12ToYuy2>},  // With U and V mistaken for each other, YUY2 is YVYU.
    {I420,  Uyvy,   ChromaExchanged<ConvertYv12ToUyvy>},
    {I420,  Rgb32,  Direct<ConvertI420ToRgb32>},
    {I420,  Rgb24,  Direct<ConvertI420ToRgb24>},
    {I420,  Rgb565, WithinChroma<ConvertI420ToRgb565>},
    {I420,  Rgb555, WithinChroma<ConvertI420ToRgb555>},

    {Yuy2,  I420,   Direct<ConvertYuy2ToI420>},
    {Yuy2,  Yuy2,   Copy},
    {Yuy2,  Yvyu,   Direct<ConvertYuy2ToYvyu>},
    {Yuy2,  Uyvy,   Direct<ConvertYuy2ToUyvy>},
    {Yuy2,  Rgb32,  Direct<ConvertYuy2ToRgb32>},
    {Yuy2,  Rgb24,  Direct<ConvertYuy2ToRgb24>},
    {Yuy2,  Rgb565, Direct<ConvertYuy2ToRgb565>},
    {Yuy2,  Rgb555, Direct<ConvertYuy2ToRgb555>},

    {Uyvy,  I420,   Direct<ConvertUyvyToI420>},
    {Uyvy,  Yuy2,   Direct<ConvertUyvyToYuy2>},
    {Uyvy,  Uyvy,   Copy},
    {Uyvy,  Rgb32,  Direct<ConvertUyvyToRgb32>},
    {Uyvy,  Rgb24,  ThroughYuy2<SwapEveryPixel<ConvertUyvyToYuy2>, ConvertYuy2ToRgb24>},

    {Yvyu,  I420,   Direct<ConvertYvyuToI420>},
    {Yvyu,  Yvyu,   Copy},

    {Rgb32, I420,   Direct<ConvertRgb32ToI420>},
    {Rgb32, Yuy2,   Direct<ConvertRgb32ToYuy2>},
    {Rgb32, Uyvy,   Direct<ConvertRgb32ToUyvy>},
    {Rgb32, Rgb32,  CopyRgb32},
    {Rgb32, Rgb24,  Direct<Copy8uC4ToC3>},

    {Rgb24, I420,   Direct<ConvertRgb24ToI420>},
    {Rgb24, Yuy2,   Direct<ConvertRgb24ToYuy2>},
    {Rgb24, Uyvy,   ThroughYuy2<ConvertRgb24ToYuy2, SwapEveryPixel<ConvertYuy2ToUyvy>>},
    {Rgb24, Rgb32,  Direct<Copy8uC3ToC4>},
    {Rgb24, Rgb24,  Copy},
};
// clang-format on

}  // namespace

PairConversion FindPairConversion(uint32_t srcFcc, uint32_t dstFcc) {
    for (const Pair& pair : Pairs) {
        if (pair.from == FamilyOf(srcFcc) && pair.to == FamilyOf(dstFcc)) return pair.convert;
    }
    return nullptr;
}

}  // namespace tintora::plugin
