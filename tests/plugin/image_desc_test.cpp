/*
 * Checks the arithmetic that turns a format, a width, a height and a pitch into byte counts and
 * plane positions. Each test runs a table of descriptions through free functions that keep no
 * state, and compares exact numbers. The tables mix packed, planar and 10-bit formats with
 * negative, oversized and unknown ones, as those decide rounding, clamping and refusal.
 */
#include "plugin/image/image_desc.h"

#include <gtest/gtest.h>

#include <array>

namespace tintora::test {
namespace {

using namespace plugin;
using Offsets = std::array<int64_t, 3>;
using Pitches = std::array<int32_t, 3>;

// Incomplete units are dropped. v210 packs 48 pixels into 128 bytes, so 5120 and 5247 bytes both
// hold 40 whole groups, or 1920 pixels, and 2882 bytes of RGB24 hold 960. The sign survives, and
// an unknown format gives 0.
TEST(ImageDesc, RowBytesBecomeAPitch) {
    const struct {
        uint32_t fcc;
        int rowBytes;
        int pitch;
    } cases[] = {
        {eQFCC_v210, 5120, 1920}, {eQFCC_v210, 5247, 1920}, {eQFCC_r210, 7680, 1920},
        {eQFCC_RGB24, 2882, 960}, {eQFCC_NV12, 1920, 1920}, {FourccYvu9, 18, 16},
        {eQFCC_YUY2, -8, -4},     {0x12345678, 100, 0},     {eQFCC_RGB8, INT32_MAX, INT32_MAX},
    };
    for (const auto& [fcc, rowBytes, pitch] : cases) {
        EXPECT_EQ(PitchPixelsFromRowBytes(fcc, rowBytes), pitch) << fcc;
    }
}

// A pitch of 0 means that the width sets the row. Padding applies to the row, not to PitchBytes:
// 65 pixels of r210 are 260 bytes, but a row takes 512. A negative height counts by its size, a
// negative width as a huge unsigned number, and a product beyond 64 bits stops at UINT64_MAX.
TEST(ImageDesc, SizesArePaddedAndNeverWrap) {
    const struct {
        ImageDesc desc;
        int64_t pitchBytes;
        int64_t rowBytes;
        uint64_t bufferSize;
    } cases[] = {
        {{eQFCC_YVYU, 1920, 1080, 0}, 0, 3840, 4'147'200},
        {{eQFCC_v210, 1920, 1080, 0}, 0, 5120, 5'529'600},
        {{eQFCC_r210, 65, -2, 65}, 260, 512, 1024},
        {{eQFCC_RGB24, 4, -3, 5}, 16, 16, 48},
        {{eQFCC_I420, 720, 576, 768}, 768, 768, 663'552},
        {{0x12345678, 8, 8, 8}, 0, 0, 0},
        {{eQFCC_RGB32, 65536, 65536, 0}, 0, 262'144, uint64_t{1} << 34},
        {{eQFCC_RGB32, -1, INT32_MIN, 0}, 0, 4 * int64_t{UINT32_MAX}, UINT64_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(PitchBytes(&c.desc), c.pitchBytes);
        EXPECT_EQ(ImageRowBytes(&c.desc), c.rowBytes);
        EXPECT_EQ(ImageBufferSize(&c.desc), c.bufferSize);
    }
    // A null description counts as an empty image.
    EXPECT_EQ(PitchBytes(nullptr) + ImageRowBytes(nullptr) + ImageBufferSize(nullptr), 0U);
}

// The last column is relative to each plane's own start. In I420 at 720 wide, pixel 4 of row 3
// lies at 3 * 720 + 4 = 2164, and its chroma in row 1, column 2, at 360 + 2 = 362. YV12 and YVYU
// store V before U, so their second and third offsets trade places.
TEST(ImageDesc, KnowsWhereEachPlaneAndPixelLies) {
    const struct {
        ImageDesc desc;
        bool asPlanes;
        Offsets planes;
        Pitches pitches;
        bool bottomUp;
        Offsets pixel4OfRow3;
    } cases[] = {
        {{eQFCC_I420, 720, 576, 0}, false, {0, 414'720, 518'400}, {720, 360, 360}, false, {2164, 362, 362}},
        {{eQFCC_YV12, 8, -4, 16}, false, {0, 80, 64}, {16, 8, 8}, false, {52, 10, 10}},
        {{eQFCC_UYVY, 8, 4, 0}, false, {0, -1, -1}, {16, -1, -1}, false, {56, 0, 0}},
        {{eQFCC_UYVY, 8, 4, 0}, true, {0, 32, 48}, {8, 4, 4}, false, {28, 14, 14}},
        {{eQFCC_YVYU, 8, 4, 0}, true, {0, 48, 32}, {8, 4, 4}, false, {28, 14, 14}},
        {{eQFCC_RGB24, 5, 4, 0}, true, {0, -1, -1}, {16, -1, -1}, true, {60, 0, 0}},
        {{eQFCC_RGB8, 5, -4, 0}, false, {0, -1, -1}, {8, -1, -1}, false, {28, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The -1 marks entries that GetPlaneLayout leaves alone when a format has fewer planes;
        // GetPlaneStartOffsets writes 0 there instead.
        Offsets offsets = {-1, -1, -1};
        Pitches pitches = {-1, -1, -1};
        bool bottomUp = false;
        ASSERT_TRUE(GetPlaneLayout(&c.desc, offsets.data(), pitches.data(), &bottomUp, c.asPlanes));
        EXPECT_EQ(offsets, c.planes);
        EXPECT_EQ(pitches, c.pitches);
        EXPECT_EQ(bottomUp, c.bottomUp);
        ASSERT_TRUE(GetPlaneStartOffsets(&c.desc, 4, 3, offsets.data(), c.asPlanes));
        EXPECT_EQ(offsets, c.pixel4OfRow3);
    }

    Offsets offsets;
    const ImageDesc tenBit = {eQFCC_v210, 48, 4, 48};
    ASSERT_TRUE(GetPlaneStartOffsets(&tenBit, 13, 2, offsets.data(), false));
    EXPECT_EQ(offsets, (Offsets{272, 0, 0}));

    bool isYuv = false, isPlanar = false;
    int32_t bits = 0;
    // I420 has 8 bits of luma for each pixel, and two chroma bytes shared by four pixels add 4.
    ASSERT_TRUE(GetFourccLayout(&cases[0].desc, &isYuv, &isPlanar, &bits));
    EXPECT_EQ(std::tuple(isYuv, isPlanar, bits), std::tuple(true, true, 12));
}

// Subsampled formats need an even width and pitch, and a pitch may not be negative or below the
// width. NV12 and v210 have a row size but no layout here. A width of 1 << 29 makes 2^31 bytes a
// row, one more than int32_t holds.
TEST(ImageDesc, RefusesWhatItCannotAddress) {
    const ImageDesc refused[] = {
        {eQFCC_UYVY, 719, 2, 0}, {eQFCC_I420, 720, 2, 721},    {eQFCC_RGB32, 8, 2, 7},
        {eQFCC_NV12, 8, 2, 0},   {eQFCC_v210, 48, 2, 0},       {eQFCC_RGB32, 8, 2, -8},
        {eQFCC_RGB32, -8, 2, 0}, {eQFCC_RGB32, 1 << 29, 1, 0},
    };
    Offsets offsets;
    Pitches pitches;
    for (const ImageDesc& desc : refused) {
        EXPECT_FALSE(GetPlaneLayout(&desc, offsets.data(), pitches.data(), nullptr, false))
            << &desc - refused;
    }
    EXPECT_FALSE(GetPlaneStartOffsets(nullptr, 0, 0, offsets.data(), false));
}

}  // namespace
}  // namespace tintora::test
