/*
 * Checks the RGB to YUV encoders against a model of single pixels. EncodePixel asks PixelsInLanes
 * whether a pixel falls where the vector code works in 16-bit lanes, and Luma and Chroma then
 * repeat either that arithmetic or the plain 32-bit one, truncation included, because the two can
 * differ by one. The sweep compares images with the model, and KnownColours pins both kinds of
 * arithmetic to fixed numbers.
 */
#include <algorithm>
#include <array>

#include "tests/primitives/color/conversions.h"
#include "tests/support/level_test.h"

namespace tintora::test {
namespace {

using enum Format;

/// How many pixels at the start of a row the vector levels encode in 16-bit lanes.
int PixelsInLanes(Format to, int width) {
    // The `&` tests a single bit of what is left over: a width of 46 gives 32 + 8 = 40, while 24
    // gives 8 and 16 gives 0.
    if (to == Yuy2) return width / 32 * 32 + (width & 8);
    if (to == I420) return width / 16 * 16 + (width & 4);
    return width / 8 * 8;
}

int Luma(const uint8_t* bgr, bool inLanes) {
    // Each product loses its low bits before the sum, which is why (39, 39, 39) gives 6399 >> 7 =
    // 49 here and 50 by the plain formula.
    if (inLanes) return (8422 * bgr[2] / 256 + 16515 * bgr[1] / 256 + 3212 * bgr[0] / 256 + 2112) >> 7;
    return (16843 * bgr[2] + 33030 * bgr[1] + 6423 * bgr[0] + 1081344) >> 16;
}

/// U or V from three weighted sums of `count` pixels, of which the last two are subtracted.
int Chroma(int plus, int minus1, int minus2, int count, Format to, bool isV, bool inLanes) {
    // The shifts round negative terms down, whereas the divisions on the next line drop fractions
    // towards zero. The final 7 bits include the halving for a pair, so `count` has to be 2 here.
    if (inLanes && to == Uyvy) return ((plus >> 10) + (-minus1 >> 10) + (-minus2 >> 10) + 16448) >> 7;
    if (inLanes) return (plus / 2048 - minus1 / 2048 - minus2 / 2048 + 4100 * count) / (32 * count);
    // The offsets are 128.125 or 128.5 a pixel, in 65536ths. V's offset is two units short so that
    // an exact half goes down: two pixels of B 0, G 152, R 124 sum to -196608, and 16646142 /
    // 131072 gives 126, not 127.
    const int offset = to != Uyvy ? 8396800 * count : count == 1 ? 8421376 : isV ? 16842750 : 16842752;
    return (plus - minus1 - minus2 + offset) / (65536 * count);
}

void EncodePixel(int level, const Picture& src, const Picture& dst, int x, int y) {
    const bool inLanes = level > 0 && x < PixelsInLanes(dst.format, src.size.width);
    dst.Y(x, y) = Luma(src.Pixel(x, y), inLanes);

    const int rows = dst.format == I420 ? 2 : 1;
    if (x % 2 != 0 || y % rows != 0) return;
    const int columns = std::min(2, src.size.width - x);
    int b = 0, g = 0, r = 0;
    for (int i = 0; i < rows * columns; ++i) {
        const uint8_t* pixel = src.Pixel(x + i % 2, y + i / 2);
        b += pixel[0];
        g += pixel[1];
        r += pixel[2];
    }
    dst.U(x, y) = Chroma(28770 * b, 19071 * g, 9699 * r, rows * columns, dst.format, false, inLanes);
    // A lone last column gets its U from one pixel and leaves V as it was.
    if (columns == 2) {
        dst.V(x, y) = Chroma(28770 * r, 24117 * g, 4653 * b, rows * 2, dst.format, true, inLanes);
    }
}

TINTORA_LEVEL_SUITE(EncodeTest, 0);

TEST_P(EncodeTest, FollowsTheRuleOfEachPartOfARow) {
    const auto model = [](const Picture& src, const Picture& dst, int x, int y) {
        EncodePixel(Level(), src, dst, x, y);
    };
    for (const Conversion& c : Encoders()) SweepAgainstModel(c, model);
}

TEST_P(EncodeTest, KnownColours) {
    constexpr int Y = 0, U = 1, V = 2;
    const struct {
        const char* conversion;
        std::array<uint8_t, 3> bgr;
        int sample;
        int plain;
        int inLanes;
    } cases[] = {
        {"Rgb32ToYuy2", {0, 0, 0}, Y, 16, 16},       {"Rgb32ToYuy2", {255, 255, 255}, Y, 235, 235},
        {"Rgb24ToYuy2", {0, 0, 255}, V, 240, 240},   {"Rgb24ToI420", {0, 255, 255}, U, 16, 16},
        {"Rgb32ToYuy2", {0, 255, 0}, U, 53, 53},      // 53.8 plus an eighth,
        {"Rgb32ToUyvy", {0, 255, 0}, U, 54, 54},      // and plus a half.
        {"Rgb32ToUyvy", {0, 152, 124}, V, 126, 126},  // Exactly 126.5.
        {"Rgb24ToYuy2", {39, 39, 39}, Y, 50, 49},    {"Rgb32ToI420", {0, 0, 107}, Y, 43, 44},
        {"Rgb32ToYuy2", {16, 0, 0}, V, 126, 127},    {"Rgb32ToI420", {57, 0, 1}, U, 152, 153},
        {"Rgb32ToUyvy", {214, 0, 3}, U, 222, 221},   {"Rgb32ToUyvy", {118, 0, 2}, V, 121, 120},
    };
    constexpr ImageSize Size = {34, 2};  // Blocks, and one pair after them.
    for (const auto& known : cases) {
        const Conversion c = Named(known.conversion);
        const Picture src(c.from, Size);
        const Picture dst(c.to, Size);
        for (int i = 0; i < 2 * Size.width; ++i) std::copy_n(known.bgr.data(), 3, src.Pixel(i / 2, i % 2));
        ASSERT_EQ(c.call(src.operand(), dst.operand(), Size), StatusOk);

        const auto at = [&](int x) {
            return std::array<int, 3>{dst.Y(x, 0), dst.U(x, 0), dst.V(x, 0)}[known.sample];
        };
        EXPECT_EQ(at(0), Level() > 0 ? known.inLanes : known.plain) << c.name;
        EXPECT_EQ(at(32), known.plain) << c.name;
    }
}

}  // namespace
}  // namespace tintora::test
