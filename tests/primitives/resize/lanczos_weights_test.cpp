/*
 * Checks the Lanczos table against the formula, and then the tap weights that each level derives
 * from it, bit for bit. ModelWeights reads the table with linear interpolation and divides by the
 * sum of the six weights, adding them in an order given as text, since that order decides the last
 * bits.
 */
#include <cmath>
#include <numbers>

#include "primitives/resize/implementations.h"
#include "primitives/resize/lanczos_table.h"
#include "tests/primitives/resize/fixtures.h"
#include "tests/primitives/resize/kernel_model.h"

namespace tintora::test {
namespace {

TEST(Lanczos3TableTest, HoldsTheWindowRoundedToFloat) {
    EXPECT_EQ(Lanczos3Table[0], 1);
    for (size_t i = 1; i < Lanczos3Table.size(); ++i) {
        const double x = std::numbers::pi * i / 100;
        // The sine of a rounded multiple of pi isn't exactly 0, so the window's zeros are stated
        // instead of computed.
        const bool isZero = i % 100 == 0 || i > 300;
        EXPECT_EQ(Lanczos3Table[i],
                  isZero ? 0 : static_cast<float>(3 * std::sin(x) * std::sin(x / 3) / (x * x)))
            << i;
    }
    // Needed besides the comparison above, because 0 == -0.
    EXPECT_TRUE(std::signbit(Lanczos3Table[100]));
}

TapWeights ModelWeights(float fraction, const char* order, bool byReciprocal) {
    TapWeights w = {};
    for (int k = 0; k < 6; ++k) {
        const float place = std::abs((-2 - fraction) + k) * 100;
        // Such a tap is outside the window and keeps weight 0: the last one for a fraction of 0,
        // at 300, and the first for 1.25, at 325. The limit also keeps `entry[1]` at index 300 or
        // below.
        if (place >= 300) continue;
        const float* entry = &Lanczos3Table[static_cast<int>(place)];
        w[k] = (entry[1] - entry[0]) * (place - std::trunc(place)) + entry[0];
    }
    const float sum = AddAsWritten(order, w.data());
    const float estimate = 1 / sum;
    for (int k = 0; k < 6; ++k) {
        // Level 0 multiplies the first four weights by a reciprocal refined with a Newton step and
        // divides the last two. The results can differ in the last bit.
        w[k] =
            byReciprocal && k < 4 ? w[k] * ((estimate + estimate) - (sum * estimate) * estimate) : w[k] / sum;
    }
    return w;
}

TINTORA_LEVEL_SUITE(LanczosWeightsTest, 0);

TEST_P(LanczosWeightsTest, EachPlaceAddsInItsOwnOrder) {
    Random random;
    std::vector<float> fractions = {0, 0.5f, 0.999f, -1e-7f, 1.25f};
    for (int count = 0; count < 80; ++count) {
        std::vector<TapWeights> expected;
        for (int i = 0; i < count; ++i) {
            // The order depends on the place in the output: odd places have one, even places
            // another, and a last place without a partner a third.
            const char* order = i % 2 == 1 ? "0+1+3+4+5+2" : i + 1 < count ? "1+2+3+0+5+4" : "0+1+3+2+4+5";
            expected.push_back(
                ModelWeights(fractions[i], Level() == 0 ? "0+1+2+3+4+5" : order, Level() == 0));
        }
        const GuardedBuffer out(count * sizeof(ResizeTapWeights6));
        ResizeLevels[Level()].lanczosWeights(fractions.data(), count, out.data<ResizeTapWeights6>());
        ASSERT_TRUE(SameBytes(out.bytes(), BytesOf(expected))) << count;
        // The list starts with five fractions and grows by one a round, so it is longer than
        // `count` throughout.
        fractions.push_back(random.Next() * 0x1p-32f);
    }
}

}  // namespace
}  // namespace tintora::test
