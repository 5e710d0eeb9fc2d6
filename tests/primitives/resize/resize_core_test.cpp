/*
 * Tests resizing from the outside in three steps: how an axis maps destination pixels to source
 * positions and fractions, what whole calls return at each level, and how calls fail. Expected
 * pictures are small enough to work out by hand, or come from a ramp that interpolation must
 * reproduce. Random regions are instead compared with level 0. Destinations start out filled with
 * a canary, which shows what a call left alone.
 */
#include "primitives/resize/resize_core.h"

#include <cmath>
#include <limits>
#include <list>

#include "primitives/resize/axis_map.h"
#include "tests/primitives/resize/fixtures.h"
#include "tests/support/failing_allocator.h"

namespace tintora::test {
namespace {

using Offsets = std::vector<ptrdiff_t>;
using Floats = std::vector<float>;
using enum ResizeSizeMode;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr int Interpolations[] = {InterpolationNearest, InterpolationLinear, InterpolationCubic,
                                  InterpolationLanczos};

TEST(ResizeAxisMapTest, PlacesEachFamilysWindows) {
    const struct {
        int interpolation;
        // With SourceStep the factor is itself the distance between neighbouring positions: 2.5
        // gives 1.25, 3.75 and 6.25 for nearest, which samples at pixel centres. With SizeRatio
        // the other families spread the region's first to last pixel over the destination, so 3
        // pixels onto 5 are (3 - 1) / (5 - 1) = 0.5 apart.
        ResizeAxis axis;  // Image, origin, region, destination, factor.
        ResizeSizeMode mode;
        double shift;
        Offsets positions;
        Floats fractions;
    } cases[] = {
        {InterpolationNearest, {5, 0, 5, 2, 0.5}, SizeRatio, 0, {1, 3}, {0, 0}},
        {InterpolationNearest, {9, 0, 9, 3, 2.5}, SourceStep, 0, {1, 3, 6}, {0.25, 0.75, 0.25}},
        {InterpolationLanczos, {9, 0, 3, 5, 5.0 / 3}, SizeRatio, 0, {0, 0, 1, 1, 2}, {0, 0.5, 0, 0.5, 0}},
        // The edge rules look at the image, and not at the region.
        {InterpolationLinear, {3, 0, 3, 5, 0.5}, SourceStep, 0, {0, 0, 1, 1, 1}, {0, 0.5, 0, 0.5, 1}},
        {InterpolationLinear, {4, 0, 3, 3, 1}, SizeRatio, 0, {0, 1, 2}, {0, 0, 0}},
        {InterpolationLinear, {4, 3, 1, 2, 2}, SizeRatio, 0, {-1, -1}, {1, 1}},
        {InterpolationCubic, {4, 0, 4, 4, 1}, SourceStep, 0.25, {1, 1, 1, 1}, {-0.75, 0.25, 1.25, 2}},
        {InterpolationCubic, {9, 8, 1, 1, 1}, SizeRatio, 0, {-2}, {2}},
        // A position past the region becomes its last pixel, unless the axis is shifted.
        {InterpolationNearest, {1, 0, 1, 1, 0.5}, SizeRatio, 0, {0}, {0}},
        {InterpolationNearest, {9, 0, 4, 1, Infinity}, SourceStep, 0, {3}, {0}},
        {InterpolationCubic, {6, 1, 5, 3, 2.75}, SourceStep, 0, {0, 2, 2}, {0, 0.75, 2}},
        {InterpolationLanczos, {9, 0, 2, 2, 1}, SizeRatio, 1.5, {1, 2}, {0.5, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The last argument scales the offsets. With 1 they are plain pixel positions.
        const ResizeAxisMap map(c.axis, c.mode, c.interpolation == InterpolationNearest, c.shift, 1);
        Offsets offsets(map.Count());
        Floats fractions(map.Count());
        // Linear and cubic move a window that would leave the image back inside and adjust the
        // fraction to match. Nearest and Lanczos share the mapping that doesn't.
        if (c.interpolation == InterpolationLinear) {
            map.Linear(offsets.data(), fractions.data());
        } else if (c.interpolation == InterpolationCubic) {
            map.Cubic(offsets.data(), fractions.data());
        } else {
            map.Plain(offsets.data(), fractions.data());
        }
        EXPECT_EQ(offsets, c.positions);
        EXPECT_EQ(fractions, c.fractions);
    }
}

TEST(ResizeAxisMapTest, TruncatesFixedPointWeightsAndKeepsWideOffsets) {
    // Seven steps of 3/7 add up to just below 3, which counts as the last pixel.
    constexpr ptrdiff_t Step = INT32_MIN;
    const ResizeAxis axis = {4, 0, 4, 8, 2};
    Offsets offsets(8);
    ResizeLinearWeights weights[8];
    ResizeAxisMap(axis, SizeRatio, false, 0, Step).Linear(offsets.data(), weights);
    EXPECT_EQ(offsets, (Offsets{0, 0, 0, Step, Step, 2 * Step, 2 * Step, 2 * Step}));
    // The positions are multiples of 3/7. The first fraction is 0.42857, and times 16384 that is
    // 7021.7, cut to 7021. The last position is pixel 3, expressed as the window at 2 with all the
    // weight on its second tap.
    const int second[] = {0, 7021, 14043, 4681, 11702, 2340, 9362, 16384};
    for (int i = 0; i < 8; ++i) {
        // The unary plus promotes the 16-bit weights to int, to match the type of the expected
        // pair.
        EXPECT_EQ(std::pair(+weights[i][0], +weights[i][1]), std::pair(16384 - second[i], second[i]));
    }

    // A fraction that is short only by rounding error, and one below 0.
    for (const auto& [shift, weight] : {std::pair(0.5 - 1e-13, 8192), {-0.25, 0}}) {
        // Plain truncation of (0.5 - 1e-13) * 16384 would give 8191, but 8192 is expected. The
        // negative position is held at pixel 0 with no weight on the second tap.
        ResizeAxisMap(axis, SizeRatio, false, shift, Step).Linear(offsets.data(), weights);
        EXPECT_EQ(std::tuple(offsets[0], +weights[0][1]), std::tuple(0, weight));
    }
}

// Runs whole resizes at the level that is the test's parameter, through the public entry point in
// Resized and through ResizeCore in ExpectRampsSurvive.
class ResizeCoreTest : public LevelTest {
protected:
    /// The whole of a gap-free image, into a destination of `limit`.
    static Bytes Resized(const Bytes& samples, ImageSize size, double xFactor, double yFactor,
                         ImageSize limit, int interpolation) {
        const TestImage src(samples, size.height);
        const TestImage dst(limit.width, limit.height);
        EXPECT_EQ(Resize8uC1(src.data(), size, src.step(), {0, 0, size.width, size.height}, dst.data(),
                             dst.step(), limit, xFactor, yFactor, interpolation),
                  StatusOk);
        // The samples span the whole of `limit`, so pixels beyond the resized size show up as the
        // canary.
        return dst.Samples();
    }

    /// Resizes planes, or one interleaved image, whose samples rise evenly with column, row and channel.
    /// At whole and at half positions every interpolation has to give that ramp back.
    template <typename T>
    static void ExpectRampsSurvive(int interpolation, ResizeLayoutType layout, bool planar) {
        const auto ramp = [](double x, double y, int channel) {
            // Over 16 x 16 pixels and four channels the ramp peaks at 60 + 120 + 48 = 228, which
            // fits a byte. The larger kinds use a hundred times that, and the signed one is moved
            // down by 9000 to have negative samples too.
            const double value = 4 * x + 8 * y + 16 * channel;
            return sizeof(T) == 1 ? value : value * 100 - (std::is_signed_v<T> ? 9000 : 0);
        };
        ResizeRequest request = {};
        request.srcSize = {16, 16};
        request.srcRoi = {3, 2, 5, 4};
        // More than the region can fill at these steps, so the region decides the resulting size.
        request.dstSize = {9, 8};
        request.xFactor = 1;
        request.yFactor = 0.5;
        request.layout = layout;
        request.kind = KindOf<T>;
        request.planar = planar;
        const int stride = PixelStride(request.PlaneLayout());
        const Placement upwards = {.gap = 1, .padding = 4, .upwards = true};
        // Lists, because the request keeps pointers into images while more are added.
        std::list<TestImage> sources, results;
        for (int plane = 0; plane < request.PlaneCount(); ++plane) {
            std::vector<T> samples;
            for (int i = 0; i < 16 * 16 * stride; ++i) {
                samples.push_back(static_cast<T>(ramp(i / stride % 16, i / stride / 16, plane + i % stride)));
            }
            request.src[plane] = sources.emplace_back(samples, 16, upwards).data();
            // Five pixels at a step of 1 give 5 columns. Four rows at a step of 0.5 give 4 / 0.5 =
            // 8 rows for nearest, and (4 - 1) / 0.5 + 1 = 7 for the rest, which end on the last
            // row.
            request.dst[plane] =
                results.emplace_back(5 * stride * sizeof(T), interpolation == InterpolationNearest ? 8 : 7)
                    .data();
        }
        request.srcStep = sources.front().step();
        request.dstStep = results.front().step();
        // The shifts move the positions past the region, to columns 4.5 to 8.5 and rows 5 to 8.
        // Even the widest windows stay clear of the image's edges there, where repeated pixels
        // would bend the ramp.
        ASSERT_EQ(ResizeCore(request, {interpolation, SourceStep, 1.5, 3}, ResizeLevels[Level()]), StatusOk);

        int plane = 0;
        for (const TestImage& result : results) {
            const std::vector<T> samples = result.Samples<T>();
            for (int i = 0; i < std::ssize(samples); ++i) {
                if (i % stride >= ResizedChannels(layout)) continue;
                double x = 3 + 1.5 + i / stride % 5;
                double y = 2 + 3 + 0.5 * (i / stride / 5);
                // Nearest samples at pixel centres: half a step more is 0.5 across and 0.25 down,
                // and the fraction is dropped. Across, 4.5 + 0.5 is already whole.
                if (interpolation == InterpolationNearest) x += 0.5, y = std::floor(y + 0.25);
                ASSERT_NEAR(samples[i], ramp(x, y, plane + i % stride), 0.02)
                    << "plane " << plane << ", sample " << i;
            }
            ++plane;
        }
    }
};
INSTANTIATE_TEST_SUITE_P(, ResizeCoreTest, testing::Range(0, LevelCount), LevelName);

TEST_P(ResizeCoreTest, ServesEveryKindAndLayoutWithStepsAndShifts) {
    for (const int interpolation : Interpolations) {
        for (const ResizeLayoutType layout : {C1, C3, AC4, C4}) {
            for (const bool planar : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << interpolation << ", layout " << layout << (planar ? ", planar" : ""));
                ExpectRampsSurvive<uint8_t>(interpolation, layout, planar);
                ExpectRampsSurvive<uint16_t>(interpolation, layout, planar);
                ExpectRampsSurvive<float>(interpolation, layout, planar);
                // Cubic and Lanczos refuse signed words, as RefusesWithoutWriting checks.
                if (interpolation <= InterpolationLinear) {
                    ExpectRampsSurvive<int16_t>(interpolation, layout, planar);
                }
            }
        }
    }
}

TEST_P(ResizeCoreTest, GivesKnownPictures) {
    constexpr uint8_t Kept = GuardedBuffer::Canary;
    EXPECT_EQ(Resized({7}, {1, 1}, 0.5, 0.5, {2, 1}, InterpolationLanczos), (Bytes{7, Kept}));
    EXPECT_EQ(Resized({1, 2, 3, 4, 5}, {5, 1}, 0.5, 1, {3, 1}, InterpolationNearest), (Bytes{2, 4, Kept}));
    // The steps are 1/3 across and 1/2 down. The first row climbs from 0 to 90 by 30, and the
    // middle one is the mean of its neighbours, such as (0 + 30) / 2 = 15.
    EXPECT_EQ(Resized({0, 90, 30, 120}, {2, 2}, 2, 1.5, {4, 3}, InterpolationLinear),
              (Bytes{0, 30, 60, 90, 15, 45, 75, 105, 30, 60, 90, 120}));
    // A size beyond any int leaves the caller's.
    EXPECT_EQ(Resized({9, 90, 30, 120}, {2, 2}, 2e9, Infinity, {2, 2}, InterpolationLinear), Bytes(4, 9));

    // Around an edge the cubic and the Lanczos window ring, each in its own way.
    Bytes edge;
    // Eight columns become 15 at a step of 0.5. At 2.5 the cubic's last tap is the first 200,
    // weighing -0.0625, so the result is 40 - 10 = 30. Lanczos reaches one pixel further and so
    // also disturbs the column at 1.5.
    for (int i = 0; i < 64; ++i) edge.push_back(i % 8 < 4 ? 40 : 200);
    EXPECT_EQ(Resized(edge, {8, 8}, 15.0 / 8, 1, {15, 1}, InterpolationCubic),
              (Bytes{40, 40, 40, 40, 40, 30, 40, 120, 200, 210, 200, 200, 200, 200, 200}));
    EXPECT_EQ(Resized(edge, {8, 8}, 15.0 / 8, 1, {15, 1}, InterpolationLanczos),
              (Bytes{40, 40, 40, 44, 40, 22, 40, 120, 200, 218, 200, 196, 200, 200, 200}));
}

TEST_P(ResizeCoreTest, AnEntryPointRunsItsOwnLevelsKernels) {
    // Halfway up a step of a ramp every result is a tie, which the levels' rounding errors break differently.
    Bytes ramp;
    // The largest sample is 45 + 195 = 240, so nothing saturates. Sixteen pixels onto 31 are half
    // a pixel apart, and as 3 and 13 are odd, the values halfway end in .5.
    for (int i = 0; i < 16 * 16; ++i) ramp.push_back(i % 16 * 3 + i / 16 * 13);
    const auto byCore = [&](int level) {
        Bytes dst(31 * 31);
        const ResizeRequest request = {{ramp.data()}, {16, 16}, 16,       {0, 0, 16, 16},
                                       {dst.data()},  31,       {31, 31}, 31.0 / 16,
                                       31.0 / 16,     C1};
        EXPECT_EQ(ResizeCore(request, {InterpolationLanczos}, ResizeLevels[level]), StatusOk);
        return dst;
    };
    const Bytes actual = Resized(ramp, {16, 16}, 31.0 / 16, 31.0 / 16, {31, 31}, InterpolationLanczos);
    EXPECT_EQ(actual, byCore(Level()));
    // Without this the comparison above would also pass if the levels gave equal pictures.
    EXPECT_EQ(actual == byCore(0), Level() == 0);
}

TEST_P(ResizeCoreTest, ASmallImageGetsASimplerInterpolation) {
    const struct {
        int side, asked, used;
    } cases[] = {
        {8, InterpolationLanczos, InterpolationLanczos}, {7, InterpolationLanczos, InterpolationCubic},
        {4, InterpolationCubic, InterpolationCubic},     {3, InterpolationLanczos, InterpolationLinear},
        {2, InterpolationCubic, InterpolationLinear},    {1, InterpolationLinear, InterpolationNearest}};
    Random random;
    for (const auto& c : cases) {
        // The shorter side decides, whether it is the width or the height.
        for (const ImageSize size : {ImageSize{c.side, 20}, {20, c.side}}) {
            const Bytes samples = random.Noise(20 * c.side);
            const auto resized = [&](int code) { return Resized(samples, size, 1.7, 1.7, {34, 34}, code); };
            for (const int code : Interpolations) {
                if (code <= c.asked) {
                    // Codes from `used` to `asked` have to give one picture and lower codes
                    // another. With a side of 3, Lanczos, cubic and linear agree, and nearest
                    // differs.
                    EXPECT_EQ(resized(code) == resized(c.asked), code >= c.used) << c.side << ", " << code;
                }
            }
        }
    }
}

TEST_P(ResizeCoreTest, AnyRegionStaysInsideTheImageAndWithinOneOfLevel0) {
    Random random;
    for (int round = 0; round < 600; ++round) {
        // The remainders by 3 and 4 go through all twelve pairs of entry point and interpolation,
        // 50 rounds each.
        const auto [channels, resize] = EntryPoints[round % 3];
        const int interpolation = Interpolations[round % 4];
        const ImageSize size = {random.Between(1, 24), random.Between(1, 24)};
        // The region starts inside the image, often at or near its origin, but may reach far
        // beyond the right and bottom edges.
        const ImageRect roi = {random.Between(0, size.width - 1) / random.Between(1, 9),
                               random.Between(0, size.height - 1) / random.Between(1, 9),
                               random.Between(1, 30), random.Between(1, 30)};
        const double xFactor = random.Between(1, 24) / 8.0;
        const double yFactor = random.Between(1, 24) / 8.0;
        const TestImage src(size.width * channels, size.height, RandomPlacement(random), random);
        // With a step of 0 every source row is the first one, which must work as well.
        const int srcStep = round % 25 == 0 ? 0 : src.step();
        const Placement& to = RandomPlacement(random);
        const auto resizedAt = [&, resize = resize, channels = channels](int level) {
            const ScopedLevel selected(level);
            const TestImage dst(40 * channels, 40, to);
            const Status status = resize(src.data(), size, srcStep, roi, dst.data(), dst.step(), {40, 40},
                                         xFactor, yFactor, interpolation);
            // A call that reports an empty destination has written nothing, and any other outcome
            // has to have written something.
            EXPECT_EQ(status == StatusEmptyDestination, dst.IsUntouched());
            return dst.Samples();
        };
        const Bytes actual = resizedAt(Level());
        const Bytes plain = resizedAt(0);
        // Nearest and linear have to match level 0 exactly. Cubic and Lanczos add floats in
        // another order at each level, which can tip a rounding by one.
        const int tolerance = interpolation <= InterpolationLinear ? 0 : 1;
        EXPECT_TRUE(std::equal(actual.begin(), actual.end(), plain.begin(),
                               [=](int a, int b) { return std::abs(a - b) <= tolerance; }))
            << "round " << round;
    }
}

TEST_P(ResizeCoreTest, RefusesWithoutWriting) {
    const TestImage src(4 * 8, 8);
    const TestImage dst(4 * 8, 8);
    const auto resize = [&](int interpolation, double xFactor, double yFactor, int limit = 8) {
        return Resize8uC4(src.data(), {8, 8}, src.step(), {0, 0, 8, 8}, dst.data(), dst.step(), {limit, 8},
                          xFactor, yFactor, interpolation);
    };
    // These three pin down which error wins. A negative factor comes before an unknown
    // interpolation, but a NaN factor comes after it, and so does a factor too small to give a
    // pixel.
    EXPECT_EQ(resize(3, 1, -1), StatusBadFactor);
    EXPECT_EQ(resize(3, 1, std::nan("")), StatusBadInterpolation);
    EXPECT_EQ(resize(0, 0.01, 1), StatusBadInterpolation);
    for (const int interpolation : Interpolations) {
        SCOPED_TRACE(interpolation);
        EXPECT_EQ(resize(interpolation, std::nan(""), 1), StatusBadFactor);
        // The first factor alone would leave the destination empty, so the NaN has to be noticed
        // before sizes are judged.
        EXPECT_EQ(resize(interpolation, 0.01, std::nan("")), StatusBadFactor);
        // Eight rows times 0.06 are 0.48 of a row, which counts as none.
        EXPECT_EQ(resize(interpolation, 1, 0.06), StatusEmptyDestination);
        // Table sizes that are small modulo 2^32.
        EXPECT_EQ(resize(interpolation, 1e9, 1, (1 << 30) + 1), StatusOutOfMemory);
        if (interpolation >= InterpolationCubic) {
            // An image this small would be resized with the linear kernels, which do serve signed
            // words. The refusal goes by the interpolation asked for.
            const ResizeRequest signedWords = {{src.data()}, {2, 2}, 8, {0, 0, 2, 2}, {dst.data()}, 8,
                                               {2, 2},       1,      1, C1,           Kind16s};
            EXPECT_EQ(ResizeCore(signedWords, {interpolation}, ResizeLevels[Level()]),
                      StatusBadInterpolation);
        }
    }
    EXPECT_TRUE(dst.IsUntouched());
}

TEST_P(ResizeCoreTest, AnyFailedAllocationEndsTheCallAndLeavesTheDestinationAlone) {
    const struct {
        int interpolation;
        double xFactor, yFactor;
    } cases[] = {{InterpolationNearest, 100, 10}, {InterpolationLinear, 100, 10},
                 {InterpolationCubic, 100, 10},   {InterpolationLanczos, 100, 10},
                 {InterpolationSuper, 0.5, 0.5},  {InterpolationSuper, 0.4, 0.4}};
    const Bytes src(64, 7);
    for (const auto& c : cases) {
        // Each pass lets one more request succeed before one fails. The loop ends at the first
        // pass in which the call needs no more requests than that.
        for (int failAt = 0;; ++failAt) {
            SCOPED_TRACE(testing::Message() << "case " << &c - cases << ", request " << failAt);
            const FailingAllocator heap(failAt);
            const TestImage dst(800, 80);
            const Status status = Resize8uC1(src.data(), {8, 8}, 8, {0, 0, 8, 8}, dst.data(), dst.step(),
                                             {800, 80}, c.xFactor, c.yFactor, c.interpolation);
            if (heap.requests() <= failAt) {
                EXPECT_EQ(status, StatusOk);
                // The limit is 64 * 880 = 56320 bytes, less than the 64000 pixels of the
                // destination, so the work memory can't hold a copy of it.
                EXPECT_LT(heap.bytesRequested(), 64u * (800 + 80)) << "Work memory grows with the area";
                break;
            }
            EXPECT_EQ(status, StatusOutOfMemory);
            // No further request may follow the one that failed.
            EXPECT_EQ(heap.requests(), failAt + 1);
            EXPECT_TRUE(dst.IsUntouched());
        }
    }
}

}  // namespace
}  // namespace tintora::test
