/*
 * Calls the conversions with arguments they must refuse, and checks both the status and that the
 * destination keeps its bytes. The first two tests run over AllConversions and take the limits
 * from each entry, so a new table entry is covered without changes here. Each null pointer is
 * tried with a valid and with an empty region, which shows the order of the checks. Steps are
 * tested for one conversion by itself.
 */
#include "tests/primitives/color/conversions.h"
#include "tests/support/level_test.h"

namespace tintora::test {
namespace {

constexpr ImageSize Valid = {4, 4};
constexpr ImageSize Empty = {0, 0};

TINTORA_LEVEL_SUITE(ConversionChecksTest, 0);

TEST_P(ConversionChecksTest, RefusesEveryNullPointer) {
    for (const Conversion& c : AllConversions()) {
        SCOPED_TRACE(c.name);
        const Picture src(c.from, Valid);
        const Picture dst(c.to, Valid);
        const Bytes untouched = dst.Samples();

        for (const Picture* spoilt : {&src, &dst}) {
            const auto expect = [&](Operand operand, Status withBadSize) {
                const Operand from = spoilt == &src ? operand : src.operand();
                const Operand to = spoilt == &dst ? operand : dst.operand();
                EXPECT_EQ(c.call(from, to, Valid), StatusNullPointer);
                EXPECT_EQ(c.call(from, to, Empty), withBadSize);
            };
            const Operand sound = spoilt->operand();
            const bool planar = IsPlanar(spoilt->format);
            // Decoders from I420 look at the region after the plane array itself but before the
            // step array and the array's entries. A null entry together with an empty region is
            // therefore reported as a bad size there, and as a null pointer everywhere else.
            const Status behindArrays = planar && c.from == Format::I420 ? StatusBadSize : StatusNullPointer;

            for (int k = 0; k < (planar ? 3 : 1); ++k) {
                uint8_t* planes[3] = {sound.planes[0], sound.planes[1], sound.planes[2]};
                planes[k] = nullptr;
                expect({planes, sound.steps}, behindArrays);
            }
            // Packed operands are left out, because their adapters read the first entry of both
            // arrays before the conversion is called.
            if (planar) {
                expect({sound.planes, nullptr}, behindArrays);
                expect({nullptr, sound.steps}, StatusNullPointer);
            }
        }
        EXPECT_EQ(dst.Samples(), untouched);
    }
}

TEST_P(ConversionChecksTest, RefusesRegionsBelowTheMinimum) {
    for (const Conversion& c : AllConversions()) {
        SCOPED_TRACE(c.name);
        const Picture src(c.from, Valid);
        const Picture dst(c.to, Valid);
        src.FillWithNoise(1);
        const Bytes untouched = dst.Samples();
        const auto call = [&](ImageSize roi) { return c.call(src.operand(), dst.operand(), roi); };

        EXPECT_EQ(call({c.minimum.width - 1, 4}), StatusBadSize);
        // The width is refused even when there are no rows, also by conversions that accept a
        // height of 0.
        EXPECT_EQ(call({INT32_MIN, 0}), StatusBadSize);
        // A minimum height of 0 marks conversions that take any height below 1 as nothing to do
        // and succeed. The others must refuse the same heights.
        const Status withoutRows = c.minimum.height == 0 ? StatusOk : StatusBadSize;
        for (const int height : {c.minimum.height - 1, 0, INT32_MIN}) {
            EXPECT_EQ(call({4, height}), withoutRows);
        }
        EXPECT_EQ(dst.Samples(), untouched);
    }
}

TEST_P(ConversionChecksTest, BgrxToHlsWantsPositiveSteps) {
    const TestImage src(16, 1);
    const TestImage dst(16, 1);
    EXPECT_EQ(ConvertBgrxToHls(src.data(), 0, dst.data(), 16, {4, 1}), StatusBadStep);
    EXPECT_EQ(ConvertBgrxToHls(src.data(), 16, dst.data(), -16, {4, 1}), StatusBadStep);
    // Both steps are bad here as well, so the size is checked first.
    EXPECT_EQ(ConvertBgrxToHls(src.data(), 0, dst.data(), 0, {4, 0}), StatusBadSize);
    EXPECT_TRUE(dst.IsUntouched());
}

}  // namespace
}  // namespace tintora::test
