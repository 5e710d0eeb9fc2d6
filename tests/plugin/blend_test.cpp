// Each kernel against its formula, on noise, in rows that end against a guard page.
#include <algorithm>
#include <cmath>
#include <functional>

#include "plugin/blend/blend_kernels.h"
#include "tests/plugin/byte_model.h"
#include "tests/support/test_image.h"

namespace tintora::plugin {
namespace {

using test::Bytes;
using test::Random;
using test::SameBytes;
using test::TestImage;
using test::model::Sat16;

// Caps a product at 65535 but doesn't floor it at zero: a negative one gives its low 16 bits as an
// unsigned number, so -300 becomes 65236.
int Capped(int product) {
    return product > 0xFFFF ? 0xFFFF : product & 0xFFFF;
}

/// What a formula may use at byte `i` of a row.
struct Sample {
    int i;
    int dst;
    int src;
    int other;  ///< The byte of the plane, or of the second row, for this byte's pixel.
    int mean;   ///< The same, averaged over a pair of pixels.
};

class BlendTest : public testing::TestWithParam<int> {
protected:
    /// Coefficients from everyday ones up to those that saturate every product.
    BlendTest() {
        const int limit = GetParam();
        for (int16_t* coefficients : {k1, k2}) {
            for (int i = 0; i < 8; ++i) {
                coefficients[i] = static_cast<int16_t>(random.Between(-limit / 4, limit));
            }
        }
        for (int16_t& p : pivot) p = static_cast<int16_t>(random.Between(-20, 270));
        random.Fill(black);
    }

    /// Runs `kernel(dst, src, other, count)`; `other` has a byte for each pixel.
    template <typename Kernel>
    void Check(const char* name, int pixelBytes, int blockPixels, Kernel kernel,
               const std::function<int(const Sample&)>& formula) {
        // With blocks of 8 pixels the counts are 7, 128 and 23: no whole block, nothing but whole
        // blocks, and two blocks with 7 pixels left over.
        for (const int count : {blockPixels - 1, 16 * blockPixels, 3 * blockPixels - 1}) {
            const TestImage dst(count * pixelBytes, 1, {}, random);
            const TestImage src(count * pixelBytes, 1, {}, random);
            const TestImage other(count, 1, {}, random);
            Bytes expected = dst.Samples();
            // Rounds down to whole blocks. Pixels after them keep their noise in `expected`, so a
            // kernel that writes its remainder fails.
            for (int i = 0; i < count / blockPixels * blockPixels * pixelBytes; ++i) {
                const uint8_t* plane = other.data();
                const int x = i / pixelBytes;
                // `x ^ 1` is the other pixel of the pair, and stays inside the row because a block
                // holds an even number of pixels. The mean drops its half: 3 and 4 give 3.
                const Sample sample = {i, expected[i], src.data()[i], plane[x],
                                       (plane[x] + plane[x ^ 1]) / 2};
                expected[i] = static_cast<uint8_t>(std::clamp(formula(sample), 0, 255));
            }
            EXPECT_EQ(kernel(dst.data(), src.data(), other.data(), count), 0);
            EXPECT_TRUE(SameBytes(dst.Samples(), expected)) << name << " of " << count;
        }
    }

