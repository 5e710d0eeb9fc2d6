/*
 * Tests the area-average resize from two sides. One fixture hands ResizeSuperCore a kernel table
 * whose single entry records its arguments, so that sizes, clipping, mode and plane pointers are
 * checked without averaging anything. The other goes through the public entry points with real
 * images and compares the pixels or the refusal. In the first, Run starts from an empty record and
 * a new table, while changes to request_ last until the test ends.
 */
#include "primitives/resize/super_core.h"

#include <cmath>

#include "tests/primitives/resize/fixtures.h"

namespace tintora::test {
namespace {

/// Runs the core on a kernel that only notes its arguments.
class ResizeSuperCoreTest : public testing::Test {
protected:
    Status Run() {
        calls.clear();
        ResizeSuperKernelTable table = {};
        // The one filled slot is C1, which planar C3 and C4 requests reach too, once per plane.
        // The second call fails, so the later planes show whether the core goes on.
        table.byFormat[Kind16u][C1] = [](const ResizeSuperArgs& args) {
            calls.push_back(args);
            return calls.size() == 2 ? StatusOutOfMemory : StatusOk;
        };
        return ResizeSuperCore(request_, table);
    }

    // Static because the recording lambda has no captures and so cannot reach a member of the
    // fixture.
    static inline std::vector<ResizeSuperArgs> calls;
    uint8_t src_[4][64] = {};
    uint8_t dst_[4][1] = {};
    ResizeRequest request_ = {.src = {src_[0], src_[1], src_[2], src_[3]},
                              .srcSize = {INT32_MAX, 12},
                              .srcStep = 20,
                              .srcRoi = {3, 2, 10, 50},
                              .dst = {dst_[0], dst_[1], dst_[2], dst_[3]},
                              .dstStep = 1,
                              .dstSize = {100, 100},
                              .xFactor = 0.5,
                              .yFactor = 0.5,
                              .layout = C1,
                              .kind = Kind16u};
};

TEST_F(ResizeSuperCoreTest, DerivesTheKernelsArguments) {
    // `limit` is the destination's width. In the third case 100 * 0.5 is cut to 10 pixels, which
    // cover 20 columns, yet 23 count as used; in the fourth, 0.6 of a pixel still gives 1. The
    // height of 10 is what 12 source rows leave below row 2.
    const struct {
        int width, limit;
        double xFactor, yFactor;
        int dstWidth, dstHeight, usedSrcWidth;
        ResizeSuperMode mode;
    } cases[] = {
        {10, 100, 0.4, 0.4, 4, 4, 10, SuperFractionalBoth},
        {9, 100, 1.0 / 3, 1 / 3.00000005, 3, 3, 9, SuperWholeBlocks},
        {100, 10, 0.5, 1 / 2.99999995, 10, 3, 23, SuperFractionalRows},
        {1, 100, 0.6, 1, 1, 10, 1, SuperFractionalColumns},
        // Widths that a float would round down, and that overflow an int on the way.
        {1 << 30, (1 << 26) + 2, 1, 1, (1 << 26) + 2, 10, (1 << 26) + 4, SuperWholeBlocks},
        {INT32_MAX, 100, 1.0 / (1 << 30), 1, 2, 10, INT32_MAX - 3, SuperWholeBlocks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        request_.srcRoi.width = c.width;
        request_.dstSize.width = c.limit;
        request_.xFactor = c.xFactor;
        request_.yFactor = c.yFactor;
        ASSERT_EQ(Run(), StatusOk);
        const ResizeSuperArgs& args = calls.at(0);
        EXPECT_EQ(std::tuple(args.dstWidth, args.dstHeight, args.usedSrcWidth, args.srcHeight, args.mode),
                  std::tuple(c.dstWidth, c.dstHeight, c.usedSrcWidth, 10, c.mode));
    }
}

TEST_F(ResizeSuperCoreTest, ServesEveryPlaneAndReportsTheFirstFailure) {
    request_.planar = true;
    for (const ResizeLayoutType layout : {C3, C4}) {
        request_.layout = layout;
        EXPECT_EQ(Run(), StatusOutOfMemory);
        ASSERT_EQ(std::ssize(calls), PixelStride(layout));
        for (size_t plane = 0; plane < calls.size(); ++plane) {
            // The region starts 2 rows of 20 bytes and 3 samples of 2 bytes into each plane.
            EXPECT_EQ(calls[plane].src.data, src_[plane] + 2 * 20 + 3 * 2);
            EXPECT_EQ(calls[plane].dst.data, dst_[plane]);
        }
    }
}

TEST_F(ResizeSuperCoreTest, RefusesWhatNoKernelServes) {
    for (const double factor : {1.5, std::nan("")}) {
        request_.yFactor = factor;
        EXPECT_EQ(Run(), StatusBadFactor);
    }
    // yFactor is still NaN, so this also fixes that a missing kernel is reported before a bad
    // factor.
    request_.kind = Kind16s;
    EXPECT_EQ(Run(), StatusBadInterpolation);
}

TINTORA_LEVEL_SUITE(ResizeSuperEntryTest, 0);

TEST_P(ResizeSuperEntryTest, AveragesTheClippedRegionIntoTheTopLeft) {
    for (const auto& [channels, resize] : EntryPoints) {
        // Each sample is 40 y + 4 x + its channel, so a block's average is the value at its centre.
        Bytes samples;
        for (int i = 0; i < 4 * 6 * channels; ++i) {
            samples.push_back(i / channels / 6 * 40 + i / channels % 6 * 4 + i % channels);
        }
        const TestImage src(samples, 4);
        const TestImage dst(3 * channels, 2);
        Bytes expected = dst.Samples();
        // The region is cut to 5 x 3 pixels, which hold 2 x 1 blocks. The first is centred on x =
        // 1.5, y = 1.5, hence 60 + 6, and the next lies 2 columns, or 8, further. The rest of the
        // destination keeps its bytes.
        for (int i = 0; i < 2 * channels; ++i) expected[i] = 60 + 6 + i / channels * 8 + i % channels;

        EXPECT_EQ(resize(src.data(), {6, 4}, src.step(), {1, 1, 9, 9}, dst.data(), dst.step(), {3, 2}, 0.5,
                         0.5, InterpolationSuper),
                  StatusOk);
        EXPECT_EQ(dst.Samples(), expected);
    }
}

TEST_P(ResizeSuperEntryTest, RefusesWithoutWriting) {
    const TestImage src(4 * 6, 6);
    const TestImage dst(4 * 6, 6);
    const auto resize = [&](double xFactor, double yFactor) {
        return Resize8uC4(src.data(), {6, 6}, src.step(), {0, 0, 6, 6}, dst.data(), dst.step(), {6, 6},
                          xFactor, yFactor, InterpolationSuper);
    };
    EXPECT_EQ(resize(0.5, 2), StatusBadInterpolation);
    EXPECT_EQ(resize(std::nan(""), 0.5), StatusBadInterpolation);
    EXPECT_EQ(resize(0, 0.5), StatusBadFactor);
    EXPECT_EQ(resize(1, 0.08), StatusEmptyDestination);

    // The size of this row of entries is 64 modulo 2^32.
    constexpr int Wide = (1 << 28) + 4;
    // 2^28 + 4 pixels of 4 channels at 4 bytes take 2^32 + 64 bytes. The image really has 24 bytes
    // a row, so the refusal must come before the source is read.
    EXPECT_EQ(Resize8uC4(src.data(), {Wide, 1}, 0, {0, 0, Wide, 1}, dst.data(), 0, {1, 1}, 1.0 / Wide, 1,
                         InterpolationSuper),
              StatusOutOfMemory);
    EXPECT_TRUE(dst.IsUntouched());
}

}  // namespace
}  // namespace tintora::test
