// The composition formulas, spelled out with true divisions.
#pragma once

#include <algorithm>
#include <cstdint>

#include "primitives/primitives.h"

namespace tintora::test {

// The plain codes start at 0 and the premultiplied ones follow in the same order, so the first
// premultiplied code equals the number of operators.
inline constexpr int AlphaOperatorCount = AlphaCompOverPremul;

// Integer division rounds down. Both factors must lie in 0 to 255, or the cast would wrap.
inline uint8_t ModelProduct(int x, int y) {
    return static_cast<uint8_t>(x * y / 255);
}

/// `op` is one of the first six codes.
inline uint8_t ModelColor(int op, bool premultiplied, int a, int alphaA, int b, int alphaB) {
    // The product is rounded here and again when it is weighted. With a colour of 129 and both
    // alphas 129, the first step gives 65 and the second 65 * 129 / 255 = 32.
    if (!premultiplied) {
        a = ModelProduct(a, alphaA);
        b = ModelProduct(b, alphaB);
    }
    // Premultiplied input may hold a colour above its alpha, so a sum can pass 255: 200 + 155 must
    // give 255 and not wrap to 99.
    const auto sum = [](int x, int y) { return static_cast<uint8_t>(std::min(255, x + y)); };
    switch (op) {
        case AlphaCompOver: return sum(a, ModelProduct(b, 255 - alphaA));
        case AlphaCompIn: return ModelProduct(a, alphaB);
        case AlphaCompOut: return ModelProduct(a, 255 - alphaB);
        case AlphaCompAtop: return sum(ModelProduct(a, alphaB), ModelProduct(b, 255 - alphaA));
        case AlphaCompXor: return sum(ModelProduct(a, 255 - alphaB), ModelProduct(b, 255 - alphaA));
        // This is the plus operator. Any code outside the other five lands here too, so callers
        // have to reduce the code first.
        default: return sum(a, b);
    }
}

// An alpha composes like a colour that is already premultiplied, which keeps it from being
// multiplied by itself. Atop needs its own case: with both alphas 100 the shares round to 39 and
// 60, one short of B's alpha.
inline uint8_t ModelAlpha(int op, uint8_t alphaA, uint8_t alphaB) {
    return op == AlphaCompAtop ? alphaB : ModelColor(op, true, alphaA, alphaA, alphaB, alphaB);
}

}  // namespace tintora::test