    Random random{static_cast<uint64_t>(GetParam())};
    int16_t k1[8];
    int16_t k2[8];
    int16_t pivot[8];
    uint8_t black[16];
};

// A byte of 255 times the first four limits gives 15300, 33150, 65535 and 153000: within signed 16
// bits, past them, exactly at the unsigned maximum, and past that too.
INSTANTIATE_TEST_SUITE_P(, BlendTest, testing::Values(60, 130, 257, 600, 32767));

/// A kernel with its last arguments supplied.
template <typename Kernel, typename... Coefficients>
auto With(Kernel kernel, Coefficients... coefficients) {
    // Copies what it was given, but k1, k2, pivot and black arrive as pointers, so such a kernel
    // reads the fixture's arrays when called and must not outlive them.
    return [=](auto... rows) { return kernel(rows..., coefficients...); };
}

/// A kernel that has only a destination and a source.
template <typename Kernel>
auto Unary(Kernel kernel) {
    return [=](uint8_t* dst, const uint8_t* src, const uint8_t* /*other*/, int count) {
        return kernel(dst, src, count);
    };
}

/// A kernel for regions, in place under the other row.
template <typename Kernel>
auto OneRow(Kernel kernel) {
    return [=](uint8_t* dst, const uint8_t* /*src*/, const uint8_t* other, int count) {
        return kernel(dst, 0, other, 0, count, 1);
    };
}

// Adding 255 before the shift keeps the ends exact: `under` 200 at alpha 0 gives (200 * 255 + 255)
// >> 8 = 200. `weight` is apart from `alpha` so that a coefficient can scale `over` while the
// plane alone fades `under`.
int Over(int under, int alpha, int over, int weight) {
    return (under * (255 - alpha) + over * weight + 255) >> 8;
}

int AlphaOf422(const Sample& s, int lumaPosition) {
    return s.i % 2 == lumaPosition ? s.other : s.mean;
}

TEST_P(BlendTest, BlendsUnderAnAlphaPlane) {
    const auto plain = [](const Sample& s) { return Over(s.dst, s.other, s.src, s.other); };
    Check("32", 4, 8, BlendPlaneAlpha32Sse2, plain);
    Check("16", 2, 8, BlendPlaneAlpha16Sse2, plain);
    Check("8", 1, 16, BlendPlaneAlpha8Sse2, plain);

    const auto weighted = [&](const Sample& s) { return Over(s.dst, s.other, s.src, k1[s.i % 8]); };
    Check("Weighted32", 4, 8, With(BlendPlaneAlphaWeighted32Sse2, k1), weighted);
    Check("Weighted8", 1, 16, With(BlendPlaneAlphaWeighted8Sse2, k1), weighted);
    Check("Offset8", 1, 16, With(BlendPlaneAlphaOffset8Sse2, k1, black), [&](const Sample& s) {
        const int b = black[s.i % 16];
        return std::max(Over(std::max(s.dst - b, 0), s.other, std::max(s.src - b, 0), k1[s.i % 8]), 0) + b;
    });
}

TEST_P(BlendTest, ChromaTakesTheMeanAlphaOfItsPair) {
    for (const int luma : {0, 1}) {
        SCOPED_TRACE(luma == 0 ? "YUY2" : "UYVY");
        Check("plain", 2, 8, luma == 0 ? BlendPlaneAlphaYuy2Sse2 : BlendPlaneAlphaUyvySse2,
              [=](const Sample& s) { return Over(s.dst, AlphaOf422(s, luma), s.src, AlphaOf422(s, luma)); });

        const auto offset = luma == 0 ? BlendPlaneAlphaYuy2OffsetSse2 : BlendPlaneAlphaUyvyOffsetSse2;
        Check("offset", 2, 8, With(offset, k1, pivot), [&](const Sample& s) {
            const int o = pivot[s.i % 8];
            // The alpha drops to seven bits, and the order of saturation matters once products
            // pass 16 bits. With alpha 0, the source at the pivot and the destination 50 above it,
            // 50 * 127 + 127 = 6477, and >> 7 gives 50 back.
            const int kept = Sat16((s.dst - o) * ((255 - AlphaOf422(s, luma)) >> 1));
            return (Sat16(Sat16(kept + Sat16((s.src - o) * k1[s.i % 8])) + 127) >> 7) + o;
        });
    }
}

TEST_P(BlendTest, ScalesAndMixesRows) {
    EXPECT_EQ(EmptyKernelSse2(), 0);
    Check("Invert", 1, 16, Unary(InvertBytesSse2), [](const Sample& s) { return 255 - s.src; });
    Check("MulRow", 1, 16, Unary(With(MulRowSse2, k1)),
          [&](const Sample& s) { return Capped(s.src * k1[s.i % 4]) >> 8; });
    // Alpha loses its lowest bit, which keeps the largest product, 255 * 127 = 32385, inside
    // signed 16 bits; shifted by 7 it gives 253.
    Check("Premultiply", 4, 8, PremultiplyByPlaneSse2,
          [](const Sample& s) { return s.src * (s.other >> 1) >> 7; });
    Check("Mix", 1, 16, With(MixTwoRowsSse2, k1, k2), [&](const Sample& s) {
        return (Capped(s.src * k1[s.i % 4]) + Capped(s.other * k2[s.i % 4])) >> 8;
    });

    const auto about = [](const Sample& s, int p, int gain1, int gain2, int shift) {
        return (Sat16(Sat16((s.src - p) * gain1) + Sat16((s.other - p) * gain2)) >> shift) + p;
    };
    Check("Centered", 1, 16, With(MixTwoRowsCenteredSse2, k1, k2),
          [&](const Sample& s) { return about(s, 128, k1[s.i % 4], k2[s.i % 4], 8); });
    Check("Pivot", 1, 16, With(MixTwoRowsPivotSse2, k1, k2, pivot), [&](const Sample& s) {
        const int c = s.i % 4;
        // Halving the gains suits the shift of 7. Two odd gains would lose one unit together, so
        // the first takes it back: 101 and 155 become 51 and 77, which still add up to 128.
        return about(s, pivot[c], (k1[c] >> 1) + (k1[c] & k2[c] & 1), k2[c] >> 1, 7);
    });
}

TEST_P(BlendTest, AdjustsUnderAMask) {
    std::array<uint8_t, 8> margins{};
    std::copy_n(black, 8, margins.begin());
    Check("Min", 1, 16, OneRow(With(MinWithOffsetSse2, margins)),
          [&](const Sample& s) { return std::min(s.dst, s.other + margins[s.i % 8]); });
    Check("Offset", 1, 16, OneRow(With(AddMaskedOffsetSse2, k1)),
          [&](const Sample& s) { return s.dst + (Sat16((255 - s.other) * k1[s.i % 4]) >> 6); });
    Check("Levels", 4, 8, OneRow(With(MaskedLevelsSse2, pivot, k1, k2)), [&](const Sample& s) {
        const int c = s.i % 8;
        const auto amount = [&](int pair) {
            // Each pixel has four values in k2, two for the shift (pair 0) and two for the gain
            // (pair 2); bytes 0 and 2 of a pixel share one, bytes 1 and 3 the other. Byte 5 reads
            // k2[5] and k2[7].
            return Sat16((255 - s.other) * k2[c / 4 * 4 + pair + c % 2]) >> 7;
        };
        const int shifted = s.dst - (Sat16(amount(0) * k1[c]) >> 7);
        // The gain is in 128ths and floored at zero, so it can't mirror a value about its pivot.
        // Under a mask of 255 it is 127: 200 about a pivot of 100 gives 199.
        return (Sat16((shifted - pivot[c]) * std::max(amount(2) + 127, 0)) >> 7) + pivot[c];
    });
}

TEST(BlendRegionTest, EachImageFollowsItsOwnStep) {
    const TestImage dst(Bytes(2 * 20, 200), 2, {.padding = 3, .upwards = true});
    Bytes limits(20, 10);
    limits.resize(40, 20);
    const TestImage src(limits, 2, {.padding = 9});
    MinWithOffsetSse2(dst.data(), dst.step(), src.data(), src.step(), 20, 2, {});
    // In a width of 20 only the first 16 bytes make a block, so the last four of each row stay at
    // 200.
    for (const int remainder : {16, 36}) std::fill_n(limits.begin() + remainder, 4, 200);
    EXPECT_TRUE(SameBytes(dst.Samples(), limits));
}

TEST(UnpremultiplyTest, DividesEveryColourByEveryAlpha) {
    Bytes pixels;
    Bytes expected;
    for (int alpha = 0; alpha < 256; ++alpha) {
        // This is 65280 / alpha rounded to nearest, so alpha 128 gives 510. Only alpha 1 reaches
        // the cap, and alpha 0 turns the colours to zero.
        const int gain = alpha == 0 ? 0 : std::min((2 * 65280 + alpha) / (2 * alpha), 32767);
        for (int i = 0; i < 4 * 87; ++i) {
            const int c = i % 4 == 3 ? alpha : (i - i / 4) % 256;
            pixels.push_back(c);
            expected.push_back(i % 4 == 3 ? alpha : std::min(c * gain >> 8, 255));
        }
    }
    const TestImage row(pixels, 1);
    UnpremultiplyAlphaSse2(row.data(), row.data(), 256 * 87 + 3);  // No whole block in the last three.
    EXPECT_TRUE(SameBytes(row.Samples(), expected));
}

TEST(ColorDistanceKeyTest, MeasuresEachPixelAgainstItsReference) {
    constexpr int Width = 67;
    constexpr std::array<uint8_t, 8> Reference = {10, 200, 90, 0, 250, 3, 128, 40};
    constexpr std::array<int16_t, 4> Weights = {3, 5, 2, 7};
    constexpr std::array<int32_t, 2> Offsets = {60'000, -500};
    constexpr float Divisors[] = {1.5F, 2, 1e-9F, 3};

    Random random;
    const TestImage src(4 * Width, 3, {.padding = 5}, random);
    const TestImage key(Width, 3, {.padding = 2}, random);
    Bytes expected = key.Samples();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 64; ++x) {
            int sum = -Offsets[x % 2];
            for (int c = 0; c < 4; ++c) {
                // The fourth source byte counts as 0, so it adds a constant: nothing for even
                // pixels, and 40 * 40 / 2 * 7 = 5600 for odd ones.
                const int difference = (c == 3 ? 0 : src.Row(y)[4 * x + c]) - Reference[x % 2 * 4 + c];
                sum += difference * difference / 2 * Weights[c];
            }
            const float distance = std::sqrt(static_cast<float>(std::max(sum, 0))) / Divisors[x % 4];
            expected[y * Width + x] = static_cast<uint8_t>(std::nearbyint(std::min(distance, 255.0F)));
        }
    }
    // The 5 and 2 are the paddings of `src` and `key` above, in that order.
    ColorDistanceKeySse2(key.data(), src.data(), Width, 3, 5, 2, Divisors, Reference, Weights, Offsets);
    EXPECT_TRUE(SameBytes(key.Samples(), expected));
}

TEST(ColumnSumsTest, UpdateExchangesOneRowForAnother) {
    Random random;
    const Bytes entering = random.Noise(44);
    const Bytes leaving = random.Noise(44);
    std::vector<int32_t> src(44);
    for (int32_t& sum : src) sum = random.Between(0, 100'000);
    std::vector<int32_t> dst(44, -1);
    UpdateColumnSumsSse2(dst.data(), src.data(), entering.data(), leaving.data(), 11);
    for (int i = 0; i < 44; ++i) EXPECT_EQ(dst[i], i < 32 ? src[i] + entering[i] - leaving[i] : -1) << i;
}

TEST(ColumnSumsTest, LookupWritesBeforeItSlides) {
    const uint64_t table[] = {0, 10, 20, 255, 256, 70'000};
    const int32_t leaving[] = {0, 1, 0, 2, 1, 0, 5, 0};
    const int32_t entering[] = {4, 0, 3, 0, 0, 9, 0, 1};
    std::array<int32_t, 4> sums = {0, 1, 2, 3};
    const TestImage dst(8, 1);
    LookupColumnSumsSse2(sums.data(), leaving, entering, dst.data(), 2, table);
    // The first four bytes come from the starting sums, the next four from the sums after one
    // slide, 4, 0, 5 and 1; table values above 255 are capped.
    EXPECT_EQ(dst.Samples(), (Bytes{0, 10, 20, 255, 255, 0, 255, 10}));
    // The second slide leaves a 9, beyond the six table entries, so no lookup may follow the last
    // slide.
    EXPECT_EQ(sums, (std::array<int32_t, 4>{3, 9, 0, 2}));
}

}  // namespace
}  // namespace tintora::plugin
