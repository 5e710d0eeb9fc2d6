/*
 * Checks the vector kernels of the row and column filters against plain scalar models, bit for
 * bit. Filter kernels multiply samples by packed 16-bit taps into 32-bit sums, and finalisers
 * divide such sums into samples; the two halves are tested apart, so the finalisers get
 * hand-picked sums. The randomised checks fill TestImage buffers, work out the expected values,
 * run the kernel chosen by AtLevel and compare the whole row. Random taps can overflow a sum,
 * which is why the model wraps at 32 bits just as the kernels must.
 */
#include "primitives/filter/implementations.h"
#include "tests/primitives/filter/division_model.h"
#include "tests/support/level_test.h"
#include "tests/support/test_image.h"

namespace tintora::test {
namespace {

using Taps = std::vector<int16_t>;
using Sums = std::vector<int32_t>;

constexpr Placement ForSums = {.flush = Flush::Start, .padding = 16, .stepMultiple = 16};
// These lie on and around multiples of 16, so that whole blocks of 16, leftovers and rows shorter
// than a block are all run.
constexpr int Counts[] = {1, 7, 15, 16, 17, 32, 47};

/// Every way of splitting taps into passes.
const std::vector<int> PassPlans[] = {{1},    {2},    {3},    {4},       {5},         {4, 2},
                                      {4, 3}, {4, 4}, {4, 5}, {4, 4, 2}, {4, 4, 4, 5}};

// Only the last pass may have other than four taps, so {4, 4, 2} makes 4 * 2 + 2 = 10. The
// extremes are put in last, at random places; when both draws hit one place, INT16_MIN stays.
Taps RandomTaps(const std::vector<int>& plan, Random& random) {
    Taps taps(4 * (plan.size() - 1) + plan.back());
    for (int16_t& tap : taps) tap = static_cast<int16_t>(random.Next());
    taps[random.Next() % taps.size()] = INT16_MAX;
    taps[random.Next() % taps.size()] = INT16_MIN;
    return taps;
}

/// An odd tap gets a partner that would show if it were used.
std::vector<FilterTapGroup> Packed(Taps taps) {
    // With three taps this fills the last group, (t2, 12345). With four it is a fifth value
    // without a partner, and the loop drops it.
    taps.push_back(12345);
    std::vector<FilterTapGroup> groups;
    for (size_t i = 0; i + 1 < taps.size(); i += 2) {
        groups.push_back(FilterTapGroup::Of(taps[i], taps[i + 1]));
    }
    return groups;
}

// Packs for a kernel that makes two output rows at once: one group per source row, with that row's
// tap for the lower output and then for the upper. A pass of taps a, b gives (0, a), (a, b), (b,
// 0), one group more than taps, since the lower output starts a row later. The zeros restart with
// each pass, so the plan has to be the split that the kernel itself derives from the tap count.
std::vector<FilterTapGroup> PackedForTwoRows(const Taps& taps, const std::vector<int>& plan) {
    std::vector<FilterTapGroup> groups;
    auto next = taps.begin();
    for (const int passTaps : plan) {
        int16_t previous = 0;
        for (int i = 0; i < passTaps; ++i, previous = *next++) {
            groups.push_back(FilterTapGroup::Of(previous, *next));
        }
        groups.push_back(FilterTapGroup::Of(previous, 0));
    }
    return groups;
}

/// Adds the taps times the samples `strideBytes` apart to each sum.
template <typename Sample>
Sums ModelSums(Sums sums, const uint8_t* src, ptrdiff_t strideBytes, const Taps& taps) {
    for (int32_t& sum : sums) {
        // Cutting a 64-bit total to 32 bits once gives the same as wrapping after every addition,
        // so the order in which a kernel adds cannot matter.
        int64_t total = sum;
        for (int i = 0; i < std::ssize(taps); ++i) total += taps[i] * Load<Sample>(src + i * strideBytes);
        sum = static_cast<int32_t>(total);
        src += sizeof(Sample);
    }
    return sums;
}

// Runs one row kernel over every plan and count, both storing and accumulating. ASSERT_EQ leaves
// only this function, so a failure does not stop the test's next CheckRow.
template <typename Sample>
void CheckRow(void (*filterRow)(const Sample*, FilterSumRow, FilterPackedRow, bool), int channels) {
    Random random;
    for (const auto& plan : PassPlans) {
        for (const int pixels : Counts) {
            const Taps taps = RandomTaps(plan, random);
            const int tapCount = static_cast<int>(taps.size());
            const int count = pixels * channels;
            for (const bool accumulate : {false, true}) {
                const Placement placement =
                    accumulate ? Placement{.flush = Flush::Start, .gap = 1} : Placement{};
                // An output pixel reads tapCount pixels from its own onwards, so 17 pixels with 3
                // taps need 19, and the row holds no more than that.
                const TestImage src((pixels + tapCount - 1) * channels * int{sizeof(Sample)}, 1, placement,
                                    random);
                const TestImage sums(4 * count, 1, ForSums, random);
                // Worked out before the kernel runs, as accumulation starts from the random sums
                // that the kernel is about to overwrite. Otherwise the model starts from zeros, so
                // random contents left in the buffer would show.
                const Sums expected = ModelSums<Sample>(accumulate ? sums.Samples<int32_t>() : Sums(count),
                                                        src.data(), channels * sizeof(Sample), taps);

                filterRow(src.data<Sample>(), {sums.data<int32_t>(), count}, {Packed(taps).data(), tapCount},
                          accumulate);
                ASSERT_EQ(sums.Samples<int32_t>(), expected)
                    << channels << " channels, " << tapCount << " taps, accumulate " << accumulate;
            }
        }
    }
}

TINTORA_LEVEL_SUITE(FilterRowKernelTest, 1);

TEST_P(FilterRowKernelTest, RowsStoreOrAddTheirSums) {
    CheckRow(AtLevel(TINTORA_VECTOR_LEVELS(FilterRow<uint8_t, 1>)), 1);
    CheckRow(AtLevel(TINTORA_VECTOR_LEVELS(FilterRow<uint8_t, 3>)), 3);
    CheckRow(AtLevel(TINTORA_VECTOR_LEVELS(FilterRow<uint8_t, 4>)), 4);
    CheckRow(AtLevel(TINTORA_VECTOR_LEVELS(FilterRow<int16_t, 1>)), 1);
}

// INT16_MIN squared is 2^30, so the first pair gives 2^31, one more than a 32-bit sum can hold.
// The third tap adds -32768 and brings the true total back to 2^31 - 32768, which is INT32_MAX -
// 32767. A kernel that clamped the pair would end one lower.
TEST_P(FilterRowKernelTest, APairOfTheLargestProductsWraps) {
    const std::vector<int16_t> src(19, INT16_MIN);
    const TestImage sums(4 * 17, 1, ForSums);
    AtLevel(TINTORA_VECTOR_LEVELS(FilterRow<int16_t, 1>))(
        src.data(), {sums.data<int32_t>(), 17}, {Packed({INT16_MIN, INT16_MIN, 1}).data(), 3}, false);
    EXPECT_EQ(sums.Samples<int32_t>(), Sums(17, INT32_MAX - 32767));
}

TEST_P(FilterRowKernelTest, ColumnsAreSummedForOneRowOrTwo) {
    const auto oneRow = AtLevel(TINTORA_VECTOR_LEVELS(Filter8uColumnRow));
    const auto twoRows = AtLevel(TINTORA_VECTOR_LEVELS(Filter8uColumnRowPair));
    Random random;
    for (const auto& plan : PassPlans) {
        for (const int count : Counts) {
            for (const Placement& placement :
                 {Placement{}, Placement{.name = "upwards", .padding = 3, .upwards = true}}) {
                const Taps taps = RandomTaps(plan, random);
                const int tapCount = static_cast<int>(taps.size());
                SCOPED_TRACE(testing::Message() << tapCount << " taps, count " << count << ", " << placement);
                // One row more than the taps: with 6 taps the upper sums use rows 0 to 5 and the
                // lower ones rows 1 to 6.
                const TestImage src(count, tapCount + 1, placement, random);
                const TestImage single(4 * count, 1, ForSums), upper(4 * count, 1, ForSums),
                    lower(4 * count, 1, ForSums);

                // Starts at row 1, so its sums must equal the lower ones of the pair. That
                // comparison is also how this kernel is held to the model, by way of `lower`.
                oneRow({src.Row(1), src.step()}, {single.data<int32_t>(), count},
                       {Packed(taps).data(), tapCount});
                twoRows({src.Row(0), src.step()}, {upper.data<int32_t>(), count}, lower.data<int32_t>(),
                        {PackedForTwoRows(taps, plan).data(), tapCount});
                ASSERT_EQ(upper.Samples<int32_t>(),
                          ModelSums<uint8_t>(Sums(count), src.Row(0), src.step(), taps));
                ASSERT_EQ(lower.Samples<int32_t>(),
                          ModelSums<uint8_t>(Sums(count), src.Row(1), src.step(), taps));
                ASSERT_EQ(single.Samples<int32_t>(), lower.Samples<int32_t>());
            }
        }
    }
}

/// Sums at both ends of the range, on and beside halves, and anywhere.
Sums AwkwardSums(int count, int32_t divisor, Random& random) {
    Sums sums(count);
    for (int32_t& sum : sums) {
        // Counted in half divisors, so an odd value can land on a tie: 5 * 4 / 2 = 10, and 10 / 4
        // = 2.5. The narrow range passes both ends of uint8_t, as 520 halves are 260, and the wide
        // one those of int16_t.
        const int64_t halves =
            random.Next() % 2 == 0 ? random.Between(-8, 520) : random.Between(-66000, 66000);
        const int64_t choices[] = {INT32_MAX, INT32_MIN, random.Next(), halves * divisor / 2,
                                   halves * divisor / 2};
        // Added in 64 bits, since INT32_MAX + 1 or a multiple of a large divisor does not fit in
        // 32; the cast then wraps it to another usable sum.
        sum = static_cast<int32_t>(choices[random.Next() % std::size(choices)] + random.Between(-1, 1));
    }
    return sums;
}

template <typename Sample>
void CheckFinaliser(void (*finalise)(FilterSumRow, Sample*, FilterDivisor), bool keepsAlpha = false) {
    Random random;
    for (const int32_t divisor :
         {1, 2, 4, 256, 1 << 20, 1 << 24, 1 << 30, 3, 10, 14, -1, -2, INT32_MAX, INT32_MIN}) {
        for (const int count : {1, 6, 15, 16, 31, 203}) {
            const Sums values = AwkwardSums(count, divisor, random);
            const TestImage sums(values, 1, ForSums);
            const TestImage dst(count * int{sizeof(Sample)}, 1, {.gap = count % 2}, random);
            // Starts as the random contents of the destination, so that samples the finaliser has
            // to leave alone are compared as well.
            std::vector<Sample> expected = dst.Samples<Sample>();
            for (int m = 0; m < count; ++m) {
                // With alpha kept, every fourth sample and an incomplete last pixel stay as they
                // were: of 6 samples, 0 to 2 are written and 3 to 5 kept.
                const bool kept = keepsAlpha && (m % 4 == 3 || m >= count - count % 4);
                if (!kept) expected[m] = ModelQuotient<Sample>(values[m], divisor);
            }
            finalise({sums.data<int32_t>(), count}, dst.data<Sample>(), FilterDivisor::Of(divisor));
            ASSERT_EQ(dst.Samples<Sample>(), expected) << "divisor " << divisor << ", count " << count;
        }
    }
}

TEST_P(FilterRowKernelTest, FinalisersRoundToEvenAndSaturate) {
    CheckFinaliser(AtLevel(TINTORA_VECTOR_LEVELS(FilterDivRow<uint8_t>)));
    CheckFinaliser(AtLevel(TINTORA_VECTOR_LEVELS(FilterDivRow<int16_t>)));
    CheckFinaliser(AtLevel(TINTORA_VECTOR_LEVELS(Filter8uAC4DivRow)), true);
}

/// No 32-bit divisor gives this shift.
TEST_P(FilterRowKernelTest, TheWidestShiftStillRounds) {
    constexpr int32_t Half = 1 << 30;
    Sums values;
    std::vector<int16_t> expected;
    for (int i = 0; i < 4; ++i) {
        // Divided by 2^31, Half is exactly 0.5 and goes to the even 0, as does -Half; one step
        // further out gives 1 or -1. INT32_MIN is exactly -1 and INT32_MAX just under 1.
        values.insert(values.end(), {INT32_MIN, -Half - 1, -Half, Half, Half + 1, INT32_MAX});
        expected.insert(expected.end(), {-1, -1, 0, 0, 1, 1});
    }
    const TestImage sums(values, 1, ForSums);
    std::vector<int16_t> dst(values.size());
    AtLevel(TINTORA_VECTOR_LEVELS(FilterDivRow<int16_t>))({sums.data<int32_t>(), std::ssize(values)},
                                                          dst.data(), {31, 0.0f});
    EXPECT_EQ(dst, expected);
}

TEST_P(FilterRowKernelTest, NoCountTouchesNothing) {
    const TestImage image(64, 1, ForSums);
    const ConstPlane nowhere(nullptr, 16);
    for (const int count : {0, -1, -21}) {
        // The sums start 32 bytes into the 64-byte image, so that stray writes on either side of
        // that point are noticed. The other pointers are null, so using one would crash.
        const FilterSumRow sums = {image.data<int32_t>() + 8, count};
        AtLevel(TINTORA_VECTOR_LEVELS(FilterRow<uint8_t, 4>))(nullptr, sums, {nullptr, 7}, false);
        AtLevel(TINTORA_VECTOR_LEVELS(Filter8uColumnRow))(nowhere, sums, {nullptr, 7});
        AtLevel(TINTORA_VECTOR_LEVELS(Filter8uColumnRowPair))(nowhere, sums, nullptr, {nullptr, 7});
        AtLevel(TINTORA_VECTOR_LEVELS(FilterDivRow<int16_t>))(sums, nullptr, {1, 1.0f});
        AtLevel(TINTORA_VECTOR_LEVELS(Filter8uAC4DivRow))(sums, nullptr, {0, 1.0f});
    }
    EXPECT_TRUE(image.IsUntouched());
}

}  // namespace
}  // namespace tintora::test
