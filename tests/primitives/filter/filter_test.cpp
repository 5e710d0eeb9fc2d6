/*
 * Checks Filter8uC1, Filter8uC3 and Filter8uC4 against a direct convolution. CheckFilter makes a
 * random source just large enough for the kernel, sums taps and pixels sample by sample, and lets
 * ModelQuotient turn each sum into the expected byte. The tests vary width, placement, tap size,
 * divisor and anchor around it. Others use results worked out by hand, count the requests made to
 * the heap, and check the order in which bad arguments are refused.
 */
#include "primitives/core/work_buffer.h"
#include "primitives/filter/operands.h"
#include "primitives/primitives.h"
#include "tests/primitives/filter/division_model.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/level_test.h"
#include "tests/support/test_image.h"

namespace tintora::test {
namespace {

struct Layout {
    decltype(Filter8uC1)* filter;
    int channels;
    // At levels above 0, the narrowest region for which a three-wide kernel requests a work
    // buffer.
    int minVectorWidth;
};

constexpr Layout Layouts[] = {{Filter8uC1, 1, 16}, {Filter8uC3, 3, 5}, {Filter8uC4, 4, 4}};

struct Kernel {
    ImageSize size;
    // Stored row by row, size.width taps to a row.
    std::vector<int32_t> taps;
    int divisor;
    ImagePoint anchor = {0, 0};
};

/// Mostly positive taps, and a divisor that keeps most results off the limits.
Kernel RandomKernel(ImageSize size, Random& random) {
    // Starting the divisor at 1 keeps it from being zero when no tap is positive. The anchor may
    // fall one place outside the kernel on either side.
    Kernel kernel = {size, {}, 1, {random.Between(-1, size.width), random.Between(-1, size.height)}};
    const int largest = random.Next() % 2 == 0 ? 9 : 32766;
    for (int i = 0; i < size.width * size.height; ++i) {
        kernel.taps.push_back(random.Between(-largest / 3, largest));
        // A divisor one above the sum of the positive taps keeps the result below 255; negative
        // taps can still pull it under 0.
        kernel.divisor += std::max(kernel.taps.back(), 0);
    }
    // Rounds down to a power of two, 21 to 16 for instance, so that the exact division is tested
    // too.
    if (random.Next() % 2 == 0) kernel.divisor = static_cast<int>(std::bit_floor<unsigned>(kernel.divisor));
    return kernel;
}

/// Filters a source that holds just the pixels within the kernel's reach, and compares with the formula.
void CheckFilter(const Layout& layout, ImageSize roi, const Kernel& kernel, const Placement& placement = {}) {
    const int channels = layout.channels;
    const auto [kernelWidth, kernelHeight] = kernel.size;
    SCOPED_TRACE(testing::Message() << channels << " channels, width " << roi.width << ", kernel "
                                    << kernelWidth << "x" << kernelHeight << " / " << kernel.divisor << ", "
                                    << placement);
    Random random(roi.width);
    const TestImage src((roi.width + kernelWidth - 1) * channels, roi.height + kernelHeight - 1, placement,
                        random);
    const TestImage dst(roi.width * channels, roi.height, placement);

    Bytes expected;
    for (int y = 0; y < roi.height; ++y) {
        for (int m = 0; m < roi.width * channels; ++m) {
            // Summed in 64 bits and cut to 32 at the end, which gives the value that a wrapping
            // 32-bit sum would have.
            int64_t sum = 0;
            for (int j = 0; j < kernelHeight; ++j) {
                const uint8_t* rightmost =
                    src.Row(y + kernelHeight - 1 - j) + m + (kernelWidth - 1) * channels;
                for (int i = 0; i < kernelWidth; ++i) {
                    // Taps run forwards while pixels run backwards from the bottom right, as a
                    // convolution requires. Steps of whole pixels keep each sum within one
                    // channel.
                    sum += int64_t{kernel.taps[j * kernelWidth + i]} * rightmost[-i * channels];
                }
            }
            expected.push_back(ModelQuotient<uint8_t>(static_cast<int32_t>(sum), kernel.divisor));
        }
    }

    // Shifts the source pointer to cancel the anchor, so the expected pixels do not depend on it.
    // A 3x2 kernel anchored at (1, 1) starts at row 0, column 1. The arithmetic is 64-bit because
    // an anchor of INT32_MIN would overflow an int.
    const int64_t origin = (int64_t{kernelHeight} - 1 - kernel.anchor.y) * src.step() +
                           (int64_t{kernelWidth} - 1 - kernel.anchor.x) * channels;
    ASSERT_EQ(layout.filter(src.data() + origin, src.step(), dst.data(), dst.step(), roi, kernel.taps.data(),
                            kernel.size, kernel.anchor, kernel.divisor),
              StatusOk);
    EXPECT_TRUE(SameBytes(dst.Samples(), expected));
}

TINTORA_LEVEL_SUITE(FilterTest, 0);

TEST_P(FilterTest, AnImpulseReproducesTheKernelAroundItsAnchor) {
    constexpr int Width = 16;
    constexpr int Step = Width + 2;
    constexpr int32_t Taps[] = {1, 2, 3, 4, 5, 6};
    Bytes src(4 * Step);
    // The 3x2 kernel anchored at (1, 1) reaches one pixel to the left, one to the right and one
    // row down, hence the two extra columns and the fourth row.
    uint8_t* const origin = &src[1];
    origin[Step + 5] = 10;

    Bytes expected(3 * Width);
    // The impulse at row 1, column 5 spreads over rows 0 and 1 and columns 4 to 6, with the taps
    // in their stored order.
    for (int i = 0; i < 6; ++i) expected[i / 3 * Width + 4 + i % 3] = 10 * Taps[i];
    Bytes dst(expected.size());
    ASSERT_EQ(Filter8uC1(origin, Step, dst.data(), Width, {Width, 3}, Taps, {3, 2}, {1, 1}, 1), StatusOk);
    EXPECT_EQ(dst, expected);
}

TEST_P(FilterTest, DividesKnownSums) {
    // Halves go to the even neighbour, so 3 / 2 and 5 / 2 both give 2. 91 / 14 is 6.5 and would
    // give 6, but the float reciprocal lifts it just above the half, to 7.
    constexpr struct {
        int32_t sum;
        int divisor;
        int result;
    } Cases[] = {
        {-5, 1, 0},
        {300, 1, 255},
        {INT32_MAX, 1, 255},
        {1, 2, 0},
        {3, 2, 2},
        {5, 2, 2},
        {509, 2, 254},
        {511, 2, 255},
        {INT32_MAX, 2, 255},
        {25, 10, 2},
        {35, 10, 4},
        {91, 14, 7},
        {382, 3, 127},
        {383, 3, 128},
        {INT32_MAX, 1 << 24, 128},
        {-7, -2, 4},
        {7, -2, 0},
        {INT32_MIN, -1, 255},
        {INT32_MIN, INT32_MIN, 1},
        {INT32_MAX, INT32_MIN, 0},
        {INT32_MAX, 1 << 30, 2},
    };
    const Bytes ones(32, 1);
    for (const auto& c : Cases) {
        // Every pixel is 1 and the outer taps are 0, so the sum is the middle tap itself.
        const int32_t taps[] = {0, c.sum, 0};
        Bytes dst(19);
        ASSERT_EQ(Filter8uC1(ones.data(), 32, dst.data(), 19, {19, 1}, taps, {3, 1}, {2, 0}, c.divisor),
                  StatusOk);
        EXPECT_EQ(dst, Bytes(19, c.result)) << c.sum << " / " << c.divisor;
    }
}

TEST_P(FilterTest, FollowsTheFormulaAtEveryWidthAndPlacement) {
    Random random;
    for (const Layout& layout : Layouts) {
        for (const Placement& placement : Placements) {
            // The filters refuse negative steps.
            if (placement.upwards) continue;
            for (const int width : SweepWidths) {
                const Kernel kernel = RandomKernel({random.Between(1, 13), random.Between(1, 4)}, random);
                CheckFilter(layout, {width, 2}, kernel, placement);
            }
        }
    }
}

TEST_P(FilterTest, TakesTapsOfAnySizeAndWrapsTheirSums) {
    for (const Layout& layout : Layouts) {
        for (const int32_t tap : {-32769, -32768, -32767, 32766, 32767, 32768, 1 << 24, INT32_MIN}) {
            // Dividing by the large tap brings sums that do not wrap back near the pixel it
            // multiplies, away from the limits. The tap is tried in both kernel rows.
            CheckFilter(layout, {21, 2}, {{3, 2}, {tap, 1, 2, 3, 4, 5}, tap});
            CheckFilter(layout, {21, 2}, {{3, 2}, {1, 2, 3, 4, tap, 5}, tap});
        }
    }
    // Enough 16-bit taps to pass 2^31; the negative divisor shows the wrapped sums.
    CheckFilter(Layouts[0], {21, 2}, {{25, 25}, std::vector<int32_t>(625, 32766), -(1 << 24)});
}

TEST_P(FilterTest, AnchorsMayLieFarOutsideTheKernel) {
    for (const Layout& layout : Layouts) {
        // The source pointer passed in lies far outside the image until the filter applies the
        // anchor, so its offsets must not be cut to 32 bits.
        CheckFilter(layout, {17, 2}, {{3, 2}, {1, 2, 3, 4, 5, 6}, 21, {INT32_MIN, INT32_MIN}});
    }
}

TEST_P(FilterTest, AllocatesOnlyForTheRowKernelsAndCanDoWithout) {
    Random random;
    const Kernel kernel = RandomKernel({3, 2}, random);
    for (const Layout& layout : Layouts) {
        // With 0 the first request fails, and CheckFilter still demands the same pixels.
        for (const int failAt : {FailingAllocator::Never, 0}) {
            const FailingAllocator heap(failAt);
            CheckFilter(layout, {layout.minVectorWidth - 1, 2}, kernel);
            // A kernel two taps wide requests nothing, even for a wide region.
            CheckFilter(layout, {40, 2}, RandomKernel({2, 3}, random));
            EXPECT_EQ(heap.requests(), 0);
            // Fifty rows show that the buffer is requested once for the call and not once for each
            // row.
            CheckFilter(layout, {layout.minVectorWidth, 50}, kernel);
            EXPECT_EQ(heap.requests(), Level() == 0 ? 0 : 1);
            EXPECT_LT(heap.bytesRequested(), 256u);
        }
    }
}

/// Real calls of these sizes would need gigabytes. Without a buffer they run as in the test above.
TEST(FilterWorkBufferTest, IsRefusedWhereItsSizeWouldWrap) {
    EXPECT_FALSE(WorkBuffer<FilterTapGroup>(FilterWorkGroups({1 << 15, 1 << 15}, 16)));
    EXPECT_FALSE(WorkBuffer<FilterTapGroup>(FilterWorkGroups({3, 3}, 1 << 30)));
    EXPECT_FALSE(WorkBuffer<FilterTapGroup>(FilterWorkGroups({INT32_MAX, INT32_MAX}, INT32_MAX)));
}

TEST_P(FilterTest, RefusesBadArgumentsInOrder) {
    const TestImage image(64, 4);
    uint8_t* const pixels = image.data();
    const int32_t taps[9] = {};
    for (const Layout& layout : Layouts) {
        // All the other arguments are bad too, so this shows that pointers are checked first.
        EXPECT_EQ(layout.filter(nullptr, 0, pixels, 0, {}, taps, {}, {}, 0), StatusNullPointer);
        EXPECT_EQ(layout.filter(pixels, 0, nullptr, 0, {}, taps, {}, {}, 0), StatusNullPointer);
        EXPECT_EQ(layout.filter(pixels, 0, pixels, 0, {}, nullptr, {}, {}, 0), StatusNullPointer);

        const int pixel = layout.channels;
        // Each case leaves the later checks failing as well: sizes come before the divisor, and
        // the divisor before the steps. Four pixels under a kernel three wide read six, so a
        // source step of 6 * pixel - 1 is one byte short. With four channels, 2^30 pixels take
        // 2^32 bytes, which would wrap to 0 and pass.
        const struct {
            ImageSize roi, kernelSize;
            int divisor, srcStep, dstStep;
            Status status;
        } cases[] = {
            {{0, 1}, {3, 3}, 0, 0, 0, StatusBadSize},
            {{4, -1}, {3, 3}, 0, 0, 0, StatusBadSize},
            {{4, 1}, {0, 3}, 0, 0, 0, StatusBadSize},
            {{4, 1}, {3, -1}, 0, 0, 0, StatusBadSize},
            {{4, 1}, {3, 3}, 0, 0, 0, StatusDivisorZero},
            {{4, 1}, {3, 3}, 1, 6 * pixel - 1, 64, StatusBadStep},
            {{4, 1}, {3, 3}, 1, 64, 4 * pixel - 1, StatusBadStep},
            {{4, 1}, {3, 3}, 1, -64, 64, StatusBadStep},
            {{4, 1}, {3, 3}, 1, 64, -64, StatusBadStep},
            // Row lengths that wrap in 32 bits.
            {{1 << 30, 1}, {1, 1}, 1, 64, 64, StatusBadStep},
            {{4, 1}, {INT32_MAX, 1}, 1, INT32_MAX, 64, StatusBadStep},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(
                layout.filter(pixels, c.srcStep, pixels, c.dstStep, c.roi, taps, c.kernelSize, {}, c.divisor),
                c.status)
                << pixel << " channels, case " << &c - cases;
        }
    }
    EXPECT_TRUE(image.IsUntouched());
}

}  // namespace
}  // namespace tintora::test
