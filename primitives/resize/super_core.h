#pragma once

#include "primitives/resize/geometry.h"
#include "primitives/resize/super_kernels.h"

namespace tintora {

/// Reduces a region by area averaging, with one level's kernels. The factors are size ratios.
///
/// After the statuses of CheckResizeRequest come StatusBadInterpolation for Kind16s, StatusBadFactor
/// for a factor above 1 or NaN, and StatusEmptyDestination. A plane that runs out of memory stays
/// unwritten and decides the status, but does not stop the others.
Status ResizeSuperCore(const ResizeRequest& request, const ResizeSuperKernelTable& kernels);

/// Whether both factors are at most 1, which a NaN is not.
bool OnlyReduces(const ResizeRequest& request);

}  // namespace tintora
