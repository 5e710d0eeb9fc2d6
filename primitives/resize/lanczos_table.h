#pragma once

#include <array>

namespace tintora {

/// The Lanczos-3 window is 0 from this distance on.
inline constexpr int Lanczos3Radius = 3;
inline constexpr int Lanczos3StepsPerPixel = 100;

/// 3 sin(pi x) sin(pi x / 3) / (pi x)^2 at x = 0, 0.01, ... 3, and then zeros, so that the last of
/// those entries has a neighbour to be interpolated with.
extern const std::array<float, Lanczos3Radius * Lanczos3StepsPerPixel + 4> Lanczos3Table;

}  // namespace tintora
