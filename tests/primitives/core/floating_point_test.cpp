/*
 * Exercises the functions that read and change the x87 and MXCSR registers, the abstract control
 * word that stands for the x87 one, and the classification of doubles. The registers belong to the
 * thread and outlive a test, so the fixture saves both when it is built and puts them back in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

#include "primitives/primitives.h"

namespace tintora::test {
namespace {

class FloatingPointTest : public testing::Test {
protected:
    /// Without the reserved bit 6, which a real processor always reports as set.
    static uint32_t X87Control() { return FpGetX87Control() & ~0x40U; }

    void TearDown() override {
        // Has to come before the control word is restored: a flag still set for an exception which
        // that word unmasks would fault at the next waiting x87 instruction.
        FpGetClearX87Status();
        FpSetX87Control(control_);
        FpSetMxcsr(mxcsr_);
    }

private:
    uint32_t control_ = FpGetX87Control();
    uint32_t mxcsr_ = FpGetMxcsr();
};

TEST_F(FloatingPointTest, MxcsrSettersChangeOnlyTheirBits) {
    FpResetMxcsr();
    // The value comes first, then the mask, and the old word is returned. 0x1F80 loses the masked
    // bit 0x0080 and gains 0xA000, giving 0xBF00; the value's bit 0x4000 lies outside the mask and
    // is dropped.
    EXPECT_EQ(FpSetMxcsrMasked(0xE000, 0xA080), 0x1F80U);
    EXPECT_EQ(FpGetMxcsr(), 0xBF00U);
    FpSetMxcsrRounding(0x4000);
    EXPECT_EQ(FpResetMxcsr(), 0xDF00U);
    EXPECT_EQ(FpGetMxcsr(), 0x1F80U);
    EXPECT_EQ(FpHasDaz(), 1);  // As has every 64-bit processor.
}

TEST_F(FloatingPointTest, X87SettersChangeOnlyTheirBits) {
    FpSetX87Control(0x037F);
    // Clearing 0x0500 in 0x037F and setting 0x0400 gives 0x067F, which X87Control shows as 0x063F.
    EXPECT_EQ(FpSetX87ControlMasked(0x0E00, 0x0500), 0x037FU);
    EXPECT_EQ(X87Control(), 0x063FU);
    FpSetX87ControlIfDiffers(0x0800, 0x0C00);
    EXPECT_EQ(X87Control(), 0x0A3FU);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
}

TEST_F(FloatingPointTest, AbstractControlWordConvertsBothWays) {
    // Each row changes one field of the x87 word 0x0300, whose abstract form is 0.
    const struct {
        uint32_t x87;
        uint32_t abstract;
    } words[] = {
        {0x0301, 0x10},     {0x0302, 0x8'0000}, {0x0304, 0x08},     {0x0308, 0x04},
        {0x0310, 0x02},     {0x0320, 0x01},     {0x0700, 0x100},    {0x0B00, 0x200},
        {0x0200, 0x1'0000}, {0x0000, 0x2'0000}, {0x1300, 0x4'0000},
    };
    // Most of these words unmask exceptions, so a flag left over from earlier would fault.
    FpGetClearX87Status();
    for (const auto& [x87, abstract] : words) {
        EXPECT_EQ(FpControlAbstract(abstract, UINT32_MAX), abstract);
        EXPECT_EQ(X87Control(), x87);
        // An empty mask changes nothing, so this reads the current word back and ignores the
        // value.
        EXPECT_EQ(FpControlAbstract(UINT32_MAX, 0), abstract);
    }

    // Each layout has one precision code that the other lacks.
    FpSetX87Control(0x013F);
    EXPECT_EQ(FpControlAbstract(0, 0), 0x8'001FU);
    EXPECT_EQ(FpControlAbstract(UINT32_MAX, FpPrecisionField), 0xB'001FU);
    EXPECT_EQ(X87Control(), 0x003FU);
}

TEST_F(FloatingPointTest, StatusFlagsStayUntilCleared) {
    FpGetClearX87Status();
    // Volatile keeps the compiler from working out the division itself, which would raise no flag.
    volatile long double x = 0;
    x = 1 / x;
    EXPECT_EQ(FpGetX87Status() & 0x3F, 0x04U);
    EXPECT_EQ(FpStatusAbstract(), FpZeroDivide);
    EXPECT_EQ(FpClearStatusAbstract(), FpZeroDivide);
    EXPECT_EQ(FpStatusAbstract(), 0U);
}

TEST_F(FloatingPointTest, ClassifiesDoublesOfEitherSign) {
    using Limits = std::numeric_limits<double>;
    const struct {
        double value;
        int nan;
        int finite;
    } values[] = {{0, 0, 1},
                  {Limits::max(), 0, 1},
                  {Limits::infinity(), 0, 0},
                  {Limits::quiet_NaN(), 1, 0},
                  {Limits::signaling_NaN(), 1, 0}};
    for (const auto& [value, nan, finite] : values) {
        for (const double x : {value, -value}) {
            EXPECT_EQ(FpIsNan(x), nan) << x;
            EXPECT_EQ(FpIsFinite(x), finite) << x;
        }
    }
}

}  // namespace
}  // namespace tintora::test
