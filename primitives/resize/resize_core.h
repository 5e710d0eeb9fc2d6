#pragma once

#include "primitives/resize/geometry.h"
#include "primitives/resize/implementations.h"

namespace tintora {

/// How a request is mapped onto its source.
struct ResizeMapping {
    int interpolation;
    ResizeSizeMode sizeMode = ResizeSizeMode::SizeRatio;

    /// Added to every source coordinate. Whoever shifts an axis answers for its coordinates, and the
    /// windows around them, staying inside the image.
    double xShift = 0;
    double yShift = 0;
};

/// Resizes a region by nearest neighbour, or by linear, cubic or Lanczos interpolation, with one level's
/// kernels. A step that is not a whole number of samples is rounded down to one.
///
/// After the statuses of CheckResizeRequest come StatusBadInterpolation for any other code and for Kind16s
/// with cubic or Lanczos, StatusBadFactor for a NaN, StatusEmptyDestination and StatusOutOfMemory.
Status ResizeCore(const ResizeRequest& request, const ResizeMapping& mapping, const ResizeLevel& level);

}  // namespace tintora
