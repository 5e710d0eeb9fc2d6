// The area-average kernels against a model that adds one number at a time.
#include <algorithm>
#include <cmath>
#include <limits>

#include "primitives/resize/implementations.h"
#include "primitives/resize/super_core.h"
#include "tests/primitives/resize/fixtures.h"

namespace tintora::test {
namespace {

/// A source pixel under a destination pixel. Only the first and the last can be partial.
struct Part {
    int index;
    // Can be set at a weight of 1: with a ratio of 1.5, pixel 2 begins on the untouched column 3,
    // which still counts as its partial start.
    bool partial = false;
    double weight = 1;
};
using Parts = std::vector<Part>;

// The tolerance is one-sided: 3.00000005 is whole, 2.99999995 is not.
bool IsWhole(double ratio) {
    return ratio - std::floor(ratio) < 1e-7;
}

// Lays `count` destination pixels of `ratio` source pixels each end to end. `next` is the first
// source pixel not used up and `taken` the share of it that the pixel before has used. For 1.5,
// pixel 0 gets 0 and half of 1, and pixel 1 gets the other half of 1 and all of 2. A whole ratio
// drops its tiny excess, so blocks never drift.
std::vector<Parts> Divide(double ratio, int count) {
    std::vector<Parts> pixels(count);
    int next = 0;
    double taken = 0;
    for (Parts& parts : pixels) {
        int whole = static_cast<int>(ratio);
        double rest = ratio;
        if (!IsWhole(ratio) && next > 0) {
            if (1 - taken > 1e-7) parts.push_back({next, true, 1 - taken});
            ++next;
            rest -= 1 - taken;
            // The tolerance keeps a rest such as 1.99999999, left by rounding, from losing a whole
            // source pixel.
            whole = static_cast<int>(std::floor(rest + 1e-7));
        }
        for (int i = 0; i < whole; ++i) parts.push_back({next++});
        taken = rest - whole;
        if (taken > 1e-7) parts.push_back({next, true, taken});
    }
    return pixels;
}

// The order in which a run of floats is added, which decides how the sum rounds. Parts are added
// singly up to an index divisible by `alignment`, then `group` at a time, spread over `lanes`
// separate sums.
struct Order {
    int alignment = 1;
    int lanes = 1;
    // No run gets this long, so by default the parts are added one by one.
    int group = std::numeric_limits<int>::max();
};

// C3 and AC4 are added one by one at each level. The C4 group of 16 has 8 lanes, so each lane
// takes two terms of a group.
Order OrderAt(int level, ResizeLayoutType layout, double xRatio, double yRatio) {
    const bool onlyRowsAreShared = IsWhole(xRatio) && !IsWhole(yRatio);
    if (level == 4 && layout == C4) return {1, 8, IsWhole(xRatio) ? 16 : 8};
    if (level == 4 && layout == C1) return onlyRowsAreShared ? Order{8, 4, 4} : Order{8, 16, 16};
    return layout == C1 && !onlyRowsAreShared ? Order{4, 8, 8} : Order{};
}

/// Adds `values[part.index]` over the parts. An index past the values counts as 0.
float AddParts(const std::vector<float>& values, const Parts& parts, Order order, int level) {
    const auto term = [&](const Part& part) {
        return part.index < std::ssize(values) ? static_cast<float>(values[part.index] * part.weight) : 0.0f;
    };
    // A partial last part stays out of the groups and is added at the very end. `parts` must not
    // be empty, since its last element is read.
    const auto runEnd = parts.end() - (parts.back().partial ? 1 : 0);
    auto part = parts.begin();
    float sum = 0;
    // With an alignment and group of 8 and 16, columns 23 to 45 are added as 23 alone, 24 to 39 in
    // lanes, and 40 to 45 singly.
    for (; part < runEnd && (part->partial || part->index % order.alignment != 0); ++part) sum += term(*part);
    if (runEnd - part >= order.group) {
        // The sum so far carries on in lane 0, where it takes part in that lane's rounding.
        float x[16] = {sum};
        while (runEnd - part >= order.group) {
            for (int i = 0; i < order.group; ++i) x[i % order.lanes] += term(*part++);
        }
        // Folds 16 lanes to 8 and then 4. With fewer lanes the upper ones are 0 and change
        // nothing.
        for (int i = 0; i < 8; ++i) x[i] += x[i + 8];
        for (int i = 0; i < 4; ++i) x[i] += x[i + 4];
        sum = level == 0 ? (x[0] + x[2]) + (x[1] + x[3]) : (x[0] + x[1]) + (x[2] + x[3]);
    }
    for (; part < parts.end(); ++part) sum += term(*part);
    return sum;
}

struct Reduction {
    ImageSize from;
    double xRatio;
    double yRatio;

