#pragma once

#include <cstdint>

#include "primitives/core/types.h"

namespace tintora {

/// One processor-type code for each level; SetDispatchLevelFromCpuType knows several more.
inline constexpr int CpuTypeBaseline = 0x00;
inline constexpr int CpuTypeSse3 = 0x42;
inline constexpr int CpuTypeSsse3 = 0x43;
inline constexpr int CpuTypeSse41 = 0x47;
inline constexpr int CpuTypeAvx = 0x46;

/// Selects the level that all primitives run from now on; until then it is level 0. The processor
/// is not probed: the caller answers for the code, and calls only while no primitive runs.
/// An unknown code gives StatusUnknownCpuType and changes nothing.
Status SetDispatchLevelFromCpuType(int code);

/// Records which processor features may be used. No primitive consults it.
Status SetCpuFeatureMask(uint64_t mask);

}  // namespace tintora
