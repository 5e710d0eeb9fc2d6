// Composition with one alpha for each source row.
#include "primitives/alpha/implementations.h"
#include "primitives/alpha/kernels/operators.h"

namespace tintora::TINTORA_LEVEL {
namespace {

using namespace composition;

// `count` is in units of UnitBytes: pixels for the C4 kernels, single samples for the C1 ones. For
// a premultiplied source an alpha serves only to weigh the other row, so In then ignores `alphaA`,
// and Plus ignores both alphas.
template <Operator Op, int UnitBytes>
void ComposeRow(const uint8_t* rowA, uint8_t alphaA, const uint8_t* rowB, uint8_t alphaB, uint8_t* rowDst,
                int count, int premultiplied) {
    WalkRow<UnitBytes>(rowDst, count, premultiplied, [=](auto slice, auto form) {
        U8x16 result = Compose<Op, ConstantAlpha>(slice, form, {rowA, {alphaA}}, {rowB, {alphaB}});
        if constexpr (UnitBytes == PixelBytes) {
            // The constant alphas apply to the colours only, so byte 3 of the destination keeps
            // its value. It has to be read back before the write below, which stores whole pixels.
            result = WithAlphaOf(slice.Read(rowDst), result);
        } else {
            slice.Prefetch(rowA);
            // In and Out give B no weight, so their `rowB` is never read and need not be brought
            // into the cache.
            if constexpr (Op.b != Weight::None) slice.Prefetch(rowB);
        }
        slice.Write(rowDst, result);
    });
}

}  // namespace

constexpr AlphaCompConstRow AlphaCompConst8uC4OverRow = ComposeRow<Over, PixelBytes>;
constexpr AlphaCompConstRow AlphaCompConst8uC4InRow = ComposeRow<In, PixelBytes>;
constexpr AlphaCompConstRow AlphaCompConst8uC4OutRow = ComposeRow<Out, PixelBytes>;
constexpr AlphaCompConstRow AlphaCompConst8uC4AtopRow = ComposeRow<Atop, PixelBytes>;
constexpr AlphaCompConstRow AlphaCompConst8uC4XorRow = ComposeRow<Xor, PixelBytes>;
constexpr AlphaCompConstRow AlphaCompConst8uC4PlusRow = ComposeRow<Plus, PixelBytes>;

constexpr AlphaCompConstRow AlphaCompConst8uC1OverRow = ComposeRow<Over, SampleBytes>;
constexpr AlphaCompConstRow AlphaCompConst8uC1InRow = ComposeRow<In, SampleBytes>;
constexpr AlphaCompConstRow AlphaCompConst8uC1OutRow = ComposeRow<Out, SampleBytes>;
constexpr AlphaCompConstRow AlphaCompConst8uC1AtopRow = ComposeRow<Atop, SampleBytes>;
constexpr AlphaCompConstRow AlphaCompConst8uC1XorRow = ComposeRow<Xor, SampleBytes>;
constexpr AlphaCompConstRow AlphaCompConst8uC1PlusRow = ComposeRow<Plus, SampleBytes>;

}  // namespace tintora::TINTORA_LEVEL