    double XFactor() const { return 1 / xRatio; }
    double YFactor() const { return 1 / yRatio; }
    ImageSize To() const {
        // The tolerance makes up for a product just under a whole number. A source smaller than a
        // block still gives 1: 6 columns at a ratio of 8.3 are 0.72 of a pixel.
        return {std::max(static_cast<int>(from.width * XFactor() + 1e-7), 1),
                std::max(static_cast<int>(from.height * YFactor() + 1e-7), 1)};
    }
};

/// Overwrites the resized samples of `dst`.
template <typename T>
void ModelAverage(const std::vector<T>& src, const Reduction& r, ResizeLayoutType layout, int level,
                  std::vector<T>& dst) {
    // The core is given factors, and 1 / (1 / ratio) need not equal the ratio to the last bit, so
    // the model takes the same way back.
    const double xRatio = 1 / r.XFactor();
    const double yRatio = 1 / r.YFactor();
    const bool exact = std::is_integral_v<T> && IsWhole(xRatio) && IsWhole(yRatio);
    const std::vector<Parts> rows = Divide(yRatio, r.To().height);
    const std::vector<Parts> blocks = Divide(xRatio, r.To().width);
    const int stride = PixelStride(layout);

    std::vector<float> column(r.from.height);
    std::vector<float> entries(r.from.width);
    for (int y = 0; y < r.To().height; ++y) {
        for (int c = 0; c < ResizedChannels(layout); ++c) {
            for (int x = 0; x < r.from.width; ++x) {
                for (int i = 0; i < r.from.height; ++i) {
                    column[i] = src[i * SamplesInRow(layout, r.from.width) + x * stride + c];
                }
                // Rows are added one at a time whatever the level; the level's order matters only
                // along the row.
                entries[x] = AddParts(column, rows[y], {}, level);
            }
            for (int x = 0; x < r.To().width; ++x) {
                double sum = AddParts(entries, blocks[x], OrderAt(level, layout, xRatio, yRatio), level);
                // Integer sums over whole blocks must not round. The entries are exact as well: 3
                // rows of 65535 make 196605, far below 2^24.
                if (exact) {
                    sum = 0;
                    for (const Part& part : blocks[x]) {
                        sum += part.index < r.from.width ? entries[part.index] : 0;
                    }
                }
                // The factors are multiplied first; another grouping could change the last bit of
                // a float.
                const double average = sum * (r.XFactor() * r.YFactor());
                dst[y * SamplesInRow(layout, r.To().width) + x * stride + c] =
                    static_cast<T>(std::is_integral_v<T> ? average + 0.5 : average);
            }
        }
    }
}

class ResizeSuperTest : public LevelTest {
protected:
    template <typename T>
    static void Reduce(const void* src, int srcStep, const TestImage& dst, const Reduction& r,
                       ResizeLayoutType layout) {
        const ResizeRequest request = {
            {src},        r.from,     srcStep,  {0, 0, r.from.width, r.from.height},
            {dst.data()}, dst.step(), r.To(),   r.XFactor(),
            r.YFactor(),  layout,     KindOf<T>};
        EXPECT_EQ(ResizeSuperCore(request, ResizeLevels[Level()].superKernels), StatusOk);
    }

    /// Reduces a C1 image. If there are samples for one row only, every row is that one.
    template <typename T>
    static std::vector<T> Reduced(const std::vector<T>& src, const Reduction& r) {
        const TestImage dst(r.To().width * sizeof(T), r.To().height);
        Reduce<T>(src.data(), std::ssize(src) == r.from.width ? 0 : r.from.width * sizeof(T), dst, r, C1);
        return dst.Samples<T>();
    }

