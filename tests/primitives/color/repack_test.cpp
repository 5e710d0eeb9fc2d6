/*
 * Checks the conversions that move YUV samples between layouts without changing them. MoveSamples
 * is the model for the sweep and for the large images, whose bytes must come out the same when
 * streaming stores take over. A separate test pins the row counts and plane positions at which
 * that happens.
 */
#include "primitives/color/streaming.h"
#include "tests/primitives/color/conversions.h"
#include "tests/support/level_test.h"

namespace tintora::test {
namespace {

void MoveSamples(const Picture& src, const Picture& dst, int x, int y) {
    dst.Y(x, y) = src.Y(x, y);
    // A 4:2:0 destination takes the chroma of the even rows as it is, with no averaging over row
    // pairs.
    if (Is420(dst.format) && y % 2 != 0) return;
    dst.U(x, y) = src.U(x, y);
    dst.V(x, y) = src.V(x, y);
}

TINTORA_LEVEL_SUITE(RepackTest, 0);

TEST_P(RepackTest, MovesEverySampleToItsPlace) {
    for (const Conversion& c : Repackers()) SweepAgainstModel(c, MoveSamples);
}

TEST_P(RepackTest, KnownBytes) {
    const Bytes yuy2 = {1, 2, 3, 4};
    Bytes out(4);
    ConvertYuy2ToUyvy(yuy2.data(), 4, out.data(), 4, {2, 1});
    EXPECT_EQ(out, (Bytes{2, 1, 4, 3}));
    ConvertYuy2ToYvyu(yuy2.data(), 4, out.data(), 4, {2, 1});
    EXPECT_EQ(out, (Bytes{1, 4, 3, 2}));

    const Bytes yv12 = {1, 2, 3, 4, 5, 6};
    // planes[1] holds V and planes[2] holds U, so the 6 lands in the U place of both rows.
    const uint8_t* const planes[3] = {&yv12[0], &yv12[4], &yv12[5]};
    const int steps[3] = {2, 1, 1};
    out.resize(8);
    ConvertYv12ToYuy2(planes, steps, out.data(), 4, {2, 2});
    EXPECT_EQ(out, (Bytes{1, 6, 2, 5, 3, 6, 4, 5}));
}

// Streaming goes by the steps, so a few rows that lie far apart reach it. A streaming store that
// is chosen for a misaligned row faults.
TEST_P(RepackTest, LargeImagesGiveTheSameBytes) {
    constexpr Placement Aligned = {.name = "far apart", .flush = Flush::Start, .stepMultiple = 0x18000};
    constexpr Placement OffStart = {
        .name = "shifted", .flush = Flush::Start, .gap = 8, .stepMultiple = 0x18000};
    // The step leaves 8 when divided by 16, so aligned and misaligned rows alternate.
    constexpr Placement OffStep = {.name = "drifting", .flush = Flush::Start, .stepMultiple = 0x18008};
    for (const char* name : {"Yuy2ToUyvy", "Yuy2ToYvyu", "Yv12ToYuy2", "Yv12ToUyvy"}) {
        for (const Placement& to : {Aligned, OffStart, OffStep}) {
            CheckAgainstModel(Named(name), MoveSamples, {127, 5}, Aligned, to);
        }
        CheckAgainstModel(Named(name), MoveSamples, {127, 5}, OffStep, Aligned);
    }
}

TEST(RepackStreamingTest, BeginsAboveHalfAMegabyteOfRows) {
    alignas(16) uint8_t memory[32] = {};
    const Plane dst(memory, 2048);
    const ConstPlane src(memory, 2048);
    // A row counts with the steps of both planes, 4096 bytes here. 128 rows make exactly 524288,
    // and the limit itself does not stream.
    EXPECT_FALSE(should_stream::Repacking(128, dst, src));
    EXPECT_TRUE(should_stream::Repacking(129, dst, src));
    EXPECT_TRUE(should_stream::Repacking(1 << 20, dst, src));  // 2^32 bytes.
    EXPECT_FALSE(should_stream::Repacking(1000, dst, ConstPlane(memory, -2048)));

    // Only YUY2 counts an odd last row, and only YUY2 minds where the planes lie.
    const ConstPlane y(memory, 1024), chroma(memory, 512), shifted(memory + 1, 512);
    // The four planes again make 4096 bytes a row. Without its odd last row, 129 would come down
    // to 128 and only reach the limit.
    EXPECT_TRUE(should_stream::Yv12ToYuy2(129, dst, y, chroma, chroma));
    EXPECT_FALSE(should_stream::Yv12ToUyvy(129, dst, y, chroma, chroma));
    EXPECT_FALSE(should_stream::Yv12ToYuy2(130, dst, y, chroma, shifted));
    EXPECT_TRUE(should_stream::Yv12ToUyvy(130, dst, y, chroma, shifted));
}

}  // namespace
}  // namespace tintora::test
