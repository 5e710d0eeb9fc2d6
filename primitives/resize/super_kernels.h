// What each level provides for the area average, which is also called supersampling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "primitives/core/dispatch.h"
#include "primitives/core/plane.h"
#include "primitives/core/types.h"
#include "primitives/resize/formats.h"

namespace tintora {

/// Which ratios are not whole numbers, so that source pixels are shared between destination pixels.
enum ResizeSuperMode : int {
    SuperWholeBlocks = 0,
    SuperFractionalRows = 1,
    SuperFractionalColumns = 2,
    SuperFractionalBoth = SuperFractionalRows | SuperFractionalColumns,
};

/// One interleaved image, or one plane, to reduce.
struct ResizeSuperArgs {
    ConstPlane src;  ///< From the region's first pixel on.
    Plane dst;
    int usedSrcWidth;  ///< Columns and rows past these two count as 0 and are not read.
    int srcHeight;
    int dstWidth;
    int dstHeight;
    double xRatio;  ///< Source pixels to a destination pixel: 1 or more.
    double yRatio;
    double scale;  ///< Turns the sum over a destination pixel's area into its average.
    ResizeSuperMode mode;
};

/// Writes dstWidth x dstHeight pixels, or nothing and gives StatusOutOfMemory. Integer results are
/// rounded half up and saturated.
///
/// Integer samples are summed exactly in SuperWholeBlocks, and everything else in single precision.
/// There the levels add long runs of C1 and C4 columns in different orders, which can show in the
/// last bits of a sum.
using ResizeSuperKernelFn = Status (*)(const ResizeSuperArgs& args);

/// A level's kernels, by ResizeDataKind and ResizeLayoutType. There are none for Kind16s.
struct ResizeSuperKernelTable {
    ResizeSuperKernelFn byFormat[3][4];
};

/// What a column of samples is summed in. Integer sums wrap.
template <typename Sample>
using ResizeSuperColumn = std::conditional_t<std::is_integral_v<Sample>, int32_t, float>;

TINTORA_AT_ALL_LEVELS(extern const ResizeSuperKernelTable ResizeSuperKernels;)

/// Sums `rows` rows of `width` pixels, first row first, into one entry for each sample. Level 0 adds to
/// the entries; the other levels replace them. The fourth entry of an AC4 pixel is left alone.
/// Built for uint8_t, uint16_t and float, and from level 1 on for int16_t.
TINTORA_AT_ALL_LEVELS(template <typename Sample, ResizeLayoutType Layout>
                      void ResizeSuperColSum(ConstPlane src, int width, int rows,
                                             ResizeSuperColumn<Sample>* sums);)

}  // namespace tintora
