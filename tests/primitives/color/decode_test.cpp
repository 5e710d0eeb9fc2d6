/*
 * Checks the YUV to RGB decoders bit for bit, including the small rounding differences between
 * their code paths. RuleAt picks the arithmetic for a pixel from the level, the formats, the steps
 * and the position in the row. DecodePixel applies that rule, and PixelBits clamps and packs the
 * result for the sweeps in conversions.cpp to compare. One test tries every colour on a single
 * decoder, and another holds fixed results that do not come from these formulas. The last two
 * cover odd steps and the swapped order of red and blue.
 */
#include <cstring>

#include "primitives/color/implementations.h"
#include "tests/primitives/color/conversions.h"
#include "tests/support/level_test.h"

namespace tintora::test {
namespace {

using enum Format;

// Channels before clamping: they may be negative or above 255 until PixelBits limits them.
struct Colour {
    int b, g, r;
};

using Rule = Colour (*)(int y, int u, int v);

// Fixed point with 16 fraction bits and the offsets of all terms merged into one constant, without
// a rounding half. White at Y 235 with neutral chroma gives 16706183 for blue, and the shift makes
// that 254, not 255.
Colour PlainYuy2(int y, int u, int v) {
    return {(76284 * y + 132186 * u - 18140365) >> 16, (76284 * y - 53281 * v - 25690 * u + 8887730) >> 16,
            (76284 * y + 104595 * v - 14608761) >> 16};
}

// Sums at full precision and shifts once. With 32768, which is one half, Y 235 and neutral chroma
// give 255 where PlainYuy2 gives 254; with 0 the result is rounded down.
template <int Y, int UB, int UG, int VG, int VR, int Rounding>
Colour Wide(int y, int u, int v) {
    const int luma = Y * (y - 16) + Rounding;
    return {(luma + UB * (u - 128)) >> 16, (luma - UG * (u - 128) - VG * (v - 128)) >> 16,
            (luma + VR * (v - 128)) >> 16};
}

/// Green's factors carry their own sign where `Sign` is -1.
template <int Y, int UB, int UG, int VG, int VR, int Bits, int Rounding, int Sign>
Colour Lanes(int y, int u, int v) {
    // Each product loses its low nine bits before the sum, so results can differ by one from Wide.
    // For Y 235 and a factor of 9535, 219 * 9535 >> 9 is 4078. Shifted by 4 that is 254, but with
    // a rounding of 8 it is 255.
    const int luma = ((y - 16) * Y >> 9) + Rounding;
    const auto term = [](int chroma, int factor) { return (chroma - 128) * factor >> 9; };
    // The sign matters because the shift rounds towards minus infinity. For a chroma of 129 and a
    // factor of 3211, 3211 >> 9 subtracts 6, while -3211 >> 9 is -7 and so subtracts 7.
    return {(luma + term(u, UB)) >> Bits, (luma - Sign * (term(u, Sign * UG) + term(v, Sign * VG))) >> Bits,
            (luma + term(v, VR)) >> Bits};
}

constexpr Rule PlainUyvy = Wide<76282, 132184, 25689, 53279, 104593, 32768>;
constexpr Rule PlainI420 = Wide<76284, 132186, 25690, 53281, 104595, 32768>;
constexpr Rule OddYuy2Word = Wide<76284, 132186, 25690, 53281, 104595, 0>;
constexpr Rule WordLanes = Lanes<9535, 16523, 3211, 6660, 13074, 4, 0, 1>;
constexpr Rule SignedLanes = Lanes<9535, 16523, 3211, 6660, 13074, 4, 8, -1>;
constexpr Rule I420Rgb32Lanes = Lanes<9535, 16523, 3211, 6660, 13074, 4, 8, 1>;
constexpr Rule Yuy2Rgb32Lanes = Lanes<4767, 8261, 1605, 3330, 6537, 3, 0, 1>;
// The slightly larger luma factor shows at Y 100 with neutral chroma: this rule gives 97,
// SignedLanes 98.
constexpr Rule AlignedLanes = Lanes<4769, 8263, 1605, 3330, 6537, 3, 0, 1>;

// Mirrors how the decoders split a picture. A decoder whose blocks, tails or alignment tests
// change needs the same change here. The order of the tests counts, as later lines rely on the
// formats that earlier ones have dealt with.
Rule RuleAt(int level, const Picture& src, const Picture& dst, int x, int y) {
    const auto [width, height] = src.size;
    const bool toWords = dst.format == Rgb555 || dst.format == Rgb565;
    // Vector levels work on whole blocks of eight pixels: at a width of 13, columns 0 to 7 are in
    // a block and 8 to 12 are not.
    const bool inBlock = level > 0 && x < width / 8 * 8;
    // True just for the last column of an odd width: 4 at a width of 5. At an even width the value
    // equals the width, which no column reaches.
    const bool isOdd = x == width / 2 * 2;

    if (src.format == Uyvy) return inBlock ? SignedLanes : PlainUyvy;
    if (src.format == I420) {
        if (toWords) return WordLanes;
        if (!inBlock) return PlainI420;
        if (dst.format == Rgb32) return I420Rgb32Lanes;
        // One address or step off a multiple of 16, in either picture, is enough to change the
        // rule.
        return level >= 2 && src.IsAligned() && dst.IsAligned() ? AlignedLanes : SignedLanes;
    }
    if (level == 0 || width == 1) return PlainYuy2;
    if (dst.format == Rgb32) return inBlock ? Yuy2Rgb32Lanes : PlainYuy2;
    // Here the vector rule also covers the pairs after the last block, so a width of 2 already
    // uses it.
    if (dst.format == Rgb24) return isOdd ? PlainYuy2 : SignedLanes;
    // Without gaps between rows the picture is decoded as one long run, and blocks cross row ends.
    // At 6 x 2 the first 8 of 12 pixels are in a block: row 0 and two pixels of row 1. A negative
    // step does not qualify.
    if (width % 2 == 0 && src.step() == 2 * width && dst.step() == 2 * width) {
        return y * width + x < width * height / 8 * 8 ? WordLanes : PlainYuy2;
    }
    return inBlock ? WordLanes : isOdd ? OddYuy2Word : PlainYuy2;
}

uint32_t PixelBits(Format format, Colour raw) {
    // Clamping has to come before the packing below, or a channel out of range would spill into
    // its neighbours.
    const auto byte = [](int value) -> uint32_t { return value < 0 ? 0 : value > 255 ? 255 : value; };
    const uint32_t b = byte(raw.b), g = byte(raw.g), r = byte(raw.r);
    if (format == Rgb555) return r / 8 << 10 | g / 8 << 5 | b / 8;
    if (format == Rgb565) return r / 8 << 11 | g / 4 << 5 | b / 8;
    // Three-byte pixels pass here too, and DecodePixel then leaves out the top byte. Of Alpha just
    // 0xA7 remains.
    return uint32_t{Alpha & 0xFF} << 24 | r << 16 | g << 8 | b;
}

void DecodePixel(int level, const Picture& src, const Picture& dst, int x, int y) {
    // In a packed row of odd width the last pixel has a Y and a U but no V. It borrows V from the
    // pair before it, and in a row of one pixel U stands in for V.
    const bool lacksV = src.format != I420 && x == src.size.width / 2 * 2;
    const int v = !lacksV ? src.V(x, y) : x > 0 ? src.V(x - 1, y) : src.U(x, y);
    const uint32_t bits = PixelBits(dst.format, RuleAt(level, src, dst, x, y)(src.Y(x, y), src.U(x, y), v));
    // The distance to the next pixel is the pixel size, so 2, 3 or 4 low bytes are copied. This
    // relies on little-endian order.
    std::memcpy(dst.Pixel(x, y), &bits, dst.Pixel(x + 1, y) - dst.Pixel(x, y));
}

void Paint(const Picture& picture, int luma, int u, int v) {
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            picture.Y(x, y) = luma;
            picture.U(x, y) = u;
            // V is shared by a pair and written at its second pixel. In a packed row of odd width
            // the last pixel has no V, and writing one would pass the end of the row.
            if (x % 2 != 0) picture.V(x, y) = v;
        }
    }
}

