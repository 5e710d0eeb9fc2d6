// What the kernels of the resize table must compute, one sample at a time and without a ring.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "primitives/core/types.h"
#include "primitives/resize/formats.h"

namespace tintora::test {

enum class Family { Nearest, Linear, FourTap, SixTap, Cubic, Lanczos };

int TapsOf(Family family);

/// A weight for each tap or, in the first place, the fraction of the linear and the cubic family.
using TapWeights = std::array<float, 6>;

/// A destination column or row.
struct Target {
    int position;  ///< In pixels from the region's origin.
    TapWeights weights;
};

/// One call of a kernel. Every kind of sample is held as a float, which is exact.
struct Scene {
    Family family;
    ResizeDataKind kind;
    ResizeLayoutType layout;
    ImageSize image;
    std::vector<float> samples;  ///< Rows of SamplesInRow.
    std::vector<Target> columns;
    std::vector<Target> rows;
    ImagePoint origin = {0, 0};
    bool weightsAligned = true;  ///< Whether the first column's weights lie on a 16-byte boundary.
};

/// The fixed-point weight of the second tap.
int FixedPointWeight(const Target& target);

/// The resized samples, without gaps.
std::vector<float> ModelKernel(const Scene& scene, int level);

/// Adds as `order` is written, where a digit stands for that term: "0+(1+2)".
float AddAsWritten(std::string_view order, const float* terms);

}  // namespace tintora::test
