// The ring does no arithmetic, so one level's build stands for all.
#define TINTORA_LEVEL L0
// The start offset of a window, its row order and the six slots are what is tested here, so the
// fill below stores the offset itself in place of a row of pixels.
#define TINTORA_LEVEL_NUMBER 0
#include "primitives/resize/kernels/ring.h"

#include <gtest/gtest.h>

namespace tintora::test {
namespace {

TEST(ResizeRingTest, FillsOnlyTheRowsThatEnterTheWindow) {
    // The window holds rows `windowRow` - 2 to `windowRow` + 3. Moving from 5 to 6 fills one
    // buffer, with row 9. The move back from 8 to 4 fills none and leaves the window at 8, and the
    // jump from 22 to 35 fills 6, not 13.
    const struct {
        int row, fills, windowRow;
    } moves[] = {{5, 0, 5},   {6, 1, 6},   {8, 2, 8},   {4, 0, 8},  {11, 3, 11},
                 {16, 5, 16}, {22, 6, 22}, {35, 6, 35}, {35, 0, 35}};

    // The largest step takes the offsets past 32 bits.
    for (const ptrdiff_t step : {1, 10, -10, 0, INT32_MIN}) {
        ptrdiff_t held[6];
        ptrdiff_t* const buffers[] = {held, held + 1, held + 2, held + 3, held + 4, held + 5};
        int fills = 0;
        const auto fill = [&](ptrdiff_t offset, ptrdiff_t* buffer) {
            *buffer = offset;
            ++fills;
        };
        L0::resampling::RowRing ring(buffers, 5 * step, step, fill);
        EXPECT_EQ(fills, 6);
        for (const auto& move : moves) {
            SCOPED_TRACE(testing::Message() << "row " << move.row << ", step " << step);
            fills = 0;
            ring.MoveTo(move.row * step, fill);
            // With a step of 0 the rows share one offset, so nothing is filled after construction.
            EXPECT_EQ(fills, step == 0 ? 0 : move.fills);
            for (int k = 0; k < 6; ++k) EXPECT_EQ(*ring.Rows()[k], (move.windowRow - 2 + k) * step);
        }
    }
}

}  // namespace
}  // namespace tintora::test
