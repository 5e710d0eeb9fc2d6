/*
 * Walks a row of 2^29 + 1 pixels and expects the last slice to start at byte 2^31, one past the
 * largest 32-bit int.
 */
#include "primitives/alpha/kernels/row_walk.h"

#include <gtest/gtest.h>

namespace tintora::TINTORA_LEVEL::composition {
namespace {

TEST(AlphaRowWalkTest, CountsBytesBeyond32Bits) {
    ptrdiff_t last = -1;
    // The callback looks at offsets alone, so the row can be null.
    WalkRow<PixelBytes>(nullptr, (1 << 29) + 1, [&](auto slice) { last = slice.offset; });
    EXPECT_EQ(last, ptrdiff_t{1} << 31);
}

}  // namespace
}  // namespace tintora::TINTORA_LEVEL::composition