TINTORA_LEVEL_SUITE(DecodeTest, 0);

TEST_P(DecodeTest, FollowsTheRuleOfEachPartOfARow) {
    const auto model = [](const Picture& src, const Picture& dst, int x, int y) {
        DecodePixel(Level(), src, dst, x, y);
    };
    // Starts and steps on multiples of 16 make IsAligned true, which the random placements need
    // not do.
    constexpr Placement Aligned = {.name = "aligned", .flush = Flush::Start, .stepMultiple = 16};
    // The padding keeps the step from being twice the width, so the 16-bit decoders go row by row
    // instead of taking the picture as one run.
    constexpr Placement Padded = {.name = "padded", .padding = 2};
    for (const Conversion& c : Decoders()) {
        SweepAgainstModel(c, model);
        // The rules for what follows the blocks need their share of pixels too.
        CheckAgainstModel(c, model, {7, 2000}, Padded, Padded);
        CheckAgainstModel(c, model, {c.minimum.width, 2000}, Padded, Padded);
    }
    CheckAgainstModel(Named("I420ToRgb24"), model, {510, 64}, Aligned, Aligned);
    // The source stays aligned while the destination's step becomes 32 * 3 + 8 = 104, no multiple
    // of 16, so the aligned rule must not be used.
    CheckAgainstModel(Named("I420ToRgb24"), model, {32, 8}, Aligned,
                      {.name = "odd step", .flush = Flush::Start, .padding = 8});
}