    template <typename T>
    static void CompareWithModel(const Reduction& r, ResizeLayoutType layout, Random& random) {
        const Placement& from = RandomPlacement(random);
        const Placement& to = RandomPlacement(random);
        const auto samples = RandomSamples<T>(SamplesInRow(layout, r.from.width) * r.from.height, random);
        // The destination starts out with these random samples too, so those the model leaves
        // alone must survive the kernel.
        auto expected = RandomSamples<T>(SamplesInRow(layout, r.To().width) * r.To().height, random);
        const TestImage src(samples, r.from.height, from);
        const TestImage dst(expected, r.To().height, to);

        ModelAverage(samples, r, layout, Level(), expected);
        Reduce<T>(src.data(), src.step(), dst, r, layout);
        EXPECT_TRUE(SameBytes(dst.Samples(), BytesOf(expected)))
            << r.from.width << " x " << r.from.height << " by " << r.xRatio << " x " << r.yRatio
            << ", layout " << layout << ", kind " << KindOf<T> << ", " << from << " to " << to;
    }

    template <typename T, ResizeLayoutType Layout>
    static void CheckColumnSums() {
        using Entry = ResizeSuperColumn<T>;
        decltype(&L1::ResizeSuperColSum<T, Layout>) sumColumns = nullptr;
        if constexpr (std::is_same_v<T, int16_t>) {
            if (Level() == 0) return;
            sumColumns = AtLevel(TINTORA_VECTOR_LEVELS(ResizeSuperColSum<T, Layout>));
        } else {
            sumColumns = AtLevel(TINTORA_LEVELS(ResizeSuperColSum<T, Layout>));
        }
        constexpr int Width = 21;
        constexpr int Rows = 3;
        const int rowSamples = SamplesInRow(Layout, Width);
        Random random;
        const auto samples = RandomSamples<T>(rowSamples * Rows, random);
        const TestImage src(samples, Rows, {.upwards = true});
        // The 7s tell adding from replacing: level 0 adds the rows to them, higher levels drop
        // them. In AC4 every fourth entry keeps its 7, and so does every entry after the call with
        // a width of 0.
        std::vector<Entry> expected(rowSamples, 7);
        const TestImage sums(expected, 1, {.flush = Flush::Start});

        sumColumns({src.data(), src.step()}, 0, Rows, sums.data<Entry>());
        EXPECT_EQ(sums.Samples<Entry>(), expected);

        for (int i = 0; i < rowSamples; ++i) {
            if (Layout == AC4 && i % 4 == 3) continue;
            if (Level() > 0) expected[i] = 0;
            for (int y = 0; y < Rows; ++y) expected[i] += samples[y * rowSamples + i];
        }
        sumColumns({src.data(), src.step()}, Width, Rows, sums.data<Entry>());
        EXPECT_EQ(sums.Samples<Entry>(), expected) << "layout " << Layout;
    }

