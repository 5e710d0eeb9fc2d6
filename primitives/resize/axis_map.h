// Where in the source each destination column, or each destination row, lies.
#pragma once

#include <cstddef>

#include "primitives/resize/geometry.h"
#include "primitives/resize/kernel_table.h"

namespace tintora {

/// The functions fill Count() entries of each table. An offset is `stride` times a
/// position, which counts pixels from the region's origin. The linear and the cubic window stay inside
/// the image, so their positions can be as low as -2 and as high as one past the region.
class ResizeAxisMap {
public:
    /// The axis has been sized for `mode`. One that is shifted is not held to its region.
    ResizeAxisMap(const ResizeAxis& axis, ResizeSizeMode mode, bool nearest, double shift, ptrdiff_t stride);

    int Count() const { return axis_.dstLength; }

    /// The pixel at or before each coordinate and, unless `fractions` is null, how far past it that lies.
    void Plain(ptrdiff_t* offsets, float* fractions) const;

    void Linear(ptrdiff_t* offsets, ResizeLinearWeights* weights) const;
    void Linear(ptrdiff_t* offsets, float* fractions) const;
    void Cubic(ptrdiff_t* offsets, float* fractions) const;

private:
    struct Point {
        ptrdiff_t position;
        double fraction;
    };

    template <typename Visit>
    void ForEachPoint(Visit visit) const;
    Point LinearWindow(Point point) const;
    Point CubicWindow(Point point) const;

    ResizeAxis axis_;
    ptrdiff_t stride_;
    bool heldToRegion_;
    double step_;
    double start_;
};

}  // namespace tintora
