// Composition of planar images, whose alpha is a plane of its own.
#include "primitives/alpha/implementations.h"
#include "primitives/alpha/kernels/operators.h"

namespace tintora::TINTORA_LEVEL {
namespace {

using namespace composition;

// Each colour sample takes the alpha at its own offset in the alpha row, so `len` counts bytes and
// the alpha rows must be as long as the colour rows. Straight Over with A 200 at alpha 128 on B
// 100 at alpha 255: 200 * 128 / 255 gives 100, 100 * 127 / 255 gives 49, and 149 is written.
template <Operator Op>
void ComposeColorRow(const uint8_t* rowA, const uint8_t* alphaRowA, const uint8_t* rowB,
                     const uint8_t* alphaRowB, uint8_t* rowDst, int len, int premultiplied) {
    WalkRow<SampleBytes>(rowDst, len, premultiplied, [=](auto slice, auto form) {
        slice.Write(rowDst, Compose<Op, PlaneAlpha>(slice, form, {rowA, {alphaRowA}}, {rowB, {alphaRowB}}));
    });
}

template <Operator Op>
void ComposeAlphaRow(const uint8_t* alphaRowA, const uint8_t* alphaRowB, uint8_t* rowDst, int64_t len) {
    WalkRow<SampleBytes>(rowDst, len, [=](auto slice) {
        // Atop copies B's alpha and never reads A's, so fetching A's row would be wasted. The
        // other five operators read both rows.
        if constexpr (Op != Atop) slice.Prefetch(alphaRowA);
        slice.Prefetch(alphaRowB);
        slice.Write(rowDst, ComposeAlpha<Op>(slice, alphaRowA, alphaRowB));
    });
}

}  // namespace

constexpr AlphaCompPlanarRow AlphaCompPlanarOverRow = ComposeColorRow<Over>;
constexpr AlphaCompPlanarRow AlphaCompPlanarInRow = ComposeColorRow<In>;
constexpr AlphaCompPlanarRow AlphaCompPlanarOutRow = ComposeColorRow<Out>;
constexpr AlphaCompPlanarRow AlphaCompPlanarAtopRow = ComposeColorRow<Atop>;
constexpr AlphaCompPlanarRow AlphaCompPlanarXorRow = ComposeColorRow<Xor>;
constexpr AlphaCompPlanarRow AlphaCompPlanarPlusRow = ComposeColorRow<Plus>;

constexpr AlphaPlaneRow AlphaPlaneOverRow = ComposeAlphaRow<Over>;
constexpr AlphaPlaneRow AlphaPlaneInRow = ComposeAlphaRow<In>;
constexpr AlphaPlaneRow AlphaPlaneOutRow = ComposeAlphaRow<Out>;
constexpr AlphaPlaneRow AlphaPlaneAtopRow = ComposeAlphaRow<Atop>;
constexpr AlphaPlaneRow AlphaPlaneXorRow = ComposeAlphaRow<Xor>;
constexpr AlphaPlaneRow AlphaPlanePlusRow = ComposeAlphaRow<Plus>;
// The product of two alphas is what In computes: 200 and 100 give 20000 / 255, rounded down to 78.
constexpr AlphaPlaneRow AlphaPlaneMulRow = AlphaPlaneInRow;

}  // namespace tintora::TINTORA_LEVEL