// This is the decoder that frames go through, and an offset that is off by one shows in only
// a few hundred colours.
TEST(PlainDecodeTest, Yuy2ToRgb32IsExactForEveryColour) {
    constexpr int Width = 256;
    uint8_t src[2 * Width];
    uint32_t dst[Width];
    for (int chroma = 0; chroma < 0x10000; ++chroma) {
        const uint8_t u = chroma >> 8, v = chroma & 0xFF;
        // The column doubles as luma, so each call decodes all 256 lumas for one chroma pair, and
        // 65536 calls cover 2^24 colours.
        for (int x = 0; x < Width; ++x) {
            src[2 * x] = x;
            src[2 * x + 1] = x % 2 == 0 ? u : v;
        }
        ASSERT_EQ(ConvertYuy2ToRgb32(src, 0, reinterpret_cast<uint8_t*>(dst), 0, {Width, 1}, Alpha),
                  StatusOk);
        for (int x = 0; x < Width; ++x) {
            if (dst[x] != PixelBits(Rgb32, PlainYuy2(x, u, v))) {
                FAIL() << "YUV " << x << ' ' << +u << ' ' << +v;
            }
        }
    }
}

// `plain` holds for level 0 and `vector` for the levels above; both must be equally long. Green in
// the I420ToRgb24 case with Y 16, U 16, V 51 shows the difference: at full precision it is 7012685
// >> 16 = 107, while the lanes add 702 + 1001 + 8 and shift by 4, which gives 106.
TEST_P(DecodeTest, KnownColours) {
    const struct {
        const char* conversion;
        int y, u, v;
        int width;  ///< The last pixel is the one looked at.
        Bytes plain;
        Bytes vector;
    } cases[] = {
        {"Yuy2ToRgb32", 235, 128, 128, 8, {254, 254, 254, 0xA7}, {254, 254, 254, 0xA7}},
        {"Yuy2ToRgb32", 81, 90, 240, 2, {0, 0, 254}, {0, 0, 254}},
        {"Yuy2ToRgb32", 41, 240, 110, 8, {255}, {254}},
        {"Yuy2ToRgb24", 235, 128, 128, 2, {254, 254, 254}, {255, 255, 255}},
        {"Yuy2ToRgb555", 52, 135, 128, 8, {0x87, 0x14}, {0x86, 0x14}},
        {"Yuy2ToRgb555", 71, 128, 133, 3, {0xE8, 0x20}, {0xE8, 0x24}},
        {"UyvyToRgb32", 235, 128, 128, 1, {255, 255, 255}, {255, 255, 255}},
        {"UyvyToRgb32", 16, 58, 0, 8, {0, 131, 0}, {0, 132, 0}},
        {"I420ToRgb555", 255, 0, 255, 8, {0x82, 0x7F}, {0x82, 0x7F}},
        {"I420ToRgb565", 128, 128, 128, 2, {0x10, 0x84}, {0x10, 0x84}},
        {"I420ToRgb24", 255, 0, 255, 2, {20, 225, 255}, {20, 225, 255}},
        {"I420ToRgb24", 16, 16, 51, 8, {0, 107, 0}, {0, 106, 0}},
        {"I420ToRgb32", 16, 16, 56, 8, {0, 102, 0}, {0, 103, 0}},
        {"I420ToRgb24", 100, 128, 128, 32, {98}, {Level() >= 2 ? uint8_t{97} : uint8_t{98}}},  // All aligned.
    };
    for (const auto& known : cases) {
        const Conversion c = Named(known.conversion);
        const Picture src(c.from, {known.width, 2});
        const Picture dst(c.to, src.size);
        Paint(src, known.y, known.u, known.v);
        ASSERT_EQ(c.call(src.operand(), dst.operand(), src.size), StatusOk);

        const uint8_t* last = dst.Pixel(known.width - 1, 1);
        // Just the listed bytes are compared, so an entry may name fewer than the pixel has.
        EXPECT_EQ(Bytes(last, last + known.plain.size()), Level() > 0 ? known.vector : known.plain)
            << c.name << ", Y " << known.y;
    }
}

