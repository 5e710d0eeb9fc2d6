// All 48 slots of each level's table, against the model and against values worked out by hand.
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <list>

#include "primitives/resize/implementations.h"
#include "tests/primitives/resize/fixtures.h"
#include "tests/primitives/resize/kernel_model.h"

namespace tintora::test {
namespace {

using Floats = std::vector<float>;

constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Calls `visit` with a sample of the kind's type.
template <typename Visit>
auto WithSampleOf(ResizeDataKind kind, Visit visit) {
    // The argument is a zero that carries nothing but its type. Since the return type is deduced,
    // `visit` has to return the same type for all four sample types, and any kind not named here
    // counts as float.
    if (kind == Kind8u) return visit(uint8_t{});
    if (kind == Kind16u) return visit(uint16_t{});
    return kind == Kind16s ? visit(int16_t{}) : visit(float{});
}

// The conversion from float neither rounds nor saturates, so a scene's samples must already be
// values that the kind can hold.
Bytes Encoded(const Floats& samples, ResizeDataKind kind) {
    return WithSampleOf(kind, [&]<typename T>(T) {
        const std::vector<T> typed(samples.begin(), samples.end());
        return Bytes(BytesOf(typed).begin(), BytesOf(typed).end());
    });
}

/// The resized samples of a destination, without gaps. The others must still hold the canary.
Floats Decoded(const TestImage& dst, const Scene& scene) {
    const size_t rowSamples = SamplesInRow(scene.layout, scene.columns.size());
    return WithSampleOf(scene.kind, [&]<typename T>(T) {
        const std::vector<T> samples = dst.Samples<T>();
        Floats resized;
        std::vector<T> others;
        for (size_t i = 0; i < samples.size(); ++i) {
            // The fourth sample of an AC4 pixel, at 3, 7, 11 and so on within its row, is set
            // aside here. What remains lines up with the model's output, which has no gaps.
            if (scene.layout == AC4 && i % rowSamples % 4 == 3) {
                others.push_back(samples[i]);
            } else {
                resized.push_back(samples[i]);
            }
        }
        EXPECT_TRUE(GuardedBuffer::IsUntouched(BytesOf(others)));
        return resized;
    });
}

/// Gives the kernel its weights, and ring rows that end at a guard page.
template <typename Filter>
void CallFilter(ResizeFilterKernelFn<Filter> kernel, const ResizeKernelArgs& args, const Scene& scene,
                Filter filter = {}) {
    using Weights = typename Filter::Weights;
    const auto records = [](const std::vector<Target>& targets, size_t lead) {
        std::vector<Weights> weights(lead);
        for (const Target& target : targets) {
            if constexpr (std::is_same_v<Weights, ResizeLinearWeights>) {
                // The two fixed-point weights have to add up to ResizeFixedPoint14, so the first
                // is derived from the second instead of being rounded on its own.
                const auto second = static_cast<int16_t>(FixedPointWeight(target));
                weights.push_back({static_cast<int16_t>(ResizeFixedPoint14 - second), second});
            } else {
                // Copies as many leading floats as the kernel's record holds. A record of a single
                // fraction thus takes the first place, where the linear and the cubic family keep
                // theirs. A record may not be larger than the six floats of TapWeights.
                std::memcpy(&weights.emplace_back(), target.weights.data(), sizeof(Weights));
            }
        }
        return weights;
    };
    // One unused record in front shifts the first column's weights. A record of six floats has 24
    // bytes, so the shift takes them off a 16-byte boundary, while a record of four floats has 16
    // bytes and stays on one.
    const size_t lead = scene.weightsAligned ? 0 : 1;
    const std::vector<Weights> rowWeights = records(scene.rows, 0);
    const std::vector<Weights> colWeights = records(scene.columns, lead);
    // The filter only borrows these pointers, so both vectors and the ring have to live until the
    // kernel returns.
    filter.rowWeights = rowWeights.data();
    filter.colWeights = colWeights.data() + lead;
    // A list leaves its elements in place as it grows, so the pointers handed out for earlier rows
    // stay valid.
    std::list<GuardedBuffer> ring;
    for (auto*& row : filter.rowBuffers) {
        // A ring row holds resized channels only and has no spare bytes, so a kernel that stores a
        // whole vector past the last column runs into the guard page.
        const size_t bytes = scene.columns.size() * ResizedChannels(scene.layout) * sizeof *row;
        row = ring.emplace_back(bytes).template data<typename Filter::Value>();
    }
    kernel(args, filter);
}

// Picks the slot from family, layout and kind, where the kind is the index into a table. Nearest
// has tables for C1, C4 and for C3 with AC4, the other families one for C1 and one for the rest.
// Over four kinds, or three for cubic and Lanczos, that makes 12 + 8 + 8 + 8 + 6 + 6 = 48 slots.
void CallSlot(const ResizeKernelTable& table, const ResizeKernelArgs& args, const Scene& scene) {
    const bool isC1 = scene.layout == C1;
    const ResizeDataKind kind = scene.kind;
    const ResizeLinearKernels& linear = isC1 ? table.linearC1 : table.linearCn;
    const auto [x, y] = scene.origin;
    switch (scene.family) {
        case Family::Nearest:
            return (isC1                 ? table.nearestC1
                    : scene.layout == C4 ? table.nearestC4
                                         : table.nearestC3)[kind](args);
        case Family::Linear:
            // The float slot takes a filter type of its own, so it can't share the conditional
            // expression that selects among the integer slots.
            if (kind == Kind32f) return CallFilter(linear.for32f, args, scene);
            return CallFilter(kind == Kind8u    ? linear.for8u
                              : kind == Kind16u ? linear.for16u
                                                : linear.for16s,
                              args, scene);
        case Family::FourTap:
            return CallFilter((isC1 ? table.fourTapC1 : table.fourTapCn)[kind], args, scene);
        case Family::SixTap: return CallFilter((isC1 ? table.sixTapC1 : table.sixTapCn)[kind], args, scene);
        case Family::Cubic: return CallFilter((isC1 ? table.cubicC1 : table.cubicCn)[kind], args, scene);
        case Family::Lanczos:
            // Besides weights and ring, a Lanczos kernel is told how far the image reaches on
            // either side of the region's origin. With an image 8 wide and an origin at 2, that is
            // 2 pixels to the left and 6 from the origin on.
            return CallFilter((isC1 ? table.lanczosC1 : table.lanczosCn)[kind], args, scene,
                              {{}, x, y, scene.image.width - x, scene.image.height - y});
    }
}

/// Targets whose windows run from the image's first pixel to its last, by any number of pixels at a time.
std::vector<Target> RandomTargets(Family family, int count, int origin, int length, Random& random) {
    // A Lanczos window may hang over the image's edge, so its position can be any pixel from the
    // region's origin to the image's last. The other families need the whole window inside the
    // image.
    const int taps = family == Family::Lanczos ? 1 : TapsOf(family);
    const int first = family == Family::Lanczos ? 0 : (taps - 1) / 2 - origin;
    // Four taps run from one pixel before the position to two after it. In an image of 8 with
    // origin 0 the positions go from 1 to 5, for the windows 0 to 3 and 4 to 7. Positions count
    // from the region's origin, so they may be negative.
    const int last = length - 1 - taps / 2 - origin;
    std::vector<Target> targets(count);
    for (Target& target : targets) {
        // Drawing two places too far on both sides and clamping makes the outermost windows turn
        // up more often than the others. std::clamp needs `first` <= `last`, which holds because
        // RandomScene makes no image smaller than 8 and no origin larger than 7.
        target.position = std::clamp(random.Between(first - 2, last + 2), first, last);
        for (float& weight : target.weights) weight = random.Between(-300000, 700000) / 999983.0f;
        // The draw reaches from about -0.1 to 1.1 before it is clamped, so that exactly 0 and
        // exactly 1 occur as well.
        const float fraction = std::clamp(random.Between(-100000, 1100000) / 999983.0f, 0.0f, 1.0f);
        if (family == Family::Linear) target.weights[0] = fraction;
        // Stretches 0 to 1 over -1 to 2, the range from the first tap of a cubic window to the
        // last.
        if (family == Family::Cubic) target.weights[0] = 3 * fraction - 1;
    }
    // Positions then never step back, though they may repeat or skip pixels. The weights move
    // along with their positions.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const Target& a, const Target& b) { return a.position < b.position; });
    return targets;
}

// `width` counts destination columns. The image is between 8 and 8 + `width` pixels wide, so a
// scene may enlarge or shrink.
Scene RandomScene(Family family, ResizeDataKind kind, ResizeLayoutType layout, int width, Random& random) {
    const ImageSize image = {random.Between(8, 8 + width), random.Between(8, 16)};
    // The product is at most 4 * 7 / 4 = 7, which is still inside the smallest image, and it is
    // often 0.
    const ImagePoint origin = {random.Between(0, 4) * random.Between(0, 7) / 4,
                               random.Between(0, 4) * random.Between(0, 7) / 4};
    const Floats samples = WithSampleOf(kind, [&]<typename T>(T) {
        const std::vector<T> typed =
            RandomSamples<T>(SamplesInRow(layout, image.width) * image.height, random);
        return Floats(typed.begin(), typed.end());
    });
    // Elements in braces are evaluated from left to right, which fixes the order of the random
    // draws for columns, rows and alignment.
    return {family,
            kind,
            layout,
            image,
            samples,
            RandomTargets(family, width, origin.x, image.width, random),
            RandomTargets(family, 5, origin.y, image.height, random),
            origin,
            random.Between(0, 1) == 0};
}

/// Weights that pass on the sample at the offset.
TapWeights Identity(Family family) {
    // The tap at the offset is the second of four and the third of six. For the families that take
    // a fraction, 0 stands for that same tap, so zeros do.
    if (family == Family::FourTap) return {0, 1};
    return TapsOf(family) == 6 ? TapWeights{0, 0, 1} : TapWeights{};
}

/// An image of 8 x 8 pixels, with `row` in each channel of each row, and one destination row.
Scene RowScene(Family family, ResizeDataKind kind, ResizeLayoutType layout, const std::array<float, 8>& row,
               std::vector<Target> columns) {
    // Row 2 is the first that has two rows above it, as a window of six needs. That window covers
    // rows 0 to 5 of the 8.
    Scene scene = {family, kind, layout, {8, 8}, {}, std::move(columns), {{2, Identity(family)}}};
    const int rowSamples = SamplesInRow(layout, 8);
    for (int i = 0; i < 8 * rowSamples; ++i) {
        // Dividing the place within the row by the stride gives the pixel. In C4, for example,
        // sample 9 belongs to pixel 2 and gets `row[2]`.
        scene.samples.push_back(row[i % rowSamples / PixelStride(layout)]);
    }
    return scene;
}

/// Calls `visit(family, kind, layout)` for all that the table serves.
template <typename Visit>
void ForEachKernel(Visit visit) {
    using enum Family;
    // Six families and four kinds, less the two pairs skipped below, give 22 pairs and with four
    // layouts 88 visits. That is more than there are slots, because several layouts share one and
    // the kernel tells them apart by its layout argument.
    for (const Family family : {Nearest, Linear, FourTap, SixTap, Cubic, Lanczos}) {
        for (const ResizeDataKind kind : {Kind8u, Kind16u, Kind32f, Kind16s}) {
            if (kind == Kind16s && (family == Cubic || family == Lanczos)) continue;
            for (const ResizeLayoutType layout : {C1, C3, AC4, C4}) {
                SCOPED_TRACE(testing::Message() << "family " << static_cast<int>(family) << ", kind " << kind
                                                << ", layout " << layout);
                // A failed ASSERT inside `visit` returns from that one call only, so the remaining
                // combinations still run.
                visit(family, kind, layout);
            }
        }
    }
}

// Runs scenes through the kernel table of the level that is the test's parameter. Resized turns a
// scene into real images, offsets and a slot call, and the tests compare what it returns with
// ModelKernel or with literal values.
class ResizeKernelTest : public LevelTest {
protected:
    static Floats Resized(const Scene& scene, Placement from = {}, Placement to = {}) {
        const int bytes = SampleBytes(scene.kind);
        const int stride = PixelStride(scene.layout);
        // The kernels take steps in samples, not bytes. A step that isn't a multiple of the sample
        // size would be cut short by the divisions below.
        from.stepMultiple = std::max(from.stepMultiple, bytes);
        to.stepMultiple = std::max(to.stepMultiple, bytes);
        const int width = std::ssize(scene.columns);
        const int height = std::ssize(scene.rows);
        const TestImage src(Encoded(scene.samples, scene.kind), scene.image.height, from);
        const TestImage dst(SamplesInRow(scene.layout, width) * bytes, height, to);

        std::vector<ptrdiff_t> rowOffsets, colOffsets;
        // Offsets are in samples from the region's first sample. They are negative for rows above
        // it, or when the image is stored bottom up and its step is negative.
        for (const Target& row : scene.rows) rowOffsets.push_back(row.position * src.step() / bytes);
        for (const Target& column : scene.columns) colOffsets.push_back(column.position * stride);
        // The source pointer is that of the region's origin and not of the image, which is why a
        // target's position and a Lanczos filter's extents are counted from there.
        CallSlot(ResizeLevels[Level()].kernels,
                 {src.Row(scene.origin.y) + scene.origin.x * stride * bytes, dst.data(), src.step() / bytes,
                  dst.step() / bytes, width, height, rowOffsets.data(), colOffsets.data(), scene.layout},
                 scene);
        return Decoded(dst, scene);
    }

