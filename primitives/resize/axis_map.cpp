/*
 * Turns one axis into tables of source offsets with fractions or fixed-point weights. The
 * constructor reduces the mode, the filter and the shift to a start and a step. ForEachPoint walks
 * the destination pixels from there, splits each coordinate into a position and a fraction, and
 * hands both to the function that fills the table. The linear and cubic functions first move the
 * position so that all the neighbours they need exist in the image, and adjust the fraction with
 * it.
 */
#include "primitives/resize/axis_map.h"

#include <algorithm>

namespace tintora {
namespace {

double SourceStep(const ResizeAxis& axis, ResizeSizeMode mode, bool nearest) {
    if (mode == ResizeSizeMode::SourceStep) return axis.factor;
    if (nearest) return 1 / axis.factor;
    // The first and the last pixel of the whole result fall on those of the region.
    const double scaled = axis.srcLength * axis.factor;
    // For 5 pixels and a factor of 2 the step is 4 / 9, so the tenth point lands on pixel 4. A
    // result of one pixel or less gets step 0, which avoids a zero or negative divisor.
    return scaled > 1 ? (axis.srcLength - 1) / (scaled - 1) : 0;
}

}  // namespace

// start_ is computed from step_, so step_ must stay declared before it.
ResizeAxisMap::ResizeAxisMap(const ResizeAxis& axis, ResizeSizeMode mode, bool nearest, double shift,
                             ptrdiff_t stride)
    : axis_(axis),
      stride_(stride),
      heldToRegion_(shift == 0),
      step_(SourceStep(axis, mode, nearest)),
      start_((nearest ? 0.5 * step_ : 0) + shift) {}

/// The coordinate is accumulated, not multiplied out: its rounding errors are part of the result.
template <typename Visit>
void ResizeAxisMap::ForEachPoint(Visit visit) const {
    double coordinate = start_;
    for (int i = 0; i < axis_.dstLength; ++i, coordinate += step_) {
        if (heldToRegion_ && coordinate + ResizeTolerance >= axis_.srcLength) {
            visit(i, Point{axis_.srcLength - 1, 0});
        } else {
            // The fraction is taken from the coordinate without the tolerance, so 2.99999995 gives
            // position 3 and a tiny negative fraction.
            const auto position = static_cast<ptrdiff_t>(coordinate + ResizeTolerance);
            visit(i, Point{position, coordinate - position});
        }
    }
}

ResizeAxisMap::Point ResizeAxisMap::LinearWindow(Point point) const {
    const bool isLast = axis_.origin + point.position == axis_.imageLength - 1;
    // The last pixel has no right neighbour, so it becomes the second of its pair, with all the
    // weight. The test uses the image's end, not the region's.
    return isLast ? Point{point.position - 1, 1} : point;
}

ResizeAxisMap::Point ResizeAxisMap::CubicWindow(Point point) const {
    const ptrdiff_t inImage = axis_.origin + point.position;
    // In an image of 8 pixels, position 7 becomes 5 with fraction 2, 6.25 becomes 5 with 1.25, and
    // 0.25 becomes 1 with -0.75.
    if (inImage == axis_.imageLength - 1) return {point.position - 2, 2};
    const int move = inImage == 0 ? 1 : inImage == axis_.imageLength - 2 ? -1 : 0;
    return {point.position + move, point.fraction - move};
}

void ResizeAxisMap::Plain(ptrdiff_t* offsets, float* fractions) const {
    ForEachPoint([&](int i, Point point) {
        offsets[i] = point.position * stride_;
        if (fractions) fractions[i] = static_cast<float>(point.fraction);
    });
}

void ResizeAxisMap::Linear(ptrdiff_t* offsets, ResizeLinearWeights* weights) const {
    ForEachPoint([&](int i, Point point) {
        const Point window = LinearWindow(point);
        // A negative shift can make the fraction negative, which the fixed point has no room for.
        const int second =
            std::max(static_cast<int>(window.fraction * ResizeFixedPoint14 + ResizeTolerance), 0);
        offsets[i] = window.position * stride_;
        // The first weight is what the second leaves, so rounding never changes their total.
        weights[i] = {static_cast<int16_t>(ResizeFixedPoint14 - second), static_cast<int16_t>(second)};
    });
}

void ResizeAxisMap::Linear(ptrdiff_t* offsets, float* fractions) const {
    ForEachPoint([&](int i, Point point) {
        const Point window = LinearWindow(point);
        offsets[i] = window.position * stride_;
        fractions[i] = static_cast<float>(window.fraction);
    });
}

void ResizeAxisMap::Cubic(ptrdiff_t* offsets, float* fractions) const {
    ForEachPoint([&](int i, Point point) {
        const Point window = CubicWindow(point);
        offsets[i] = window.position * stride_;
        fractions[i] = static_cast<float>(window.fraction);
    });
}

}  // namespace tintora
