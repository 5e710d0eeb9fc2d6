/*
 * Compares the mirror functions and their row kernels with Mirrored, a plain model that moves one
 * pixel at a time. The Mirrors table puts pixels of 2, 3 and 4 bytes behind one signature, so
 * CheckMirror can run the copying and the in-place form of each on the same random image. Further
 * tests cover images large enough to stream, the order of the argument checks, and a copy onto
 * overlapping memory. MirrorKernelTest calls the reversing kernels themselves at different
 * alignments.
 */
#include "primitives/core/implementations.h"
#include "tests/support/level_test.h"
#include "tests/support/test_image.h"

namespace tintora::test {
namespace {

constexpr int Axes[] = {MirrorAxisHorizontal, MirrorAxisVertical, MirrorAxisBoth};

// The pointer types are taken from the four-byte functions, so an entry for another pixel type
// must match their signature or be wrapped in a lambda that captures nothing.
struct MirrorCase {
    int bytes;
    decltype(Mirror8uC4)* copy;
    decltype(Mirror8uC4InPlace)* inPlace;
};

constexpr MirrorCase Mirrors[] = {
    {2,
     [](const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi, int axis) {
         return Mirror16uC1(reinterpret_cast<const uint16_t*>(src), srcStep, reinterpret_cast<uint16_t*>(dst),
                            dstStep, roi, axis);
     },
     [](uint8_t* srcDst, int step, ImageSize roi, int axis) {
         return Mirror16uC1InPlace(reinterpret_cast<uint16_t*>(srcDst), step, roi, axis);
     }},
    {3, Mirror8uC3, Mirror8uC3InPlace},
    {4, Mirror8uC4, Mirror8uC4InPlace},
};

Bytes Mirrored(const Bytes& pixels, int bytes, ImageSize size, int axis) {
    Bytes result(pixels.size());
    for (int y = 0; y < size.height; ++y) {
        // The horizontal axis swaps rows and the vertical one swaps columns. With both axes on a 2
        // x 2 image, pixel (0, 0) goes to (1, 1).
        const int toY = axis == MirrorAxisVertical ? y : size.height - 1 - y;
        for (int x = 0; x < size.width; ++x) {
            const int toX = axis == MirrorAxisHorizontal ? x : size.width - 1 - x;
            std::memcpy(&result[(toY * size.width + toX) * bytes], &pixels[(y * size.width + x) * bytes],
                        bytes);
        }
    }
    return result;
}

void CheckMirror(const MirrorCase& c, ImageSize roi, int axis, const Placement& placement) {
    SCOPED_TRACE(testing::Message() << c.bytes << " bytes, " << roi.width << " x " << roi.height << ", axis "
                                    << axis << ", " << placement);
    Random random(roi.width);
    const TestImage src(roi.width * c.bytes, roi.height, placement, random);
    const TestImage dst(roi.width * c.bytes, roi.height, placement);
    // Taken now because the in-place call below overwrites the source. For the same reason that
    // call comes last.
    const Bytes expected = Mirrored(src.Samples(), c.bytes, roi, axis);

    ASSERT_EQ(c.copy(src.data(), src.step(), dst.data(), dst.step(), roi, axis), StatusOk);
    EXPECT_TRUE(SameBytes(dst.Samples(), expected));
    ASSERT_EQ(c.inPlace(src.data(), src.step(), roi, axis), StatusOk);
    EXPECT_TRUE(SameBytes(src.Samples(), expected)) << "in place";
}

TINTORA_LEVEL_SUITE(MirrorTest, 0);

TEST_P(MirrorTest, PutsEveryPixelInItsMirroredPlace) {
    for (const MirrorCase& c : Mirrors) {
        for (const int axis : Axes) {
            int turn = 0;
            for (const int width : SweepWidths) {
                const Placement& placement = Placements[turn++ % std::size(Placements)];
                // One is added because width 1 is refused for every axis but the horizontal. Of
                // the two heights, 5 has a middle row that a horizontal mirror leaves in its
                // place.
                CheckMirror(c, {width + 1, 4}, axis, {});
                CheckMirror(c, {width + 1, 5}, axis, placement);
            }
        }
        // The smallest sizes accepted: only the dimension that is mirrored has to be at least 2.
        CheckMirror(c, {1, 2}, MirrorAxisHorizontal, {});
        CheckMirror(c, {2, 1}, MirrorAxisVertical, {});
    }
}

TEST_P(MirrorTest, StreamsLargeImagesOfWordsToTheSameResult) {
    // Wide steps make a large image of few pixels. Only the aligned one streams when it is reversed.
    for (const int axis : Axes) {
        // 33 rows at least 64 KiB apart exceed 2 MiB, which 32 such rows would only reach. Flip16
        // is expected to stream at level 2 only beyond 2 MiB.
        CheckMirror(Mirrors[0], {72, 33}, axis, {.flush = Flush::Start, .stepMultiple = 1 << 16});
        CheckMirror(Mirrors[0], {75, 33}, axis, {.padding = 1 << 16});
    }
}

TEST_P(MirrorTest, ChecksPointersThenSizesThenTheAxisThenTheMirroredSize) {
    // Several rows break more than one rule and name the status of the check that comes first. A 1
    // x 1 image with axis 3 reports the axis, though its size could not be mirrored either.
    const struct {
        ImageSize roi;
        int axis;
        Status status;
    } refusals[] = {
        {{0, 2}, 3, StatusBadSize},
        {{2, -1}, 3, StatusBadSize},
        {{1, 1}, 3, StatusBadMirrorAxis},
        {{2, 2}, -1, StatusBadMirrorAxis},
        {{2, 1}, MirrorAxisHorizontal, StatusBadSize},
        {{1, 2}, MirrorAxisVertical, StatusBadSize},
        {{2, 1}, MirrorAxisBoth, StatusBadSize},
        {{1, 2}, MirrorAxisBoth, StatusBadSize},
    };
    // Two rows of 8 bytes, enough for two pixels of up to 4 bytes each.
    const Bytes before = Random().Noise(16);
    Bytes image = before;
    const TestImage dst(8, 2);
    for (const MirrorCase& c : Mirrors) {
        EXPECT_EQ(c.copy(nullptr, 8, dst.data(), 8, {0, 0}, 3), StatusNullPointer);
        EXPECT_EQ(c.copy(image.data(), 8, nullptr, 8, {0, 0}, 3), StatusNullPointer);
        EXPECT_EQ(c.inPlace(nullptr, 8, {0, 0}, 3), StatusNullPointer);
        for (const auto& [roi, axis, status] : refusals) {
            EXPECT_EQ(c.copy(image.data(), 8, dst.data(), 8, roi, axis), status);
            EXPECT_EQ(c.inPlace(image.data(), 8, roi, axis), status);
        }
    }
    EXPECT_TRUE(dst.IsUntouched());
    EXPECT_EQ(image, before);
}

TEST(PlainMirrorTest, CopiesRowsForwardsOverAnOverlap) {
    // The first source row, at 0, lands at 2; the second, at 20, lands at 10.
    Bytes bytes(26);
    bytes[0] = 1;
    bytes[1] = 2;
    ASSERT_EQ(Mirror8uC3(bytes.data(), 20, bytes.data() + 10, -8, {2, 2}, MirrorAxisHorizontal), StatusOk);
    // Six bytes move from 0 to 2. Going forwards, the copy reads bytes it has just written, so 1,
    // 2 spreads up to index 7; a copy that allowed for the overlap would leave zeros from index 4.
    // The other row starts at 10, beyond the compared bytes.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 9), (Bytes{1, 2, 1, 2, 1, 2, 1, 2, 0}));
}

TINTORA_LEVEL_SUITE(MirrorKernelTest, 1);

TEST_P(MirrorKernelTest, ReversesElementsAtEveryAlignment) {
    const auto check = [](int bytes, auto mirror, auto exchange) {
        for (const int count : {1, 2, 3, 4, 5, 9, 22}) {
            for (const int gap : {0, 1, 2, 4, 8, 12}) {
                SCOPED_TRACE(testing::Message() << count << " x " << bytes << " bytes, gap " << gap);
                const Bytes elements = Random(count).Noise(count * bytes);
                const Bytes expected = Mirrored(elements, bytes, {count, 1}, MirrorAxisVertical);
                const TestImage src(elements, 1);
                for (const bool streaming : {false, true}) {
                    const TestImage dst(count * bytes, 1, {.gap = gap});
                    // The kernel takes the end of the destination row, not its start.
                    mirror(src.data(), dst.data() + count * bytes, count, streaming);
                    EXPECT_TRUE(SameBytes(dst.Samples(), expected));
                }
                const TestImage row(elements, 1, {.gap = gap});
                // Takes both ends of the row and the number of pairs to swap. Five elements make
                // two pairs, and the middle one stays where it is.
                exchange(row.data(), row.data() + count * bytes, count / 2);
                EXPECT_TRUE(SameBytes(row.Samples(), expected));
            }
        }
    };
    check(4, AtLevel(TINTORA_VECTOR_LEVELS(MirrorRow<4>)),
          AtLevel(TINTORA_VECTOR_LEVELS(MirrorRowInPlace<4>)));
    check(8, AtLevel(TINTORA_VECTOR_LEVELS(MirrorRow<8>)),
          AtLevel(TINTORA_VECTOR_LEVELS(MirrorRowInPlace<8>)));
    check(16, AtLevel(TINTORA_VECTOR_LEVELS(MirrorRow<16>)),
          AtLevel(TINTORA_VECTOR_LEVELS(MirrorRowInPlace<16>)));
}

}  // namespace
}  // namespace tintora::test
