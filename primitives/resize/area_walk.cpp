#include "primitives/resize/area_walk.h"

#include <algorithm>

#include "primitives/resize/geometry.h"

namespace tintora {

AreaWalk::AreaWalk(double ratio, bool fractional, int32_t length)
    : ratio_(ratio), fractional_(fractional), length_(length) {}

// The remainder is carried from pixel to pixel, not derived from the pixel's index: its rounding
// errors are part of the result. Nothing that is converted here is negative, so each cast is a floor.
AreaCover AreaWalk::Next() {
    const int64_t first = first_;
    if (!fractional_) {
        first_ += static_cast<int64_t>(ratio_);
        return Clipped(first, first_ - first, 0, 0);
    }

    // Pixel 0 shares nothing, and its count gets no tolerance.
    const double head = first == 0 ? 0 : 1 - taken_;
    const double rest = ratio_ - head;
    const auto count = static_cast<int64_t>(first == 0 ? rest : rest + ResizeTolerance);
    taken_ = rest - static_cast<double>(count);
    first_ += count + 1;
    return Clipped(first, count, head, taken_);
}

AreaCover AreaWalk::Clipped(int64_t first, int64_t count, double head, double tail) const {
    const auto clip = [this](int64_t index) {
        return static_cast<int32_t>(std::min<int64_t>(index, length_));
    };
    const auto weight = [this](int64_t index, double part) {
        return index < length_ && part > ResizeTolerance ? part : 0;
    };
    const int64_t end = first + count;
    return {clip(first), clip(end) - clip(first), weight(first - 1, head), weight(end, tail)};
}

}  // namespace tintora
