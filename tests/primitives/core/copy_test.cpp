#include "primitives/primitives.h"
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
    decltype(Copy8uC1)* copy;
    int srcBytes;
    int dstBytes;
    int moved;

    /// A channel is addressed by its own byte, so its row ends with the last sample.
    int SrcRowBytes(int width) const { return (width - 1) * srcBytes + (moved == 1 ? 1 : srcBytes); }
};

constexpr CopyCase Copies[] = {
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
    Random random(roi.width);
    const TestImage src(c.SrcRowBytes(roi.width), roi.height, from, random);
    const TestImage dst(roi.width * c.dstBytes, roi.height, to, random);

    Bytes expected = dst.Samples();
    for (int y = 0; y < roi.height; ++y) {
        for (int x = 0; x < roi.width; ++x) {
            std::copy_n(src.Row(y) + x * c.srcBytes, c.moved, &expected[(y * roi.width + x) * c.dstBytes]);
        }
    }
    ASSERT_EQ(c.copy(src.data(), src.step(), dst.data(), dst.step(), roi), StatusOk);
    EXPECT_TRUE(SameBytes(dst.Samples(), expected));
}

TINTORA_LEVEL_SUITE(CopyTest, 0);

TEST_P(CopyTest, MovesItsBytesAndNoOthers) {
    for (const CopyCase& c : Copies) {
        for (const int width : SweepWidths) {
            for (const Placement& placement : Placements) {
                CheckCopy(c, {width, 3}, placement, placement);
                CheckCopy(c, {width, 3}, {}, placement);
            }
        }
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
            const int rowBytes = 4 * width - 3;
            const TestImage image(rowBytes, 2, placement, random);
            Bytes expected = image.Samples();
            for (int x = 0; x < rowBytes; x += 4) expected[x] = expected[rowBytes + x] = 77;

            ASSERT_EQ(SetChannel8uC4(77, image.data(), image.step(), {width, 2}), StatusOk);
            EXPECT_TRUE(SameBytes(image.Samples(), expected)) << width << ", " << placement;
        }
    }
}

TEST(PlainCopyTest, CopiesForwardsOverAnOverlap) {
    Bytes row = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_EQ(Copy8uC4(row.data(), 0, row.data() + 2, 0, {2, 1}), StatusOk);
    EXPECT_EQ(row, (Bytes{1, 2, 1, 2, 1, 2, 1, 2, 1, 2}));

    row = {1, 2, 3, 4, 5, 6, 7};
    ASSERT_EQ(Copy16uC1AsBytes(row.data(), 0, row.data() + 1, 0, {3, 1}), StatusOk);
    EXPECT_EQ(row, (Bytes{1, 1, 2, 2, 4, 4, 6}));
}

}  // namespace
}  // namespace tintora::test
