/*
 * Checks the copy primitives and the kernels under them by one method. A CopyCase tells how many
 * bytes of each pixel move. CheckCopy fills both images with noise, applies that rule to a
 * snapshot of the destination and compares it with the real result, so a byte that should have
 * stayed counts as much as one that should have moved. SweepCopy repeats this over widths and
 * placements, and AsCopy gives kernels the signature they need to take part.
 */
#include <functional>

#include "primitives/core/implementations.h"
#include "primitives/core/plane.h"
#include "primitives/core/row_helpers.h"
#include "tests/support/level_test.h"
#include "tests/support/test_image.h"

namespace tintora::test {
namespace {

Status Copy16uC1AsBytes(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Copy16uC1(reinterpret_cast<const uint16_t*>(src), srcStep, reinterpret_cast<uint16_t*>(dst),
                     dstStep, roi);
}

/// A copy moves the first `moved` bytes of every pixel.
struct CopyCase {
    const char* name;
    std::function<decltype(Copy8uC1)> copy;
    int srcBytes;
    int dstBytes;
    int moved;

    /// A channel is addressed by its own byte, so its row ends with the last sample.
    int RowBytes(int width, int pixelBytes) const {
        // A channel of five 4-byte pixels spans 4 * 4 + 1 = 17 bytes, not 20, so the three bytes
        // after the last sample lie outside the row.
        return (width - 1) * pixelBytes + (moved == 1 ? 1 : pixelBytes);
    }
};

const CopyCase Copies[] = {
    {"Copy8uC4", Copy8uC4, 4, 4, 4},
    {"Copy8uC3", Copy8uC3, 3, 3, 3},
    {"Copy16uC1", Copy16uC1AsBytes, 2, 2, 2},
    {"Copy8uC1", Copy8uC1, 1, 1, 1},
    {"CopyChannel8uC4C1", CopyChannel8uC4C1, 4, 1, 1},
    {"Copy8uC3ToC4", Copy8uC3ToC4, 3, 4, 3},
    {"Copy8uC4ToC3", Copy8uC4ToC3, 4, 3, 3},
};

void CheckCopy(const CopyCase& c, ImageSize roi, const Placement& from, const Placement& to) {
    SCOPED_TRACE(testing::Message() << c.name << ", width " << roi.width << ", " << from << " to " << to);
    // Seeding with the width makes a failing case repeat with the same bytes.
    Random random(roi.width);
    const TestImage src(c.RowBytes(roi.width, c.srcBytes), roi.height, from, random);
    const int dstRowBytes = c.RowBytes(roi.width, c.dstBytes);
    const TestImage dst(dstRowBytes, roi.height, to, random);

    // The snapshot has to come before the call. Bytes that the loop skips, such as the fourth of
    // each pixel in Copy8uC3ToC4, keep their noise in it.
    Bytes expected = dst.Samples();
    for (int y = 0; y < roi.height; ++y) {
        for (int x = 0; x < roi.width; ++x) {
            std::copy_n(src.Row(y) + x * c.srcBytes, c.moved, &expected[y * dstRowBytes + x * c.dstBytes]);
        }
    }
    ASSERT_EQ(c.copy(src.data(), src.step(), dst.data(), dst.step(), roi), StatusOk);
    EXPECT_TRUE(SameBytes(dst.Samples(), expected));
}

void SweepCopy(const CopyCase& c) {
    int turn = 0;
    for (const int width : SweepWidths) {
        // `turn` runs on from width to width, so the placements are spread over the sweep instead
        // of multiplying it. Each width uses up two.
        const auto next = [&turn] { return Placements[turn++ % std::size(Placements)]; };
        CheckCopy(c, {width, 3}, {}, {});
        CheckCopy(c, {width, 3}, {}, next());
        const Placement from = next();
        CheckCopy(c, {width, 3}, from, from);
    }
}

TINTORA_LEVEL_SUITE(CopyTest, 0);

TEST_P(CopyTest, MovesItsBytesAndNoOthers) {
    for (const CopyCase& c : Copies) SweepCopy(c);
}

TEST_P(CopyTest, FusesRowsOnlyWhenBothImagesAllowIt) {
    // Three bytes of padding make the channel's step that of a gap-free image.
    for (const CopyCase& c : Copies) {
        // For the channel copy a source row is 20 * 4 + 1 = 81 bytes, and 3 more make 84 = 21 * 4.
        // The second call pads the destination as well, where a fused copy would write into the
        // padding.
        CheckCopy(c, {21, 3}, {.padding = 3}, {});
        CheckCopy(c, {21, 3}, {.padding = 3}, {.padding = 1});
    }
}

TEST_P(CopyTest, LargeImagesArriveWhole) {
    // A row is 262,148 bytes and the image just over a mebibyte. The steps, 262,149 and 262,153,
    // are odd, so the alignment changes from row to row.
    CheckCopy(Copies[0], {65'537, 4}, {.padding = 1}, {.padding = 5});
}

TEST_P(CopyTest, CopyVector32CopiesExactlyItsElements) {
    const auto copy = AtLevel(TINTORA_LEVELS(CopyVector32));
    for (const int count : SweepWidths) {
        const TestImage src(Random(count).Noise(4 * count), 1);
        const TestImage dst(4 * count, 1, {.gap = count % 7});
        EXPECT_EQ(copy(nullptr, dst.data(), 0), StatusNullPointer);
        EXPECT_EQ(copy(src.data(), nullptr, 0), StatusNullPointer);
        // The last two would overflow a 32-bit byte count: 2^29 elements are 2^31 bytes, and 2^30
        // + 1 elements would wrap to a plausible 4.
        for (const int bad : {0, -1, 1 << 29, (1 << 30) + 1}) {
            EXPECT_EQ(copy(src.data(), dst.data(), bad), StatusBadSize);
        }
        EXPECT_TRUE(dst.IsUntouched());

        EXPECT_EQ(copy(src.data(), dst.data(), count), StatusOk);
        EXPECT_TRUE(SameBytes(dst.Samples(), src.Samples())) << count;
    }
}

TEST_P(CopyTest, RefusesNullPointersBeforeEmptyRegions) {
    const TestImage image(16, 2);
    uint8_t* const pixels = image.data();
    for (const CopyCase& c : Copies) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.copy(nullptr, 16, pixels, 16, {0, 0}), StatusNullPointer);
        EXPECT_EQ(c.copy(pixels, 16, nullptr, 16, {0, 0}), StatusNullPointer);
        EXPECT_EQ(c.copy(pixels, 16, pixels, 16, {0, 2}), StatusBadSize);
        EXPECT_EQ(c.copy(pixels, 16, pixels, 16, {2, -1}), StatusBadSize);
    }
    EXPECT_EQ(SetChannel8uC4(1, nullptr, 16, {0, 0}), StatusNullPointer);
    EXPECT_EQ(SetChannel8uC4(1, pixels, 16, {2, 0}), StatusBadSize);
    EXPECT_TRUE(image.IsUntouched());
}

TEST_P(CopyTest, SetChannelWritesEveryFourthByte) {
    Random random;
    for (const int width : SweepWidths) {
        for (const Placement& placement : Placements) {
            // The row ends with the last sample: three pixels make 9 bytes, with samples at 0, 4
            // and 8.
            const int rowBytes = 4 * width - 3;
            const TestImage image(rowBytes, 2, placement, random);
            Bytes expected = image.Samples();
            for (int x = 0; x < rowBytes; x += 4) expected[x] = expected[rowBytes + x] = 77;

            ASSERT_EQ(SetChannel8uC4(77, image.data(), image.step(), {width, 2}), StatusOk);
            EXPECT_TRUE(SameBytes(image.Samples(), expected)) << width << ", " << placement;
        }
    }
}

/// Presents a kernel for regions, or for rows, as a copy primitive. Its count is `perPixel` a pixel.
template <typename Kernel, typename... Options>
auto AsCopy(Kernel kernel, int perPixel, Options... options) {
    return [=](const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
        const ConstPlane from(src, srcStep);
        const Plane to(dst, dstStep);
        const Extent extent(roi.width * perPixel, roi.height);
        // A kernel that accepts whole planes gets them, and any other is called for each row.
        // Nothing a kernel returns is looked at, so the wrapper reports StatusOk and only the
        // bytes can fail a test.
        if constexpr (std::is_invocable_v<Kernel, ConstPlane, Plane, Extent, Options...>) {
            kernel(from, to, extent, options...);
        } else {
            ForEachRow(
                extent, [=](auto... row) { kernel(row..., options...); }, from, to);
        }
        return StatusOk;
    };
}

TINTORA_LEVEL_SUITE(CopyKernelTest, 1);

TEST_P(CopyKernelTest, StreamsRunsOfAnyLength) {
    const CopyCase region = {"Copy2D", AsCopy(AtLevel(TINTORA_VECTOR_LEVELS(Copy2D)), 3, true), 3, 3, 3};
    SweepCopy(region);
    SweepCopy({"CopyRow", AsCopy(AtLevel(TINTORA_VECTOR_LEVELS(CopyRow)), 3, true), 3, 3, 3});
    CheckCopy(region, {180'001, 1}, {}, {.gap = 5});  // Two stretches of reading ahead, and a rest.
}

TEST_P(CopyKernelTest, CopiesBackwardsWhereTheDestinationIsJustAheadInItsPage) {
    const CopyCase region = {"Copy2D", AsCopy(AtLevel(TINTORA_VECTOR_LEVELS(Copy2D)), 3, false), 3, 3, 3};
    for (const int width : SweepWidths) {
        // A run is 3 * width bytes, so a gap of `width` puts the destination less than one run
        // ahead of the source's offset. The images are separate, so copying in either direction
        // must give the same bytes.
        CheckCopy(region, {width, 1}, {.flush = Flush::Start}, {.flush = Flush::Start, .gap = width});
    }
}

TEST_P(CopyKernelTest, MovesChannelsAndLeavesTheOthers) {
    SweepCopy({"C1 to C4", AsCopy(AtLevel(TINTORA_VECTOR_LEVELS(CopyChannel8uC1C4Row)), 1), 1, 4, 1});
    SweepCopy({"8u AC4", AsCopy(AtLevel(TINTORA_VECTOR_LEVELS(CopyAC4Row<uint8_t>)), 4), 4, 4, 3});
    // The count takes in all four samples of a pixel, yet only 6 of its 8 bytes move.
    SweepCopy({"16u AC4", AsCopy(AtLevel(TINTORA_VECTOR_LEVELS(CopyAC4Row<uint16_t>)), 4), 8, 8, 6});
    // The 16-bit kernels below are listed from level 2 up, so level 1 has none to pick.
    if (Level() < 2) return;
    const auto widen =
        AtLevel(L2::CopyC3ToC4Rows<uint16_t>, L3::CopyC3ToC4Rows<uint16_t>, L4::CopyC3ToC4Rows<uint16_t>);
    const auto narrow =
        AtLevel(L2::CopyC4ToC3Rows<uint16_t>, L3::CopyC4ToC3Rows<uint16_t>, L4::CopyC4ToC3Rows<uint16_t>);
    SweepCopy({"16u C3 to C4", AsCopy(widen, 1), 6, 8, 6});
    SweepCopy({"16u C4 to C3", AsCopy(narrow, 1), 8, 6, 6});
}

TEST(ExtentTest, CountsTheSamplesOfFusedRowsIn64Bits) {
    // A gap-free 65536 x 65536 image is one run of 2^32 samples, which a 32-bit product would make 0.
    ptrdiff_t runs = 0;
    ptrdiff_t samples = 0;
    ForEachRow(Extent(ImageSize{65'536, 65'536}).FusedIf(true), [&](ptrdiff_t width) {
        ++runs;
        samples = width;
    });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(samples, ptrdiff_t{1} << 32);
}

TEST(PlainCopyTest, CopiesForwardsOverAnOverlap) {
    Bytes row = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Moving single bytes in order repeats the first two along the row. Loading four at once would
    // carry the 3 and 4 along as well.
    ASSERT_EQ(Copy8uC4(row.data(), 0, row.data() + 2, 0, {2, 1}), StatusOk);
    EXPECT_EQ(row, (Bytes{1, 2, 1, 2, 1, 2, 1, 2, 1, 2}));

    row = {1, 2, 3, 4, 5, 6, 7};
    // Here whole 16-bit samples move: {1, 2} lands on bytes 1 and 2, so the next sample reads {2,
    // 4}.
    ASSERT_EQ(Copy16uC1AsBytes(row.data(), 0, row.data() + 1, 0, {3, 1}), StatusOk);
    EXPECT_EQ(row, (Bytes{1, 1, 2, 2, 4, 4, 6}));
}

}  // namespace
}  // namespace tintora::test
