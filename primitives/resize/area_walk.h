// Which source pixels each destination pixel of an area average covers. One walk serves both axes.
#pragma once

#include <cstdint>

namespace tintora {

/// A run of wholly covered source pixels, and the parts of its two neighbours that are covered too.
/// A neighbour of weight 0 may not exist, and must not be read.
struct AreaCover {
    int32_t first = 0;
    int32_t count = 0;
    double head = 0;  ///< The weight of pixel first - 1.
    double tail = 0;  ///< The weight of pixel first + count.
};

class AreaWalk {
public:
    /// Unless `fractional` is set, the ratio is rounded down. Source pixels from `length` on are left
    /// out of the covers.
    AreaWalk(double ratio, bool fractional, int32_t length);

    /// The cover of the next destination pixel, starting with pixel 0.
    AreaCover Next();

private:
    AreaCover Clipped(int64_t first, int64_t count, double head, double tail) const;

    double ratio_;
    bool fractional_;
    int32_t length_;
    int64_t first_ = 0;  ///< Where the next run of whole pixels starts.
    double taken_ = 0;   ///< How much of the pixel before that one is already spent.
};

}  // namespace tintora
