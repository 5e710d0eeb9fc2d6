// What the tests of both resize cores share.
#pragma once

#include <utility>

#include "primitives/primitives.h"
#include "primitives/resize/formats.h"
#include "tests/support/level_test.h"
#include "tests/support/test_image.h"

namespace tintora::test {

/// Each with its number of channels.
inline constexpr std::pair<int, decltype(Resize8uC1)*> EntryPoints[] = {
    {1, Resize8uC1}, {3, Resize8uC3}, {4, Resize8uC4}};

template <typename T>
inline constexpr ResizeDataKind KindOf = std::is_same_v<T, int16_t> ? Kind16s
                                         : sizeof(T) == 1           ? Kind8u
                                         : sizeof(T) == 2           ? Kind16u
                                                                    : Kind32f;

/// Floats have every sign and a full mantissa, so that any change of order shows.
template <typename T>
std::vector<T> RandomSamples(size_t count, Random& random) {
    std::vector<T> samples(count);
    for (T& sample : samples) {
        const auto bits = static_cast<int32_t>(random.Next());
        sample = std::is_integral_v<T> ? static_cast<T>(bits >> 12) : static_cast<T>(bits / 1000.0);
    }
    return samples;
}

/// An AC4 row ends with its last resized sample, right at the guard page.
inline int SamplesInRow(ResizeLayoutType layout, int width) {
    return width * PixelStride(layout) - (layout == AC4 ? 1 : 0);
}

template <typename T>
std::span<const uint8_t> BytesOf(const std::vector<T>& samples) {
    return {reinterpret_cast<const uint8_t*>(samples.data()), samples.size() * sizeof(T)};
}

}  // namespace tintora::test
