/*
 * Validates an area-averaging request, fits both axes, then runs the level's kernel once for each
 * plane. The plane count and layout come from the request, so interleaved and planar images share
 * one loop. The kernel gets source pixels per destination pixel, the inverse of the request's
 * factors, and a mode that tells which of the two ratios are fractional.
 */
#include "primitives/resize/super_core.h"

#include <algorithm>
#include <cmath>

namespace tintora {
namespace {

/// Only a ratio just above a whole number passes for it: 3.00000005 is whole, 2.99999995 is not.
bool IsFractional(double ratio) {
    return ratio - std::trunc(ratio) >= ResizeTolerance;
}

ResizeSuperMode ModeOf(double xRatio, double yRatio) {
    if (IsFractional(xRatio)) return IsFractional(yRatio) ? SuperFractionalBoth : SuperFractionalColumns;
    return IsFractional(yRatio) ? SuperFractionalRows : SuperWholeBlocks;
}

/// A narrow destination need not pay for the whole of a wide region.
int UsedSourceWidth(const ResizeAxis& columns, double xRatio) {
    // With 10 destination columns and a ratio of 2.5 the reach is trunc(27.5) + 1 = 28, however
    // wide the source is. The minimum is taken in double, so a huge reach never meets the cast to
    // int.
    const double reach = std::trunc((columns.dstLength + 1.0) * xRatio) + 1;
    return static_cast<int>(std::min<double>(columns.srcLength, reach));
}

}  // namespace

bool OnlyReduces(const ResizeRequest& request) {
    return request.xFactor <= 1 && request.yFactor <= 1;
}

Status ResizeSuperCore(const ResizeRequest& request, const ResizeSuperKernelTable& kernels) {
    if (const Status status = CheckResizeRequest(request)) return status;
    if (request.kind == Kind16s) return StatusBadInterpolation;
    if (!OnlyReduces(request)) return StatusBadFactor;

    ResizeAxis columns = ResizeAxis::Columns(request);
    ResizeAxis rows = ResizeAxis::Rows(request);
    if (!columns.FitToRatio() || !rows.FitToRatio()) return StatusEmptyDestination;

    // The table has no row for Kind16s, so the refusal above has to come before this lookup.
    const ResizeSuperKernelFn kernel = kernels.byFormat[request.kind][request.PlaneLayout()];
    // Factors of 0.4 and 0.5 give ratios of 2.5 and 2, and their product 0.2 is one over the 5
    // source pixels that a result covers.
    const double xRatio = 1 / request.xFactor;
    const double yRatio = 1 / request.yFactor;
    Status firstFailure = StatusOk;
    for (int plane = 0; plane < request.PlaneCount(); ++plane) {
        const Status status = kernel({.src = request.SourceRegion(plane),
                                      .dst = request.Destination(plane),
                                      .usedSrcWidth = UsedSourceWidth(columns, xRatio),
                                      .srcHeight = rows.srcLength,
                                      .dstWidth = columns.dstLength,
                                      .dstHeight = rows.dstLength,
                                      .xRatio = xRatio,
                                      .yRatio = yRatio,
                                      .scale = request.xFactor * request.yFactor,
                                      .mode = ModeOf(xRatio, yRatio)});
        if (firstFailure == StatusOk) firstFailure = status;
    }
    return firstFailure;
}

}  // namespace tintora
