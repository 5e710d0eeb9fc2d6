/*
 * Checks a resize request and works out the lengths of its two axes. The checks come first,
 * because clipping relies on an origin inside the image. Columns and Rows then build the axes with
 * the caller's destination limit, and one of the two Fit functions lowers that limit to what the
 * region can fill.
 */
#include "primitives/resize/geometry.h"

#include <algorithm>

#include "primitives/core/checks.h"

namespace tintora {
namespace {

// Subtracting the origin avoids the overflow that origin + regionLength could run into.
ResizeAxis ClippedAxis(int imageLength, int origin, int regionLength, int dstLength, double factor) {
    return {imageLength, origin, std::min(regionLength, imageLength - origin), dstLength, factor};
}

}  // namespace

ConstPlane ResizeRequest::SourceRegion(int plane) const {
    // A planar request steps by single samples: x = 10 in 16-bit C3 is 60 bytes interleaved, but
    // 20 in a plane.
    const ptrdiff_t pixelBytes = PixelStride(PlaneLayout()) * SampleBytes(kind);
    return {ConstPlane(src[plane], srcStep).Row(srcRoi.y) + srcRoi.x * pixelBytes, srcStep};
}

Status CheckResizeRequest(const ResizeRequest& request) {
    for (int plane = 0; plane < request.PlaneCount(); ++plane) {
        if (AnyNull(request.src[plane], request.dst[plane])) return StatusNullPointer;
    }
    const ImageRect& roi = request.srcRoi;
    if (IsEmpty(request.srcSize) || roi.x < 0 || roi.y < 0 || IsEmpty({roi.width, roi.height})) {
        return StatusBadSize;
    }
    if (roi.x >= request.srcSize.width || roi.y >= request.srcSize.height) return StatusRoiOutsideSource;
    if (IsEmpty(request.dstSize)) return StatusBadSize;
    return request.xFactor <= 0 || request.yFactor <= 0 ? StatusBadFactor : StatusOk;
}

ResizeAxis ResizeAxis::Columns(const ResizeRequest& request) {
    return ClippedAxis(request.srcSize.width, request.srcRoi.x, request.srcRoi.width, request.dstSize.width,
                       request.xFactor);
}

ResizeAxis ResizeAxis::Rows(const ResizeRequest& request) {
    return ClippedAxis(request.srcSize.height, request.srcRoi.y, request.srcRoi.height,
                       request.dstSize.height, request.yFactor);
}

// Both compare in double before they convert: a scaled length can be far beyond an int, or infinite.

bool ResizeAxis::FitToRatio() {
    const double scaled = srcLength * factor + ResizeTolerance;
    if (scaled < dstLength) dstLength = std::max(static_cast<int>(scaled), 1);
    // Scaled lengths of 0.6 and 0.3 both leave one pixel, but only the first returns true.
    return scaled >= 0.5;
}

void ResizeAxis::FitToStep(bool nearest) {
    // A region of 10 with step 3 and a limit of 20 gives 3 pixels for nearest, and otherwise 4, at
    // 0, 3, 6 and 9.
    const int endPoints = nearest ? 0 : 1;
    const double steps = (srcLength - endPoints) / factor + ResizeTolerance;
    if (steps < dstLength - 1) dstLength = std::max(static_cast<int>(steps) + endPoints, 1);
}

}  // namespace tintora
