// What both resize cores do before they touch a pixel: check the request, clip the region, size the
// destination and find the planes.
#pragma once

#include <array>

#include "primitives/core/plane.h"
#include "primitives/core/types.h"
#include "primitives/resize/formats.h"

namespace tintora {

/// Added before a size or a position is rounded down, so that a value which falls short of a whole
/// number only by rounding error still reaches it.
inline constexpr double ResizeTolerance = 1e-7;

/// What the factors of a request mean.
enum class ResizeSizeMode {
    SourceStep,  ///< Source pixels from one destination pixel to the next.
    SizeRatio,   ///< Destination size over source size.
};

/// One resize, as a core receives it. Steps are in bytes and serve all planes.
struct ResizeRequest {
    std::array<const void*, 4> src;  ///< The first pixel of each plane. Interleaved images have one.
    ImageSize srcSize;
    int srcStep;
    ImageRect srcRoi;
    std::array<void*, 4> dst;
    int dstStep;
    ImageSize dstSize;  ///< An upper limit.
    double xFactor;
    double yFactor;
    ResizeLayoutType layout;
    ResizeDataKind kind = Kind8u;
    bool planar = false;  ///< Four planes for C4, three for any other layout.

    int PlaneCount() const { return !planar ? 1 : layout == C4 ? 4 : 3; }

    /// The layout that a kernel sees.
    ResizeLayoutType PlaneLayout() const { return planar ? C1 : layout; }

    /// A source plane from the region's first pixel on, and a destination plane.
    ConstPlane SourceRegion(int plane) const;
    Plane Destination(int plane) const { return {dst[plane], dstStep}; }
};

/// The tests that both cores begin with: pointers, source, origin, destination, factors. A NaN factor
/// passes, because a bad interpolation code is reported ahead of it.
Status CheckResizeRequest(const ResizeRequest& request);

/// The columns, or the rows, of a request that has passed its checks. All lengths are in pixels.
struct ResizeAxis {
    int imageLength;
    int origin;     ///< Where the region starts in the image.
    int srcLength;  ///< The region, clipped to the image.
    int dstLength;  ///< The caller's limit, until one of the two functions below has lowered it.
    double factor;  ///< Neither function takes a NaN.

    static ResizeAxis Columns(const ResizeRequest& request);
    static ResizeAxis Rows(const ResizeRequest& request);

    /// Sizes the destination for ResizeSizeMode::SizeRatio. False if less than half a pixel is left.
    [[nodiscard]] bool FitToRatio();

    /// Sizes the destination for ResizeSizeMode::SourceStep, to one pixel at least. Nearest neighbour
    /// counts the whole steps in the region; the others count the points from its first pixel to its last.
    void FitToStep(bool nearest);
};

}  // namespace tintora
