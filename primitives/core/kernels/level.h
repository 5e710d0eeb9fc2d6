// Everything in a kernels/ folder is compiled once for each level and lives in
// `namespace tintora::TINTORA_LEVEL`, which the build spells L0 to L4.
#pragma once

#ifndef TINTORA_LEVEL
#error "Kernels are compiled per level: list this source in tintora_level_sources()"
#endif

namespace tintora::TINTORA_LEVEL {

/// The level being compiled, for `if constexpr` where levels differ.
inline constexpr int Level = TINTORA_LEVEL_NUMBER;

inline constexpr bool IsVectorLevel = Level >= 1;
inline constexpr bool HasSsse3 = Level >= 2;
inline constexpr bool HasSse41 = Level >= 3;
inline constexpr bool HasAvx = Level >= 4;

}  // namespace tintora::TINTORA_LEVEL
