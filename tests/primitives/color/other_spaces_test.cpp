/*
 * Checks the conversions from RGB to analog YUV and to HLS. The YUV conversion and plain HLS must
 * match a model byte for byte, so their models round at the same points of the calculation. Vector
 * HLS divides through an approximate reciprocal, so IsApproximateHls computes the result in double
 * precision and accepts the bytes within an error bound. Hls supplies the formulas for both kinds
 * of check.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "primitives/color/implementations.h"
#include "tests/primitives/color/conversions.h"
#include "tests/support/level_test.h"

namespace tintora::test {
namespace {

using Triple = std::array<int, 3>;

// The values go in and come out in memory order, so a caller with a BGRX source swaps red and blue
// itself.
Triple ConvertOne(const char* name, Triple in) {
    const Picture src(Format::Rgb32, {1, 1});
    const Picture dst(Format::Rgb32, {1, 1});
    std::copy(in.begin(), in.end(), src.Pixel(0, 0));
    EXPECT_EQ(Named(name).call(src.operand(), dst.operand(), src.size), StatusOk);
    const uint8_t* out = dst.Pixel(0, 0);
    return {out[0], out[1], out[2]};
}

TINTORA_LEVEL_SUITE(AnalogYuvTest, 0);

TEST_P(AnalogYuvTest, FollowsTheFormula) {
    SweepAgainstModel(Named("RgbxToYuv"), [](const Picture& src, const Picture& dst, int x, int y) {
        const uint8_t* rgb = src.Pixel(x, y);
        // The weights add up to 65536, so white stays at exactly 255. The differences below start
        // from this unrounded value.
        const double luma = (19595 * rgb[0] + 38470 * rgb[1] + 7471 * rgb[2]) / 65536.0;
        uint8_t* yuv = dst.Pixel(x, y);
        yuv[0] = static_cast<uint8_t>(luma);
        // ceil(d - 0.5) rounds to the nearest integer, with halves going down. For (255, 0, 0)
        // luma is 76.24, the difference becomes -76, and 90.6 is cut to 90. Blue's difference
        // stays within 226 either way, so the result fits a byte without a clamp.
        yuv[1] = static_cast<uint8_t>(std::ceil(rgb[2] - luma - 0.5) * 32244 / 65536 + 128);
        // Red's difference reaches 179 either way, which would take this from about -29 to 285, so
        // it needs the clamp before the cast.
        yuv[2] = static_cast<uint8_t>(
            std::clamp(std::ceil(rgb[0] - luma - 0.5) * 57475 / 65536 + 128, 0.0, 255.0));
    });
}

TEST_P(AnalogYuvTest, KnownColours) {
    EXPECT_EQ(ConvertOne("RgbxToYuv", {255, 0, 0}), (Triple{76, 90, 255}));
    EXPECT_EQ(ConvertOne("RgbxToYuv", {0, 255, 255}), (Triple{178, 165, 0}));
    EXPECT_EQ(ConvertOne("RgbxToYuv", {100, 150, 200}), (Triple{140, 157, 92}));
    EXPECT_EQ(ConvertOne("RgbxToYuv", {255, 255, 255}), (Triple{255, 128, 128}));
}

/// The textbook formulas, with the hue as a primary's and a turn away from it.
template <typename Real>
struct Hls {
    // `primary` and `turn` are in degrees, `lightness` in units of `white`. Hue stays in two parts
    // because only `turn` comes out of a division and so carries a reciprocal's error.
    Real primary = 0, turn = 0, lightness = 0, saturation = 0;

    Hls(Real r, Real g, Real b, Real white) {
        const Real max = std::max({r, g, b}), min = std::min({r, g, b});
        lightness = (max + min) / 2;
        // Greys keep a hue and saturation of 0. Leaving here also spares the divisions below a
        // zero divisor, for black and white too.
        if (max == min) return;
        saturation = (max - min) / (lightness <= white / 2 ? max + min : 2 * white - (max + min));
        turn = (r == max ? g - b : g == max ? b - r : r - g) * 60 / (max - min);
        // A red with more blue than green has a negative turn, so it counts back from 360: (255,
        // 0, 1) gives 359.76 degrees and the byte 255.
        primary = r == max ? (turn < 0 ? 360 : 0) : g == max ? 120 : 240;
    }
};

void WritePlainHls(uint8_t* out, Hls<float> hls, float lightnessScale, float half) {
    out[0] = static_cast<uint8_t>((hls.primary + hls.turn) * 255 / 360 + half);
    out[1] = static_cast<uint8_t>(hls.lightness * lightnessScale + half);
    out[2] = static_cast<uint8_t>(hls.saturation * 255 + half);
}

TEST(PlainHlsTest, FollowsTheFormulas) {
    SweepAgainstModel(Named("RgbxToHls"), [](const Picture& src, const Picture& dst, int x, int y) {
        const uint8_t* rgb = src.Pixel(x, y);
        WritePlainHls(dst.Pixel(x, y), Hls<float>(rgb[0], rgb[1], rgb[2], 255), 1, 0.5F);
    });
    const auto fromBgrx = [](const Picture& src, const Picture& dst, int x, int y) {
        const uint8_t* bgr = src.Pixel(x, y);
        WritePlainHls(dst.Pixel(x, y), {bgr[2] / 255.0F, bgr[1] / 255.0F, bgr[0] / 255.0F, 1}, 255,
                      0.499999F);
    };
    CheckAgainstModel(Named("BgrxToHls"), fromBgrx, {255, 128}, {}, {.name = "odd step", .padding = 7});
}

TEST(PlainHlsTest, KnownColours) {
    const struct {
        Triple rgb, fromBgrx, fromRgbx;
    } cases[] = {
        {{255, 0, 0}, {0, 128, 255}, {0, 128, 255}},     {{0, 0, 255}, {170, 128, 255}, {170, 128, 255}},
        {{255, 255, 0}, {43, 128, 255}, {43, 128, 255}}, {{255, 0, 1}, {255, 128, 255}, {255, 128, 255}},
        {{128, 128, 128}, {0, 128, 0}, {0, 128, 0}},     {{10, 20, 30}, {149, 20, 127}, {149, 20, 128}},
        {{1, 0, 0}, {0, 0, 255}, {0, 1, 255}},
    };
    for (const auto& known : cases) {
        EXPECT_EQ(ConvertOne("BgrxToHls", {known.rgb[2], known.rgb[1], known.rgb[0]}), known.fromBgrx);
        EXPECT_EQ(ConvertOne("RgbxToHls", known.rgb), known.fromRgbx);
    }
}

TEST(PlainHlsTest, RowKernelTakesThreeBytePixels) {
    const Bytes rgb = {255, 0, 0, 0, 0, 255, 0, 0, 0, 1, 0, 0, 10, 20, 30};
    const TestImage src(rgb, 1);
    const TestImage dst(15, 1);
    L0::ConvertRgbxToHlsRow(src.data(), dst.data(), 5, 3);
    EXPECT_EQ(dst.Samples(), (Bytes{0, 128, 255, 170, 128, 255, 0, 0, 0, 0, 1, 255, 149, 20, 128}));
}

/// Whether `hls` can come from a reciprocal that is as good as the processor promises.
testing::AssertionResult IsApproximateHls(const uint8_t* hls, Triple rgb, bool refined, bool rounds) {
    const Hls<double> exact(rgb[0], rgb[1], rgb[2], 255);
    const double error = refined ? 1e-6 : 1.5 / 4096 + 1e-6;
    const double hue = (exact.primary + exact.turn) * 255 / 360;
    const double values[3] = {hue, exact.lightness, exact.saturation * 255};
    // Lightness needs no reciprocal and gets no slack. Hue takes the reciprocal's error on its
    // turn alone, plus a little for rounding in the whole.
    const double slack[3] = {std::abs(exact.turn) * 255 / 360 * error + hue * 1e-6, 0, values[2] * error};
    const auto toByte = [rounds](double v) { return rounds ? std::nearbyint(v) : std::trunc(v); };

    for (int i = 0; i < 3; ++i) {
        // Converting both ends of the range lets a value near a step fall either way: a saturation
        // of 255 may be truncated to 254.
        if (hls[i] >= toByte(values[i] - slack[i]) && hls[i] <= toByte(values[i] + slack[i])) continue;
        return testing::AssertionFailure() << "HLS"[i] << " is " << int{hls[i]} << " for " << values[i];
    }
    return testing::AssertionSuccess();
}

void CheckApproximation(bool fromBgrx, bool rounds, ImageSize roi, const Placement& placement) {
    SCOPED_TRACE(testing::Message() << (fromBgrx ? "BGRX" : "RGBX") << ", width " << roi.width << ", "
                                    << placement);
    const Picture src(Format::Rgb32, roi, placement);
    const Picture dst(Format::Rgb32, roi, placement);
    src.FillWithNoise(roi.width);
    ASSERT_EQ(Named(fromBgrx ? "BgrxToHls" : "RgbxToHls").call(src.operand(), dst.operand(), roi), StatusOk);

    for (int y = 0; y < roi.height; ++y) {
        for (int x = 0; x < roi.width; ++x) {
            const uint8_t* in = src.Pixel(x, y);
            const Triple rgb = {in[fromBgrx ? 2 : 0], in[1], in[fromBgrx ? 0 : 2]};
            // Pixels after the last whole group of four are held to the tighter error. For width 7
            // those are 4, 5 and 6.
            ASSERT_TRUE(IsApproximateHls(dst.Pixel(x, y), rgb, x >= roi.width / 4 * 4, rounds));
            ASSERT_EQ(dst.Pixel(x, y)[3], GuardedBuffer::Canary);
        }
    }
}

TINTORA_LEVEL_SUITE(VectorHlsTest, 1);

TEST_P(VectorHlsTest, StaysWithinTheReciprocalsError) {
    for (const Placement& placement : Placements) {
        for (const ImageSize roi : {ImageSize{1, 2}, {4, 3}, {7, 500}, {129, 20}}) {
            CheckApproximation(false, Level() >= 3, roi, placement);
            if (!placement.upwards) CheckApproximation(true, false, roi, placement);
        }
    }
}

TEST_P(VectorHlsTest, RowKernelTakesThreeBytePixels) {
    Random random;
    for (const int width : SweepWidths) {
        const TestImage src(3 * width, 1, {}, random);
        const TestImage dst(3 * width, 1);
        AtLevel(TINTORA_LEVELS(ConvertRgbxToHlsRow))(src.data(), dst.data(), width, 3);
        for (int x = 0; x < width; ++x) {
            const uint8_t* in = src.data() + 3 * x;
            // This kernel goes in groups of eight, and its leftover pixels truncate even at levels
            // where the groups round. The region test expects one rule for the whole row.
            const bool single = x >= width / 8 * 8;
            ASSERT_TRUE(
                IsApproximateHls(dst.data() + 3 * x, {in[0], in[1], in[2]}, single, !single && Level() >= 3));
        }
    }
}

}  // namespace
}  // namespace tintora::test
