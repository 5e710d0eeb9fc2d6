/*
 * Holds the row operations against plain models of their arithmetic, byte for byte. CheckRow feeds
 * one operation every byte value in each of the four coefficient positions, into a second buffer
 * and then in place. Further tests pin down worked values, the return of alpha and the rounding of
 * coefficients.
 */
#include "plugin/adjust/row_operations.h"

#include <array>
#include <limits>

#include "plugin/adjust/row_passes.h"
#include "tests/plugin/byte_model.h"
#include "tests/support/test_image.h"

namespace tintora::test {
namespace {

using namespace plugin;

// Coefficients are in 256ths, so 256 leaves a value as it is. The list crowds around that, around
// zero and at the ends of int16_t, where products overflow or change sign.
constexpr int16_t Coefficients[] = {-32768, -32767, -300, -256, -20, -1,  0,   1,     2,     127,   128,  129,
                                    255,    256,    257,  300,  384, 512, 999, 16383, 16384, 32766, 32767};

/// Runs an operation over every byte value in every position, and over each length of tail.
template <typename Operation, typename Model>
void CheckRow(Operation operation, Model model) {
    // Lives on between calls of one instantiation, so successive calls go through tails of 0 to 15
    // bytes. One call alone covers a single length.
    static int length = 0;
    const int n = 1024 + length++ % 16;
    Bytes src(n);
    Bytes expected(n);
    for (int i = 0; i < n; ++i) {
        // Four neighbours share a value, one for each coefficient; 256 values make 1024 bytes, and
        // the tail begins again at 0.
        src[i] = i / 4;
        expected[i] = model(src[i], i % 4);
    }
    Bytes dst(n);
    operation(dst.data(), src.data(), n);
    ASSERT_TRUE(SameBytes(dst, expected));
    operation(src.data(), src.data(), n);
    ASSERT_TRUE(SameBytes(src, expected)) << "in place";
}

TEST(RowOperations, MatchThePlainArithmeticForAnyCoefficients) {
    for (const int16_t a : Coefficients) {
        for (const int16_t b : Coefficients) {
            SCOPED_TRACE(testing::Message() << a << ", " << b);
            const CoefficientRow mul = {a, 256, b, a};
            const CoefficientRow add = {b, a, 0, -7};
            CheckRow([&](auto... row) { MulAddRow(row..., mul.data(), add.data()); },
                     [&](int in, int i) { return model::MulAdd(in, mul[i], add[i]); });
            for (const CoefficientRow pivot : {add, CoefficientRow{128, 128, 128, 128}}) {
                CheckRow([&](auto... row) { ContrastRow(row..., mul.data(), pivot.data()); },
                         [&](int in, int i) { return model::Contrast(in, mul[i], pivot[i]); });
            }
            // BlackLevelRow writes to its coefficients, raising negative ones to 0, so it gets a
            // copy and the model keeps reading mul.
            CoefficientRow k = mul;
            CheckRow([&](auto... row) { BlackLevelRow(row..., k.data()); },
                     [&](int in, int i) { return model::BlackLevel(in, mul[i]); });
            ASSERT_EQ(k[0], std::max<int16_t>(a, 0));
        }
    }
}

TEST(RowOperations, GiveKnownValues) {
    const auto apply = [](auto operation, uint8_t in, auto... coefficients) {
        // Only the first coefficient is set, as a row of one byte uses no other.
        operation(&in, &in, 1, CoefficientRow{static_cast<int16_t>(coefficients)}.data()...);
        return int{in};
    };
    // 200 * 300 / 256 is 234.4, and the fraction is dropped.
    EXPECT_EQ(apply(MulAddRow, 200, 300, 0), 234);
    EXPECT_EQ(apply(MulAddRow, 255, 300, -20), 235);  // The product saturates before the offset.
    EXPECT_EQ(apply(MulAddRow, 10, -256, 0), 246);
    // The distance from the pivot is scaled: (200 - 128) * 384 / 256 = 108, and 108 + 128 = 236.
    EXPECT_EQ(apply(ContrastRow, 200, 384, 128), 236);
    EXPECT_EQ(apply(ContrastRow, 250, 257, 128), 250);
    // The distance from white is scaled: 255 - (255 - 128) * 512 / 256 = 1.
    EXPECT_EQ(apply(BlackLevelRow, 128, 512), 1);
    EXPECT_EQ(apply(BlackLevelRow, 200, 300), 191);
}

TEST(RowOperations, RestoreAlphaReplacesOnlyByte3) {
    Random random;
    for (const int width : SweepWidths) {
        const TestImage src(4 * width, 1, {}, random);
        const TestImage alpha(width, 1, {}, random);
        const TestImage dst(4 * width, 1);
        Bytes expected = src.Samples();
        // Bytes 0 to 2 must come from the source and byte 3 from the alpha row, which has one byte
        // a pixel.
        for (int x = 0; x < width; ++x) expected[4 * x + 3] = alpha.data()[x];

        RestoreAlphaRow(dst.data(), src.data(), alpha.data(), width);
        EXPECT_TRUE(SameBytes(dst.Samples(), expected)) << width;
    }
}

// Halves go outwards, so -63.5 becomes -64. Values beyond the range, infinities included, stop at
// its ends, and NaN, which no comparison would catch, becomes 0.
TEST(RowOperations, S16RoundsAwayFromZeroAndSaturates) {
    using Limits = std::numeric_limits<double>;
    const std::pair<double, int> cases[] = {
        {0.49, 0},
        {0.5, 1},
        {-0.5, -1},
        {-63.5, -64},
        {32766.5, 32767},
        {256'000, 32767},
        {-1e10, -32768},
        {Limits::infinity(), 32767},
        {-Limits::infinity(), -32768},
        {Limits::quiet_NaN(), 0},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(S16(value), expected) << value;
}

}  // namespace
}  // namespace tintora::test
