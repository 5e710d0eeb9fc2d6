#include "primitives/core/kernels/simd.h"
#include "primitives/resize/implementations.h"
#include "primitives/resize/lanczos_table.h"

namespace tintora::TINTORA_LEVEL {
namespace {

/// The window at a distance, or at four, interpolated in the table.
template <typename V>
V Lanczos3At(V distance) {
    const V place = Min(Max(distance, -distance), V{} + Lanczos3Radius) * Lanczos3StepsPerPixel;
    if constexpr (std::is_same_v<V, float>) {
        const int entry = static_cast<int>(place);
        return (Lanczos3Table[entry + 1] - Lanczos3Table[entry]) * (place - entry) + Lanczos3Table[entry];
    } else {
        const I32x4 entries = Truncate(place);
        const auto neighbours = [&](int lane) { return Load<uint64_t>(&Lanczos3Table[entries[lane]]); };
        const auto front = As<V>(U64x2{neighbours(0), neighbours(1)});
        const auto back = As<V>(U64x2{neighbours(2), neighbours(3)});
        const V before = Shuffle<0, 2, 4, 6>(front, back);
        return (Shuffle<1, 3, 5, 7>(front, back) - before) * (place - ToFloat(entries)) + before;
    }
}

/// The other distances are counted from this one, which shows in their last bits.
float FirstDistance(float fraction) {
    return ResizeFirstTap(6) - fraction;
}

[[maybe_unused]] ResizeTapWeights6 PlainWeights(float fraction) {
    ResizeTapWeights6 w;
    for (int k = 0; k < 6; ++k) w.tap[k] = Lanczos3At(FirstDistance(fraction) + k);
    const float sum = w[0] + w[1] + w[2] + w[3] + w[4] + w[5];
    // Four weights are scaled by a reciprocal that has been through a Newton step, and two are divided.
    const float estimate = 1 / sum;
    const float reciprocal = (estimate + estimate) - sum * estimate * estimate;
    return {w[0] * reciprocal, w[1] * reciprocal, w[2] * reciprocal,
            w[3] * reciprocal, w[4] / sum,        w[5] / sum};
}

/// The weights of two fractions, a and b, in three vectors. The first of a pair, the second and one that
/// is left over each have their own order of addition.
[[maybe_unused]] void VectorWeights(const float* fractions, bool isPair, ResizeTapWeights6* out) {
    const float a = FirstDistance(fractions[0]);
    const float b = FirstDistance(fractions[isPair ? 1 : 0]);
    const F32x4 front = Lanczos3At(a + F32x4{0, 1, 2, 3});
    const F32x4 middle = Lanczos3At(F32x4{a, a, b, b} + F32x4{4, 5, 0, 1});
    const F32x4 back = Lanczos3At(b + F32x4{2, 3, 4, 5});
    const float sumA = isPair ? front[1] + front[2] + front[3] + front[0] + middle[1] + middle[0]
                              : front[0] + front[1] + front[3] + front[2] + middle[0] + middle[1];
    const float sumB = middle[2] + middle[3] + back[1] + back[2] + back[3] + back[0];
    const F32x4 weights[] = {front / sumA, middle / F32x4{sumA, sumA, sumB, sumB}, back / sumB};
    std::memcpy(out, weights, (isPair ? 2 : 1) * sizeof *out);
}

}  // namespace

void LanczosWeights(const float* fractions, int count, ResizeTapWeights6* out) {
    if constexpr (IsVectorLevel) {
        for (ptrdiff_t i = 0; i < count; i += 2) VectorWeights(fractions + i, i + 1 < count, out + i);
    } else {
        for (ptrdiff_t i = 0; i < count; ++i) out[i] = PlainWeights(fractions[i]);
    }
}

}  // namespace tintora::TINTORA_LEVEL