TEST_P(DecodeTest, WordRowsRoundAnOddStepDown) {
    for (const char* name : {"Yuy2ToRgb555", "Yuy2ToRgb565", "I420ToRgb555", "I420ToRgb565"}) {
        for (const bool upwards : {false, true}) {
            const Conversion c = Named(name);
            const Picture src(c.from, {6, 4});
            const Picture even(c.to, src.size, {.upwards = upwards});
            const Picture odd(c.to, src.size, {.upwards = upwards});
            // The decoder must drop this extra byte by rounding down, also for a negative step:
            // -11 has to become -12, not -10.
            const int oddStep = odd.step() + 1;
            src.FillWithNoise(1);
            ASSERT_EQ(c.call(src.operand(), even.operand(), src.size), StatusOk);
            ASSERT_EQ(c.call(src.operand(), {odd.operand().planes, &oddStep}, src.size), StatusOk);
            EXPECT_TRUE(SameBytes(odd.Samples(), even.Samples())) << name;
        }
    }
}

// The table entries pass no colour order, so the kernels are called directly with their last
// argument false. Ten pixels make one block of eight and two more.
TEST_P(DecodeTest, WordKernelsCanPutBlueHigh) {
    constexpr ImageSize Size = {10, 1};
    const Picture packed(Yuy2, Size);
    const Picture planar(I420, Size);
    Paint(packed, 81, 90, 240);  // Red.
    Paint(planar, 81, 90, 240);
    // Red decodes to about 254 with green and blue at 0, and its upper five bits are 31. They land
    // in the low five bits in both formats, so one expected row serves all four kernels.
    const std::vector<uint16_t> redLow(Size.width, 0x001F);

    for (const auto row :
         {AtLevel(TINTORA_LEVELS(ConvertYuy2ToRgb555Row)), AtLevel(TINTORA_LEVELS(ConvertYuy2ToRgb565Row))}) {
        const TestImage dst(2 * Size.width, 1);
        row(packed.Pixel(0, 0), dst.data(), Size.width, false);
        EXPECT_EQ(dst.Samples<uint16_t>(), redLow);
    }
    for (const auto image : {AtLevel(TINTORA_LEVELS(ConvertI420ToRgb555Image)),
                             AtLevel(TINTORA_LEVELS(ConvertI420ToRgb565Image))}) {
        const TestImage dst(2 * Size.width, 1);
        image(planar.operand().planes, planar.operand().steps, dst.data(), Size.width, Size, false);
        EXPECT_EQ(dst.Samples<uint16_t>(), redLow);
    }
}

}  // namespace
}  // namespace tintora::test