    template <typename... T>
    static void CheckColumnSumsOf() {
        (..., (CheckColumnSums<T, C1>(), CheckColumnSums<T, C3>(), CheckColumnSums<T, AC4>(),
               CheckColumnSums<T, C4>()));
    }
};
INSTANTIATE_TEST_SUITE_P(, ResizeSuperTest, testing::Range(0, LevelCount), LevelName);

TEST_P(ResizeSuperTest, MatchesTheModelToTheBit) {
    // Runs on both sides of every group size, and ratios on both sides of the tolerance.
    constexpr double XRatios[] = {1,   1.2, 1.5, 2,    2.99999995, 3.00000005, 5,   8,
                                  8.3, 11,  16,  17.7, 23,         41,         41.1};
    constexpr double YRatios[] = {1, 1.1, 2.49999997, 2.99999995, 3};
    Random random;
    for (const double xRatio : XRatios) {
        for (const double yRatio : YRatios) {
            for (const ResizeLayoutType layout : {C1, C3, AC4, C4}) {
                // Less than one block, whose missing columns and rows count as 0, and then many.
                const ImageSize partial = {static_cast<int>(xRatio * 0.7) + 1,
                                           static_cast<int>(yRatio / 2) + 1};
                // At a ratio of 41, the extra columns are too few for another block and must be
                // left out.
                const ImageSize many = {static_cast<int>(xRatio * 9) + random.Between(0, 40), 7};
                for (const ImageSize size : {partial, many}) {
                    CompareWithModel<uint8_t>({size, xRatio, yRatio}, layout, random);
                    CompareWithModel<uint16_t>({size, xRatio, yRatio}, layout, random);
                    CompareWithModel<float>({size, xRatio, yRatio}, layout, random);
                }
            }
        }
    }
}

TEST_P(ResizeSuperTest, GivesKnownAverages) {
    using Words = std::vector<uint16_t>;
    EXPECT_EQ(Reduced(Bytes{10, 20, 30, 40, 50, 60, 70, 80}, {{4, 2}, 2, 2}), (Bytes{35, 55}));
    // The second block adds up to 222, and 55.5 rounds up to 56.
    EXPECT_EQ(Reduced(Words{10, 20, 31, 41, 50, 60, 70, 80}, {{4, 2}, 2, 2}), (Words{35, 56}));
    EXPECT_EQ(Reduced(Bytes{0, 90, 180}, {{3, 1}, 1.5, 1}), (Bytes{30, 150}));
    EXPECT_EQ(Reduced(Bytes{0, 90, 180}, {{1, 3}, 1, 1.5}), (Bytes{30, 150}));
    // The two missing columns count as 0, but the sum is still divided by 4.
    EXPECT_EQ(Reduced(Bytes{100, 100}, {{2, 1}, 4, 1}), Bytes{50});
}

TEST_P(ResizeSuperTest, AddsRunsInItsLevelsOrder) {
    constexpr float Big = 16777216;  // Adding 1 to it changes nothing.
    std::vector<float> row = {Big, 1, -Big, 1, 0, 0, 0, 0};
    // Level 0 adds lanes 0 and 2 first, so Big cancels and 1 + 1 is left: 2 / 8. Pairing lanes 0
    // and 1, or adding one by one as level 4 does for a run under 16, loses the first 1: 1 / 8.
    EXPECT_EQ(Reduced(row, {{8, 1}, 8, 1})[0], Level() == 0 ? 0.25f : 0.125f);

    row = {Big, 1, 0, 1};
    row.resize(16);
    // Level 0 joins both 1s before they meet Big, and Big + 2 is a float. The other levels add
    // them to Big separately and lose both.
    EXPECT_EQ(Reduced(row, {{16, 1}, 16, 1})[0], Level() == 0 ? 1048576.125f : 1048576);
}

TEST_P(ResizeSuperTest, KeepsSpecialFloatsInTheirOwnPixels) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Sums start at +0, and +0 plus -0 is +0, so the signs differ from the source's. The infinity
    // must not reach pixel 1 even at a weight of 0, as 0 times infinity is NaN.
    std::vector<float> row(30, -0.0f);
    std::vector<float> expected(20 * 2, 0.0f);
    // Column 3 starts a block: it is next to the block before, at a weight of 0.
    row[3] = expected[2] = expected[20 + 2] = Infinity;
    EXPECT_TRUE(SameBytes(BytesOf(Reduced(row, {{30, 3}, 1.5, 1.5})), BytesOf(expected)));
}

TEST_P(ResizeSuperTest, WhiteStaysWhiteInHugeBlocks) {
    // Block sums on both sides of 2^31, one past 2^32, and then column sums past 2^32.
    for (const ImageSize block : {ImageSize{128, 256}, {129, 256}, {300, 256}, {2, 70000}}) {
        const std::vector<uint16_t> white(block.width, 65535);
        EXPECT_EQ(Reduced(white, {block, 1.0 * block.width, 1.0 * block.height})[0], 65535) << block.width;
    }
    // 4800 * 3600 * 255 is 4406400000, so bytes pass 2^32 as well.
    EXPECT_EQ(Reduced(Bytes(4800, 255), {{4800, 3600}, 4800, 3600}), Bytes{255});
}

TEST_P(ResizeSuperTest, SaturatesWhiteThatDriftsUpwards) {
    // Past 2^24 a float rounds each 255 or 65535 that is added to it up by one.
    EXPECT_EQ(Reduced(Bytes(17, 255), {{17, 200001}, 1, 200000.5}), Bytes(17, 255));
    const std::vector<uint16_t> white(17, 65535);
    EXPECT_EQ(Reduced(white, {{17, 1001}, 1, 1000.5}), white);
}

TEST_P(ResizeSuperTest, ColumnSumsAddAtLevel0AndReplaceAbove) {
    CheckColumnSumsOf<uint8_t, uint16_t, int16_t, float>();
}

}  // namespace
}  // namespace tintora::test