    // Picks the expected value for the running level: level 0 adds in the plain order, level 4 in
    // its own, and the levels between them share one.
    static float ByLevel(float plain, float vector, float avx) {
        return Level() == 0 ? plain : Level() == 4 ? avx : vector;
    }
};
INSTANTIATE_TEST_SUITE_P(, ResizeKernelTest, testing::Range(0, LevelCount), LevelName);

TEST_P(ResizeKernelTest, EverySlotMatchesTheModelToTheBit) {
    Random random;
    ForEachKernel([&](Family family, ResizeDataKind kind, ResizeLayoutType layout) {
        // Every mix of blocks and tail, and a row that AC4 writes in two pieces.
        for (const int width : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 16, 19, 31, 133}) {
            const Scene scene = RandomScene(family, kind, layout, width, random);
            const Placement& from = RandomPlacement(random);
            const Placement& to = RandomPlacement(random);
            // Bytes are compared, because == would accept 0 for -0 and would reject a NaN that is
            // right.
            ASSERT_TRUE(SameBytes(BytesOf(Resized(scene, from, to)), BytesOf(ModelKernel(scene, Level()))))
                << width << " wide, " << from << " to " << to;
        }
    });
}

// Rounding to an integer hides the last bits of an ordinary sum. Two huge weights that cancel on a flat
// image swallow the low bits of whatever is added between them, so each order gives its own integers.
TEST_P(ResizeKernelTest, TheOrderOfEverySumShowsInIntegers) {
    Random random;
    ForEachKernel([&](Family family, ResizeDataKind kind, ResizeLayoutType layout) {
        const int taps = TapsOf(family);
        // Float results show their low bits anyway. A cubic takes a fraction instead of weights,
        // and with fewer than four taps there is too little left to add between the two huge
        // weights.
        if (kind == Kind32f || taps < 4 || family == Family::Cubic) return;
        for (const bool vertical : {false, false, false, true, true}) {
            Scene scene = RandomScene(family, kind, layout, vertical ? 5 : 23, random);
            std::fill(scene.samples.begin(), scene.samples.end(), 1.0f);
            // The other pass only hands samples through, so a difference can be blamed on the sums
            // of one direction.
            for (Target& target : vertical ? scene.columns : scene.rows) target.weights = Identity(family);
            for (Target& target : vertical ? scene.rows : scene.columns) {
                for (float& weight : target.weights) weight = random.Between(0, 50);
                const int first = random.Between(0, taps - 1);
                // Floats at 2^27 are 16 apart. Adding 5 to this weight changes nothing, so the sum
                // is 0 once the two huge weights cancel, whereas 5 survives if they cancel first.
                target.weights[first] = 0x1p27f;
                // An offset of 1 to `taps - 1`, taken modulo `taps`, can't land on `first` again.
                // With four taps, 3 and an offset of 2 give 1.
                target.weights[(first + random.Between(1, taps - 1)) % taps] = -0x1p27f;
            }
            ASSERT_EQ(Resized(scene), ModelKernel(scene, Level())) << (vertical ? "rows" : "columns");
        }
    });
}

TEST_P(ResizeKernelTest, FloatsAreNeitherClampedNorFlushed) {
    using Limits = std::numeric_limits<float>;
    const Floats extremes = {
        Infinity, -Infinity, Limits::max(), Limits::denorm_min(), -0.0f, Limits::signaling_NaN()};
    Random random;
    ForEachKernel([&](Family family, ResizeDataKind kind, ResizeLayoutType layout) {
        if (kind != Kind32f) return;
        for (const float extreme : extremes) {
            Scene scene = RandomScene(family, kind, layout, 13, random);
            // About one sample in sixteen is extreme and the rest are 0, so that a denormal or a
            // negative zero isn't swallowed by ordinary values in its window.
            for (float& sample : scene.samples) sample = random.Between(0, 15) == 0 ? extreme : 0;
            Floats result = Resized(scene);
            const Floats expected = ModelKernel(scene, Level());
            // A copy keeps the bits of a NaN. Which of two a sum keeps is up to the compiler.
            for (size_t i = 0; i < result.size() && family != Family::Nearest; ++i) {
                if (std::isnan(result[i]) && std::isnan(expected[i])) result[i] = expected[i];
            }
            ASSERT_TRUE(SameBytes(BytesOf(result), BytesOf(expected))) << extreme;
        }
    });
}

TEST_P(ResizeKernelTest, WithoutRowsOrColumnsNoImageIsTouched) {
    ForEachKernel([](Family family, ResizeDataKind kind, ResizeLayoutType layout) {
        const Scene scene = RowScene(family, kind, layout, {}, {{}});
        for (const ImageSize size : {ImageSize{0, 1}, {-1, 1}, {1, 0}, {1, -1}}) {
            // The image and offset pointers are null, so a kernel that reads or writes before it
            // has checked both sizes crashes. One size is 0 or negative while the other is 1.
            CallSlot(ResizeLevels[Level()].kernels,
                     {nullptr, nullptr, 1, 1, size.width, size.height, nullptr, nullptr, layout}, scene);
        }
    });
}

TEST_P(ResizeKernelTest, RoundsAndSaturatesAnySum) {
    Floats sums = {0, -0.0f, 0.49999f, 40000, -40000, 3e9f, -3e9f, Infinity, -Infinity, std::nanf("")};
    for (const float half : {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 254.5f, 255.5f, 32767.5f, 32768.5f, 65535.5f}) {
        // The halves are ties next to small integers and next to the upper limits of the three
        // integer kinds. Nine neighbouring floats of each, in both signs, reveal where a level's
        // rounding tips over.
        for (int ulps = -7; ulps <= 1; ++ulps) {
            // The bits of positive floats, read as integers, are in the order of their values, so
            // adding 1 gives the next float. One step below 2.5 is 2.4999998.
            const float sum = std::bit_cast<float>(std::bit_cast<int32_t>(half) + ulps);
            sums.insert(sums.end(), {sum, -sum});
        }
    }
    for (const Family family : {Family::FourTap, Family::SixTap}) {
        for (const ResizeDataKind kind : {Kind8u, Kind16u, Kind16s}) {
            // The samples are 1, so a row's weight is its sum, in blocks of eight and four and in the tail.
            Scene scene = RowScene(family, kind, C1, {1, 1, 1, 1, 1, 1, 1, 1},
                                   std::vector(13, Target{2, Identity(family)}));
            scene.rows.clear();
            // Only the first weight is set and the other taps add 0, so the sum reaches the
            // conversion unaltered, infinities and NaN included.
            for (const float sum : sums) scene.rows.push_back({2, {sum}});
            EXPECT_EQ(Resized(scene), ModelKernel(scene, Level())) << "kind " << kind;

            // Above level 0 the four-tap kernels round a tie to the even neighbour, so 2.5 gives 2
            // and -2.5 gives -2. The six-tap kernels there lift even 2.4999998 to 3. Level 0
            // rounds ties away from zero and keeps 2.4999998 at 2. Unsigned kinds turn a negative
            // sum into 0.
            const bool toEven = family == Family::FourTap && Level() > 0;
            const bool biasInFloat = family == Family::SixTap && Level() > 0;
            scene.columns.resize(1);
            scene.rows = {{2, {2.5f}}, {2, {2.4999998f}}, {2, {-2.5f}}};
            EXPECT_EQ(Resized(scene), (Floats{toEven ? 2.0f : 3, biasInFloat ? 3.0f : 2,
                                              kind != Kind16s ? 0
                                              : toEven        ? -2.0f
                                                              : -3}));
        }
    }
}

TEST_P(ResizeKernelTest, CubicTailsRoundAsLevel0Does) {
    // Every sum is the float just below 2.5. An AC4 row counts its resized samples, and has just one tail.
    for (const ResizeLayoutType layout : {C1, AC4}) {
        // The taps 0, 2, 4 and 6 lie on a line, so the cubic is 2 + 2t. At t = 0.24999988 that is
        // 2.4999998.
        const Floats result = Resized(RowScene(Family::Cubic, Kind8u, layout, {0, 2, 4, 6},
                                               std::vector(301, Target{1, {0.24999988f}})));
        // Blocks hold four samples. C1 has 301 of them, 300 in blocks and 1 in the tail, and AC4
        // has 301 * 3 = 903, which leaves a tail of 3.
        Floats expected(result.size() / 4 * 4, Level() == 0 ? 2 : 3);
        expected.resize(result.size(), 2);
        EXPECT_EQ(result, expected);
    }
}

TEST_P(ResizeKernelTest, TheSignOfAZeroSumFollowsTheOrder) {
    for (const ResizeLayoutType layout : {C1, AC4}) {
        Scene scene = RowScene(Family::SixTap, Kind32f, layout, {}, {{2, {}}});
        // Each product is 0 * -1 = -0. A sum of negative zeros stays negative, but a single +0
        // among the terms makes it positive, so the sign tells whether an order brings one in.
        scene.rows[0].weights.fill(-1);
        EXPECT_EQ(std::signbit(Resized(scene)[0]), Level() == 0 || (Level() == 4 && layout != AC4));
    }
}

// The result is the cubic through four taps at -1, 0, 1 and 2, taken at t. With 0, 0, 0, 255 and t
// = 0.5 the last tap weighs 1.5 * 0.5 * -0.5 / 6 = -0.0625, which gives -15.9375.
TEST_P(ResizeKernelTest, GivesKnownCubics) {
    const struct {
        ResizeDataKind kind;
        std::array<float, 8> taps;
        float t;
        bool vertical;
        float block, tail;
    } cases[] = {
        {Kind32f, {0, 0, 0, 255}, 0.5f, false, ByLevel(-15.9375f, -15.937499f, -15.937499f), -15.9375f},
        {Kind32f, {10, 20, 40, 80}, 0.1f, false, 21.385f, ByLevel(21.385f, 21.385f, 21.384998f)},
        // Only the plain orders give the last tap exactly. Rounding to a sample makes up the shortfall.
        {Kind32f, {0, 0, 0, 255}, 2, false, ByLevel(255, 254.99998f, 254.99998f), 255},
        {Kind8u, {0, 0, 0, 255}, 2, false, 255, 255},
        {Kind32f, {0, 0, 0, 65535}, 2, false, ByLevel(65535, 65534.996f, 65534.996f), 65535},
        {Kind16u, {0, 0, 0, 65535}, 2, false, 65535, 65535},
        // Differences of floats are rounded as well, and each order rounds its own.
        {Kind32f, {0.1f, 0.7f, 0.3f, 0.9f}, 0.5f, false, ByLevel(0.5f, 0.50000006f, 0.50000006f), 0.5f},
        {Kind32f,
         {0.1f, 0.7f, 0.3f, 0.9f},
         0.5f,
         true,
         ByLevel(0.5f, 0.50000006f, 0.50000006f),
         ByLevel(0.5f, 0.5f, 0.49999997f)},
        // At t = 1 the vector order passes on the third row, the plain ones a float below it.
        {Kind32f, {0.1f, 0.7f, 0.3f, 0.9f}, 1, true, ByLevel(0.29999998f, 0.3f, 0.3f), 0.29999998f},
    };
    for (const auto& c : cases) {
        // Of five columns the first lies in a block and the last in the tail. Across the pass, the fraction
        // -1 takes the first tap, which every order passes on exactly.
        Scene scene =
            RowScene(Family::Cubic, c.kind, C1, c.taps, std::vector(5, Target{1, {c.vertical ? -1 : c.t}}));
        scene.rows = {{1, {c.vertical ? c.t : -1}}};
        if (c.vertical) {
            // For the pass across rows the taps are stacked: each of the first four image rows is
            // filled with one of them.
            for (int i = 0; i < 64; ++i) scene.samples[i] = c.taps[i / 8];
        }
        const Floats result = Resized(scene);
        EXPECT_EQ(std::pair(result[0], result[4]), std::pair(c.block, c.tail)) << "case " << &c - cases;
    }
}

// The exact sum of the weights is 7, but floats as large as these are 4 or 8 apart. Added in tap
// order, for instance, -2^27 + 6 becomes -2^27 + 8, and the end result is 9.
TEST_P(ResizeKernelTest, SixTapOrdersShowInBytes) {
    constexpr float Big = 0x1p25f;
    Scene scene = RowScene(Family::SixTap, Kind8u, C1, {1, 1, 1, 1, 1, 1, 1, 1},
                           std::vector(7, Target{2, {-Big, -3 * Big, 6, 3 * Big, Big, 1}}));
    // The vector orders differ with the alignment of a column's weights. Records of 24 bytes lie
    // on a 16-byte boundary every second time, hence the alternation of 6 and 7.
    EXPECT_EQ(Resized(scene), Level() == 0 ? Floats(7, 0) : (Floats{6, 7, 6, 7, 6, 7, 6}));
    scene.weightsAligned = false;
    // With the first record off the boundary the pattern swaps. The last column gives 6 in both
    // runs, so it doesn't depend on the alignment.
    EXPECT_EQ(Resized(scene), Level() == 0 ? Floats(7, 0) : (Floats{7, 6, 7, 6, 7, 6, 6}));
    scene = RowScene(Family::SixTap, Kind8u, C3, {1, 1, 1, 1, 1, 1, 1, 1}, scene.columns);
    EXPECT_EQ(Resized(scene), Floats(21, Level() == 0 ? 9 : 8));
}

// Taps beyond the image repeat its edge pixel. In the first case the products are zeros, 1, Tiny
// and -1. As 1 + Tiny rounds to 1, the result is 0 if Tiny joins before the ones cancel, and Tiny
// if it comes after.
TEST_P(ResizeKernelTest, GivesKnownLanczosEdges) {
    constexpr float Tiny = 0x1p-30f;
    // Goes up by `ulps` floats, which works this way for positive values only.
    const auto above = [](float value, int ulps) {
        return std::bit_cast<float>(std::bit_cast<int>(value) + ulps);
    };
    const struct {
        ResizeLayoutType layout;
        std::array<float, 8> row;
        Target column;
        float expected;
        int regionX = 0;  ///< Image pixels left of the row's first one.
    } cases[] = {
        {C1, {0, 2, 2 * Tiny, 4}, {0, {0.25, 0.25, 0.5, 0.5, 0.5, -0.25}}, ByLevel(0, Tiny, 0)},
        {C4, {0, 2, 2 * Tiny, 4}, {0, {0.25, 0.25, 0.5, 0.5, 0.5, -0.25}}, ByLevel(0, Tiny, Tiny)},
        {C1, {0, 2, 0, 2 * Tiny, 4}, {1, {0.25, 0.25, 0.5, 0.5, 0.5, -0.25}}, ByLevel(0, Tiny, 0)},
        {C4, {0, 2, 0, 2 * Tiny, 4}, {1, {0.25, 0.25, 0.5, 0.5, 0.5, -0.25}}, ByLevel(0, Tiny, 0)},
        {C3,
         {7, 128, 200, 1, 51},
         {1, {0.15f, 0.05f, 0.3f, -0.1f, 0.3f, -0.1f}},
         ByLevel(15, above(15, 1), above(15, 2))},
        {C1,
         {0, 0, 0, 2, 0, 4, 2 * Tiny, 0},
         {5, {0.5, 0.5, -0.25, 0.5, 0.25, 0.25}},
         ByLevel(Tiny, Tiny, 0)},
        {C1, {0, 0, 0, 0, 2, 0, 2, Tiny}, {6, {0.5, 0.5, -0.5, 0.5, 0.25, 0.25}}, ByLevel(Tiny, Tiny, 0)},
        {AC4,
         {0, 0, 0, 0, 3, 25, 7, 25},
         {6, {0.2f, 0.1f, 0.4f, -0.1f, 0.3f, 0.2f}},
         ByLevel(above(15.9f, 1), 15.9f, above(15.9f, 2))},
        // Away from the image's left edge, level 4 adds the three products in tap order, as level 0 does.
        {AC4,
         {0, 0, 0, 0, 3, 25, 7, 25},
         {5, {0.2f, 0.1f, 0.4f, -0.1f, 0.3f, 0.2f}},
         ByLevel(above(15.9f, 1), 15.9f, above(15.9f, 1)),
         1},
        {C4,
         {0, 0, 0, 0, 3, 25, 7, 25},
         {4, {0.2f, 0.1f, 0.4f, -0.1f, 0.3f, 0.2f}},
         ByLevel(above(15.9f, 1), 15.9f, above(15.9f, 1)),
         2},
    };
    for (const auto& c : cases) {
        Scene scene = RowScene(Family::Lanczos, Kind32f, c.layout, c.row, {c.column});
        // Moving the region right by `regionX` while the column's position drops by as much keeps
        // the window on the same image pixels. The last three cases all sit at pixel 6, as 6 + 0,
        // 5 + 1 and 4 + 2.
        scene.origin.x = c.regionX;
        EXPECT_EQ(Resized(scene)[0], c.expected) << "case " << &c - cases;
    }
}

TEST_P(ResizeKernelTest, ALanczosColumnPastTheImageEndsTheRow) {
    const TapWeights weights = {0.125, 0.125, 0.25, 0.25, 0.125, 0.125};
    const Scene scene = RowScene(
        Family::Lanczos, Kind32f, C1, {16, 32, 48, 64, 80, 96, 112, 128},
        {{0, weights}, {1, weights}, {2, weights}, {5, weights}, {6, weights}, {7, weights}, {8, weights}});
    // The image has 8 pixels, so position 8 is outside and its ring entries keep the fill byte.
    // The pass across rows hands them on unchanged, which makes the last result a float of four
    // such bytes.
    const float untouchedRing = std::bit_cast<float>(GuardedBuffer::Canary * 0x01010101u);
    EXPECT_EQ(Resized(scene), (Floats{30, 42, 56, 102, 114, 122, untouchedRing}));
}

}  // namespace
}  // namespace tintora::test
