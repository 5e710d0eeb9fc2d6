// Streaming shows in no result, so the rules are checked here, on both sides of each threshold.
#include "primitives/core/streaming.h"

#include <gtest/gtest.h>

#include <functional>

namespace tintora::test {
namespace {

namespace rule = should_stream;

constexpr int KiB = 1024;
constexpr int MiB = 1024 * KiB;

// The alignment makes aligned + n lie exactly n bytes past a 16-byte boundary, for n below 16.
alignas(16) uint8_t aligned[64];

/// The smallest size at which a rule says yes, or Never.
constexpr ptrdiff_t Never = ptrdiff_t{1} << 40;
// Bisects, so the rule must stay true once it has become true. Size 0 is taken as a no without
// asking, and a rule that never agrees leaves high at Never.
ptrdiff_t Threshold(const std::function<bool(ptrdiff_t)>& streams) {
    ptrdiff_t low = 0;
    ptrdiff_t high = Never;
    while (high - low > 1) {
        const ptrdiff_t middle = (low + high) / 2;
        (streams(middle) ? high : low) = middle;
    }
    return high;
}

TEST(StreamingTest, CopiesStreamFromHalfTheCache) {
    const auto image = [](int level, int cache) {
        return Threshold([=](ptrdiff_t bytes) { return rule::ImageCopy(level, bytes, cache); });
    };
    EXPECT_EQ(image(1, 0), MiB + 1);
    EXPECT_EQ(image(2, 0), Never);
    // Half of this cache would be 512 KiB, yet streaming is expected only from 1 MiB.
    EXPECT_EQ(image(2, MiB), MiB);
    EXPECT_EQ(image(4, 16 * MiB), 8 * MiB);

    const auto vector = [](int level, int src, int dst, int cache) {
        return Threshold([=](ptrdiff_t bytes) {
            return rule::VectorCopy(level, aligned + src, aligned + dst, bytes, cache);
        });
    };
    EXPECT_EQ(vector(1, 0, 0, 0), Never);
    EXPECT_EQ(vector(1, 0, 0, 128 * KiB), 512 * KiB);
    EXPECT_EQ(vector(2, 4, 0, 512 * KiB), MiB);
    // The destination lies 4 bytes past a boundary, and the 12 bytes up to the next one come on
    // top of half the cache.
    EXPECT_EQ(vector(2, 0, 4, 8 * MiB), 4 * MiB + 12);
    EXPECT_EQ(vector(2, 4, 4, 8 * MiB), Never);
}

TEST(StreamingTest, FillsStreamFromTheWholeCache) {
    const auto image = [](int cache) {
        return Threshold([=](ptrdiff_t bytes) { return rule::ImageFill(bytes, cache); });
    };
    EXPECT_EQ(image(0), Never);
    EXPECT_EQ(image(256 * KiB), 512 * KiB + 1);
    EXPECT_EQ(image(4 * MiB), 4 * MiB);
    // Here 15 bytes lead up to the first aligned address.
    EXPECT_EQ(Threshold([](ptrdiff_t bytes) { return rule::Zeroing(aligned + 1, bytes, MiB); }), MiB + 15);

    const auto vector = [](int dst, int elementBytes, int cache) {
        return Threshold(
            [=](ptrdiff_t count) { return rule::VectorFill(aligned + dst, elementBytes, count, cache); });
    };
    EXPECT_EQ(vector(0, 4, 0), Never);
    // VectorFill counts elements, so 1 MiB becomes MiB / 4 of them.
    EXPECT_EQ(vector(2, 4, 512 * KiB), MiB / 4 + 1);
    EXPECT_EQ(vector(8, 16, 4 * MiB), 4 * MiB / 16 + 1);
    EXPECT_EQ(vector(1, 2, MiB), Never);
    EXPECT_EQ(vector(2, 8, MiB), Never);
}

TEST(StreamingTest, MirrorsCountSourceAndDestination) {
    const auto pixels32 = [](int cache) {
        return Threshold([=](ptrdiff_t rows) { return rule::Mirror32({512, rows}, cache); });
    };
    EXPECT_EQ(pixels32(0), Never);
    // A row of 512 four-byte pixels counts 4096 bytes, source and destination together. 256 rows
    // make exactly 1 MiB, which is not yet enough; in the next case 512 rows reach the 2 MiB
    // cache.
    EXPECT_EQ(pixels32(512 * KiB), 257);
    EXPECT_EQ(pixels32(2 * MiB), 512);

    // A negative step counts by its size: 513 rows of 2048 bytes are the first to pass 1 MiB.
    EXPECT_EQ(Threshold([](ptrdiff_t rows) { return rule::Flip16(1, -2048, rows); }), 513);
    EXPECT_EQ(Threshold([](ptrdiff_t rows) { return rule::Flip16(2, 2048, rows); }), 1025);

    const auto reverse16 = [](ConstPlane src, Plane dst, int width) {
        return Threshold([=](ptrdiff_t rows) { return rule::Reverse16(src, dst, {width, rows}); });
    };
    // Seven words from offset 2 end at byte 16, so the right end of the destination row is
    // aligned. The next case starts at 0 and ends at 14, and never streams.
    EXPECT_EQ(reverse16({aligned, 2048}, {aligned + 2, 2048}, 7), 257);
    EXPECT_EQ(reverse16({aligned, 2048}, {aligned, 2048}, 7), Never);
    EXPECT_EQ(reverse16({aligned + 2, 2048}, {aligned, 2048}, 8), Never);
    // A step of 2050 loses the 16-byte alignment from the second row on.
    EXPECT_EQ(reverse16({aligned, 2050}, {aligned, 2048}, 8), Never);
    EXPECT_EQ(reverse16({aligned, 2048}, {aligned, 2050}, 8), Never);
}

}  // namespace
}  // namespace tintora::test
