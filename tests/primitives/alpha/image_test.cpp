/*
 * Checks the composition and premultiplication entry points byte for byte against the formulas in
 * model.h. ModelImage computes a whole expected image from two sources, and Composes compares it
 * with what AlphaComp8uC4 writes. The tests go from fixed pixels to noise at many widths and
 * placements, then to destinations that are also a source. The scaling function gets a test over
 * every pair of bytes and a sweep of its own. The last test fixes which error wins when several
 * arguments are bad, and that refused calls write nothing.
 */
#include <climits>
#include <numeric>

#include "primitives/primitives.h"
#include "tests/primitives/alpha/model.h"
#include "tests/support/level_test.h"
#include "tests/support/test_image.h"

namespace tintora::test {
namespace {

// Codes from AlphaOperatorCount up are the premultiplied forms of the same operators: code 8 gives
// op 2, and code != op then tells ModelColor not to multiply the colours by their alphas again.
// Both inputs must hold whole four-byte pixels, and `b` must be at least as long as `a`.
Bytes ModelImage(int code, const Bytes& a, const Bytes& b) {
    const int op = code % AlphaOperatorCount;
    Bytes result(a.size());
    for (size_t i = 0; i < result.size(); ++i) {
        // Setting the low two bits gives the index of the pixel's last byte: bytes 4 to 7 all map
        // to 7.
        const size_t alpha = i | 3;
        result[i] = i == alpha ? ModelAlpha(op, a[i], b[i])
                               : ModelColor(op, code != op, a[i], a[alpha], b[i], b[alpha]);
    }
    return result;
}

// A wrong status is recorded as a failure of its own, while the returned result speaks for the
// bytes alone.
testing::AssertionResult Composes(int op, const TestImage& a, const TestImage& b, const TestImage& dst,
                                  ImageSize roi) {
    // This must come before the call, because `dst` may be `a` or `b` and the sources are then
    // overwritten.
    const Bytes expected = ModelImage(op, a.Samples(), b.Samples());
    EXPECT_EQ(AlphaComp8uC4(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), roi, op),
              StatusOk);
    return SameBytes(dst.Samples(), expected) << ", operator " << op << ", width " << roi.width;
}

TINTORA_LEVEL_SUITE(AlphaImageTest, 0);

TEST_P(AlphaImageTest, ComposesKnownPixels) {
    using Pixel = std::array<uint8_t, 4>;
    constexpr Pixel Orange = {200, 100, 50, 128};
    constexpr Pixel Slate = {10, 20, 30, 255};
    constexpr Pixel TooBright = {200, 0, 0, 100};
    constexpr Pixel White = {255, 255, 255, 255};
    // Take red in the first case: 200 * 128 / 255 = 100 for A and 10 * 255 / 255 = 10 for B. B
    // keeps 10 * 127 / 255 = 4 of it, so the sum is 104. The alphas add up as 128 + 127 = 255.
    constexpr struct {
        int op;
        Pixel a, b, expected;
    } Cases[] = {
        {0, Orange, Slate, {104, 59, 39, 255}},
        {1, Orange, Slate, {100, 50, 25, 128}},
        {2, Orange, Slate, {0, 0, 0, 0}},
        {3, Orange, Slate, {104, 59, 39, 255}},
        {4, Orange, Slate, {4, 9, 14, 127}},
        {5, Orange, Slate, {110, 70, 55, 255}},
        {6, Orange, Slate, {204, 109, 64, 255}},
        {11, Orange, Slate, {210, 120, 80, 255}},
        // Premultiplied colour above its alpha saturates.
        {AlphaCompOverPremul, TooBright, White, {255, 155, 155, 255}},
        {AlphaCompAtopPremul, TooBright, White, {255, 155, 155, 255}},
        {AlphaCompXorPremul, TooBright, White, {155, 155, 155, 155}},
        // Two roundings: a single one would give 33.
        {AlphaCompIn, {129, 0, 0, 129}, {1, 2, 3, 129}, {32, 0, 0, 65}},
        // B's alpha, where the rounded shares would add up to 99.
        {AlphaCompAtop, {0, 0, 0, 100}, {0, 0, 0, 100}, {0, 0, 0, 100}},
    };
    for (const auto& c : Cases) {
        Pixel dst = {};
        // With a single row no step is ever taken, so 0 has to be accepted for all three images.
        ASSERT_EQ(AlphaComp8uC4(c.a.data(), 0, c.b.data(), 0, dst.data(), 0, {1, 1}, c.op), StatusOk);
        EXPECT_EQ(dst, c.expected) << "operator " << c.op;
    }
}

TEST_P(AlphaImageTest, ComposesAtEveryWidthAndPlacement) {
    Random random;
    for (const int width : SweepWidths) {
        for (const Placement& placement : Placements) {
            const ImageSize roi = {width, 3};
            const TestImage a(4 * width, roi.height, {}, random);
            const TestImage b(4 * width, roi.height, RandomPlacement(random), random);
            // One destination serves all twelve codes, since each call overwrites the whole
            // region.
            const TestImage dst(4 * width, roi.height, placement);
            for (int op = AlphaCompOver; op <= AlphaCompPlusPremul; ++op) {
                ASSERT_TRUE(Composes(op, a, b, dst, roi)) << ", " << placement;
            }
        }
    }
}

// The sources are made anew for each operator because the destination is one of them. `other` is
// only read, so it can serve both calls.
TEST_P(AlphaImageTest, ComposesInPlace) {
    constexpr ImageSize Roi = {71, 4};
    Random random;
    for (int op = AlphaCompOver; op <= AlphaCompPlusPremul; ++op) {
        for (const Placement& placement : Placements) {
            const TestImage a(4 * Roi.width, Roi.height, placement, random);
            const TestImage b(4 * Roi.width, Roi.height, placement, random);
            const TestImage other(4 * Roi.width, Roi.height, {}, random);
            ASSERT_TRUE(Composes(op, a, other, a, Roi)) << ", onto A, " << placement;
            ASSERT_TRUE(Composes(op, other, b, b, Roi)) << ", onto B, " << placement;
        }
    }
}

// The 64 pixels hold each byte value once, so the two loops cover all 65536 products. Alpha bytes
// are scaled like colours here. For instance 129 * 129 = 16641, and 16641 / 255 is 65.26, which
// must become 65.
TEST_P(AlphaImageTest, RoundsEveryProductOfTwoBytesDown) {
    for (int alpha = 0; alpha <= 255; ++alpha) {
        Bytes row(256);
        std::iota(row.begin(), row.end(), 0);
        ASSERT_EQ(AlphaPremulConst8uC4(alpha, row.data(), 0, {64, 1}), StatusOk);
        for (int x = 0; x <= 255; ++x) ASSERT_EQ(row[x], x * alpha / 255) << x << " times " << alpha;
    }
}

TEST_P(AlphaImageTest, ScalesAtEveryWidthAndPlacement) {
    Random random;
    for (const int width : SweepWidths) {
        for (const Placement& placement : Placements) {
            const TestImage image(4 * width, 3, placement, random);
            // The bounds keep out 0 and 255, which would clear the image or leave it as it was and
            // so hide a byte scaled twice or not at all.
            const uint8_t alpha = random.Between(1, 254);
            // The call works in place, so the samples are taken before it.
            Bytes expected = image.Samples();
            for (uint8_t& byte : expected) byte = ModelProduct(byte, alpha);

            ASSERT_EQ(AlphaPremulConst8uC4(alpha, image.data(), image.step(), {width, 3}), StatusOk);
            ASSERT_TRUE(SameBytes(image.Samples(), expected)) << ", width " << width << ", " << placement;
        }
    }
}

// Each call is wrong in more than one way where order matters. A null pointer beats both the empty
// region and operator 12, and an empty region beats operator 12, which is one past
// AlphaCompPlusPremul.
TEST_P(AlphaImageTest, RefusesPointersThenSizesThenTheOperator) {
    const TestImage image(8, 2);
    uint8_t* const p = image.data();
    EXPECT_EQ(AlphaComp8uC4(nullptr, 8, p, 8, p, 8, {0, 0}, 12), StatusNullPointer);
    EXPECT_EQ(AlphaComp8uC4(p, 8, nullptr, 8, p, 8, {2, 2}, AlphaCompIn), StatusNullPointer);
    EXPECT_EQ(AlphaComp8uC4(p, 8, p, 8, nullptr, 8, {0, 0}, 12), StatusNullPointer);
    for (const ImageSize empty : {ImageSize{0, 2}, {2, 0}, {-1, 2}, {2, -1}}) {
        EXPECT_EQ(AlphaComp8uC4(p, 8, p, 8, p, 8, empty, 12), StatusBadSize);
        EXPECT_EQ(AlphaPremulConst8uC4(1, p, 8, empty), StatusBadSize);
    }
    for (const int op : {-1, 12, INT_MIN, INT_MAX}) {
        EXPECT_EQ(AlphaComp8uC4(p, 8, p, 8, p, 8, {2, 2}, op), StatusBadAlphaOp);
    }
    EXPECT_EQ(AlphaPremulConst8uC4(1, nullptr, 8, {0, 0}), StatusNullPointer);
    // The same image was the destination of the refused calls, so this one check covers them
    // together.
    EXPECT_TRUE(image.IsUntouched());
}

}  // namespace
}  // namespace tintora::test
