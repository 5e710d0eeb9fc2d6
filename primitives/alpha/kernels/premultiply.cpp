// From straight pixels to premultiplied ones.
#include "primitives/alpha/implementations.h"
#include "primitives/alpha/kernels/operands.h"

namespace tintora::TINTORA_LEVEL {

using namespace composition;

// `src` supplies both colours and alpha, and byte 3 comes out unchanged: 200, 100, 50, 128 becomes
// 100, 50, 25, 128.
void AlphaPremul8uC4Row(const uint8_t* src, uint8_t* dst, int64_t count) {
    const Operand<PixelAlpha> source = {src, {src}};
    WalkRow<PixelBytes>(dst, count,
                        [=](auto slice) { slice.Write(dst, Narrow(Premultiply(slice, source))); });
}

void AlphaPremulSetConst8uC4Row(const uint8_t* src, uint8_t* dst, uint8_t value, int64_t count) {
    const Operand<ConstantAlpha> source = {src, {value}};
    WalkRow<PixelBytes>(dst, count, [=](auto slice) {
        // Byte 3 of `src` has no influence: `value` scales the colours and is then stored as the
        // alpha itself.
        slice.Write(dst, WithAlphaOf(Splat<U8x16>(value), Narrow(Premultiply(slice, source))));
    });
}

}  // namespace tintora::TINTORA_LEVEL
