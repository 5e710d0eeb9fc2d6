/*
 * Sends small pictures with known samples through the plugin's converter, rectangle clipper and
 * copier, and checks both what is written and what must stay as it was. Picture joins a descriptor
 * to guarded memory, and Convert hands two of them to ConvertImage with a set of Options.
 * CheckPair fills a source from TwoBars, converts it, and has ExpectTwoBars unpack the target and
 * compare it with what TwoBars gives for that format, so both ends rest on the same two colours.
 * The other tests use literal bytes or noise for odd sizes, the fourth byte, failures and
 * clipping.
 */
#include "plugin/transfer/convert_image.h"

#include <functional>
#include <optional>
#include <string_view>

#include "plugin/transfer/copy_image.h"
#include "tests/plugin/scarce_memory.h"
#include "tests/support/test_image.h"

namespace tintora::test {
namespace {

using namespace plugin;

/// An image in exactly as much memory as its descriptor asks for.
struct Picture {
    ImageDesc desc;
    GuardedBuffer memory;

    explicit Picture(const ImageDesc& d) : desc(d), memory(ImageBufferSize(&d)) {}
    Picture(const ImageDesc& d, const Bytes& bytes) : Picture(d) {
        EXPECT_EQ(bytes.size(), memory.bytes().size());
        std::copy(bytes.begin(), bytes.end(), memory.data());
    }

    Bytes bytes() const { return {memory.bytes().begin(), memory.bytes().end()}; }
};

struct Options {
    bool flipThroughScratch = true;
    uint8_t* scratch = nullptr;
    std::optional<RECT> srcRect = {};
    std::optional<RECT> dstRect = {};
};

HRESULT Convert(const Picture& src, const Picture& dst, const Options& o = {}) {
    return ConvertImage(src.memory.data(), dst.memory.data(), &src.desc, &dst.desc,
                        o.srcRect ? &*o.srcRect : nullptr, o.dstRect ? &*o.dstRect : nullptr,
                        o.flipThroughScratch, o.scratch);
}

// A new GuardedBuffer is filled with this, so a byte that still has the value counts as unwritten.
constexpr uint8_t Old = GuardedBuffer::Canary;

/// One colour as each format stores it. No two channels are alike, so none can take another's place.
struct Colour {
    uint8_t b, g, r, y, u, v;
};
// The y, u and v are the BT.601 limited-range values of b, g and r. For Top, 16 + 0.257 * 200 +
// 0.504 * 80 + 0.098 * 40 = 111.6, so y is 112.
constexpr Colour Top = {40, 80, 200, 112, 93, 184};
constexpr Colour Bottom = {200, 160, 24, 122, 166, 65};

/// A 4 x 4 picture, Top above Bottom, with RGB555 and RGB565 given as one value for each channel.
std::vector<int> TwoBars(uint32_t fcc, bool bottomUp) {
    std::vector<int> out;
    const auto rows = [&](int count, int repeats, const std::function<std::vector<int>(Colour)>& unit) {
        for (int i = 0; i < count * repeats; ++i) {
            // The first half of the units is Top, or Bottom when the rows are stored from the
            // bottom up. YUY2 has 4 * 2 units of two pixels, so its first four units are the first
            // two rows.
            for (const int value : unit((i < count * repeats / 2) != bottomUp ? Top : Bottom)) {
                out.push_back(value);
            }
        }
    };
    using V = std::vector<int>;
    switch (fcc) {
        case eQFCC_I420:
        case eQFCC_YV12:
            rows(4, 4, [](Colour c) { return V{c.y}; });
            rows(2, 2, [=](Colour c) { return V{fcc == eQFCC_I420 ? c.u : c.v}; });
            rows(2, 2, [=](Colour c) { return V{fcc == eQFCC_I420 ? c.v : c.u}; });
            break;
        case eQFCC_YUY2: rows(4, 2, [](Colour c) { return V{c.y, c.u, c.y, c.v}; }); break;
        case eQFCC_YVYU: rows(4, 2, [](Colour c) { return V{c.y, c.v, c.y, c.u}; }); break;
        case eQFCC_UYVY:
        case eQFCC_HDYC: rows(4, 2, [](Colour c) { return V{c.u, c.y, c.v, c.y}; }); break;
        case eQFCC_RGB24: rows(4, 4, [](Colour c) { return V{c.b, c.g, c.r}; }); break;
        case FourccRgb565: rows(4, 4, [](Colour c) { return V{c.b >> 3, c.g >> 2, c.r >> 3}; }); break;
        case FourccRgb555: rows(4, 4, [](Colour c) { return V{c.b >> 3, c.g >> 3, c.r >> 3}; }); break;
        default: rows(4, 4, [](Colour c) { return V{c.b, c.g, c.r, Old}; });
    }
    return out;
}

void ExpectTwoBars(const Picture& picture) {
    const uint32_t fcc = picture.desc.fcc;
    const Bytes bytes = picture.bytes();
    std::vector<int> actual(bytes.begin(), bytes.end());
    if (fcc == FourccRgb565 || fcc == FourccRgb555) {
        const int greenBits = fcc == FourccRgb565 ? 6 : 5;
        actual.clear();
        for (size_t i = 0; i < bytes.size(); i += 2) {
            const int word = bytes[i] | bytes[i + 1] << 8;
            // Top in RGB565 is 5, 20 and 25, stored as the word 0xCA85. Red is not masked, so in
            // RGB555 a set top bit would add 32 to it and fail.
            actual.insert(actual.end(),
                          {word & 31, word >> 5 & ((1 << greenBits) - 1), word >> (5 + greenBits)});
        }
    }
    // A positive height means bottom-up rows for RGB alone; the YUV formats run top-down under
    // either sign.
    const std::vector<int> expected = TwoBars(fcc, IsRgbFourcc(fcc) && picture.desc.height > 0);
    for (size_t i = 0; i < expected.size(); ++i) {
        if (FourccBitsPerPixel(fcc) == 32 && i % 4 == 3) continue;
        // ASSERT returns from this function alone, so CheckPair still goes on to its checks of
        // written and changed bytes.
        ASSERT_NEAR(actual[i], expected[i], 2) << "sample " << i;
    }
}

void CheckPair(const ImageDesc& from, const ImageDesc& to, bool supported, bool flipThroughScratch,
               bool ownScratch) {
    SCOPED_TRACE(testing::Message() << std::hex << from.fcc << " to " << to.fcc << std::dec << ", heights "
                                    << from.height << " and " << to.height << ", " << flipThroughScratch
                                    << ownScratch);
    const Picture src(from);
    const Picture dst(to);
    const std::vector<int> bars = TwoBars(from.fcc, IsRgbFourcc(from.fcc) && from.height > 0);
    // Copies only as much as the buffer holds. For RGB565, RGB555 and RGB8, TwoBars gives more
    // values than the picture has bytes, but those sources are refused, so their content doesn't
    // matter.
    std::copy_n(bars.begin(), src.memory.bytes().size(), src.memory.data());
    const Bytes before = src.bytes();
    const GuardedBuffer scratch(ConversionScratchSize(&from, &to));

    const HRESULT result = Convert(src, dst, {flipThroughScratch, ownScratch ? scratch.data() : nullptr});
    ASSERT_EQ(result, supported ? S_OK : E_NOTIMPL);
    if (supported) ExpectTwoBars(dst);
    EXPECT_EQ(GuardedBuffer::IsUntouched(dst.memory.bytes()), !supported);

    const auto bottomUp = [](const ImageDesc& desc) { return IsRgbFourcc(desc.fcc) && desc.height > 0; };
    // Without the flag, a bottom-up source meant for a top-down target is turned over in its own
    // memory, so the caller's picture changes. The opposite direction leaves the source as it was.
    const bool turnedInPlace = supported && !flipThroughScratch && bottomUp(from) && !bottomUp(to);
    EXPECT_EQ(src.bytes() != before, turnedInPlace);
}

TEST(ConvertImage, EveryPairKeepsThePictureOrIsRefused) {
    // For each source, a mark for each target in the same order.
    constexpr std::pair<uint32_t, std::string_view> Formats[] = {
        {eQFCC_I420, "xxxxxxxxxxx-"},   {eQFCC_YV12, "xxxxxxxxxxx-"},   {eQFCC_YUY2, "xxxxxxxxxxx-"},
        {eQFCC_YVYU, "xx-x--------"},   {eQFCC_UYVY, "xxx-xxxxx---"},   {eQFCC_HDYC, "xxx-xxxxx---"},
        {eQFCC_ARGB32, "xxx-xxxxx---"}, {eQFCC_RGB32, "xxx-xxxxx---"},  {eQFCC_RGB24, "xxx-xxxxx---"},
        {FourccRgb565, "------------"}, {FourccRgb555, "------------"}, {eQFCC_RGB8, "------------"},
    };
    for (const auto& [from, targets] : Formats) {
        for (size_t t = 0; t < targets.size(); ++t) {
            for (int bits = 0; bits < 16; ++bits) {
                CheckPair({from, 4, bits & 1 ? 4 : -4, 0}, {Formats[t].first, 4, bits & 2 ? 4 : -4, 4},
                          targets[t] == 'x', bits & 4, bits & 8);
            }
        }
    }
}

TEST(ConvertImage, KnowsWhatToDoWithTheFourthByte) {
    const auto fourthByte = [](uint32_t from, uint32_t to) {
        const Picture src({from, 2, 1, 0});
        std::fill_n(src.memory.data(), src.memory.bytes().size(), 9);
        const Picture dst({to, 2, 1, 0});
        EXPECT_EQ(Convert(src, dst), S_OK);
        return dst.bytes()[7];
    };
    EXPECT_EQ(fourthByte(eQFCC_RGB32, eQFCC_ARGB32), 255);
    EXPECT_EQ(fourthByte(eQFCC_YUY2, eQFCC_ARGB32), 255);
    // Here the source's own byte is carried over, while from RGB24, on the next line, the byte
    // isn't written at all.
    EXPECT_EQ(fourthByte(eQFCC_ARGB32, eQFCC_RGB32), 9);
    EXPECT_EQ(fourthByte(eQFCC_RGB24, eQFCC_ARGB32), Old);
}

TEST(ConvertImage, StopsAtTheLastPixelOfAnOddWidth) {
    const Picture rgb({eQFCC_RGB32, 3, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0});
    const Picture yuy2({eQFCC_YUY2, 4, 1, 0});
    ASSERT_EQ(Convert(rgb, yuy2), S_OK);
    // The third pixel fills only its Y and U, 41 and 240 for blue; the last Y and V stay
    // unwritten.
    EXPECT_EQ(yuy2.bytes(), (Bytes{16, 128, 16, 128, 41, 240, Old, Old}));
    EXPECT_EQ(Convert(yuy2, rgb), S_OK);
}

TEST(ConvertImage, CarriesAnOddLastPixelThroughBothSteps) {
    const Picture rgb({eQFCC_RGB24, 3, -2, 0}, Random().Noise(24));
    const Picture yuy2({eQFCC_YUY2, 4, 2, 0});
    const Picture uyvy({eQFCC_UYVY, 4, 2, 0});
    ASSERT_EQ(Convert(rgb, yuy2), S_OK);
    ASSERT_EQ(Convert(rgb, uyvy), S_OK);
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(uyvy.bytes()[i], yuy2.bytes()[i ^ 1]) << i;

    const Picture fromUyvy(rgb.desc);
    // Overwrites the noise, so it must come after both conversions from `rgb`. The loop below
    // compares two round trips with each other, not with the original.
    ASSERT_EQ(Convert(yuy2, rgb), S_OK);
    ASSERT_EQ(Convert(uyvy, fromUyvy), S_OK);
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(fromUyvy.bytes()[i], i % 12 < 9 ? rgb.bytes()[i] : Old) << i;
}

TEST(ConvertImage, AnOddLastRowOfI420BorrowsTheChromaAboveIt) {
    // Twelve luma bytes, then three bytes for each chroma plane. Only the first two of the three
    // form a whole chroma row, so the 0 must not be used: the picture is red throughout.
    const Picture src({eQFCC_I420, 4, 3, 0},
                      {81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 90, 90, 0, 240, 240, 0});
    const Picture dst({FourccRgb565, 4, -3, 0});
    for (const RECT rows : {RECT{0, 2, 4, 3}, RECT{0, 0, 4, 3}}) {
        ASSERT_EQ(Convert(src, dst, {.srcRect = rows, .dstRect = rows}), S_OK);
        for (size_t i = 8 * rows.top; i < 24; ++i) ASSERT_EQ(dst.bytes()[i], i % 2 == 0 ? 0x00 : 0xF8) << i;
    }
    EXPECT_EQ(Convert(Picture({eQFCC_I420, 4, 1, 0}), dst), HRESULT_FROM_WIN32(StatusOddSizeSkipped));
}

TEST(ConvertImage, ReportsWhatWentWrong) {
    const Picture rgb({eQFCC_RGB32, 4, 3, 0});
    const Picture yuy2({eQFCC_YUY2, 4, 3, 0});
    EXPECT_EQ(Convert(rgb, Picture({eQFCC_I420, 4, 3, 0})), static_cast<HRESULT>(0x80070023));
    EXPECT_EQ(Convert(Picture({eQFCC_RGB24, 1, 3, 0}), Picture({eQFCC_UYVY, 4, 3, 0})), StatusBadSize);
    EXPECT_EQ(Convert(rgb, Picture({eQFCC_v210, 48, 3, 0})), E_INVALIDARG);
    // A rectangle without area is an error, while a proper one that lies wholly outside the image,
    // as on the next line, only leaves nothing to do.
    EXPECT_EQ(Convert(rgb, yuy2, {.srcRect = RECT{2, 0, 2, 3}}), E_INVALIDARG);
    EXPECT_EQ(Convert(rgb, yuy2, {.srcRect = RECT{-4, 0, 0, 3}}), S_FALSE);
    EXPECT_EQ(
        ConvertImage(nullptr, yuy2.memory.data(), &rgb.desc, &yuy2.desc, nullptr, nullptr, true, nullptr),
        E_INVALIDARG);
    EXPECT_EQ(WithFailedAllocation(0, [&] { return Convert(rgb, yuy2); }), E_OUTOFMEMORY);

    const ImageDesc huge = {eQFCC_RGB32, 32768, 16384, 0};
    // 2^29 pixels at 8 bytes each come to 2^32, which a 32-bit size would turn into 0. `rgb` is
    // far smaller than `huge` claims, so the call below must fail before it reads pixels.
    EXPECT_EQ(ConversionScratchSize(&huge, &yuy2.desc), uint64_t{1} << 32);
    EXPECT_EQ(ConvertImage(rgb.memory.data(), yuy2.memory.data(), &huge, &yuy2.desc, nullptr, nullptr, true,
                           nullptr),
              E_OUTOFMEMORY);
    EXPECT_TRUE(GuardedBuffer::IsUntouched(yuy2.memory.bytes()));
}

TEST(ConversionNeedsScratch, GoesByThePairAndTheFlag) {
    const struct {
        uint32_t from, to;
        // The first column is for a false flag. Some pairs here, such as YVYU to ARGB32, are
        // refused by ConvertImage, yet still get an answer.
        bool withoutFlag, withFlag;
    } cases[] = {
        {eQFCC_HDYC, eQFCC_RGB24, true, true},   {eQFCC_RGB24, eQFCC_UYVY, true, true},
        {eQFCC_YV12, eQFCC_RGB32, true, true},   {eQFCC_I420, eQFCC_RGB32, false, false},
        {eQFCC_UYVY, FourccRgb555, false, true}, {eQFCC_UYVY, eQFCC_RGB32, false, false},
        {eQFCC_YVYU, eQFCC_ARGB32, false, true}, {eQFCC_YVYU, eQFCC_I420, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConversionNeedsScratch(false, c.from, c.to), c.withoutFlag) << &c - cases;
        EXPECT_EQ(ConversionNeedsScratch(true, c.from, c.to), c.withFlag) << &c - cases;
    }
}

TEST(ClipConversionRects, CutsBothSidesAlike) {
    const ImageDesc rgb = {eQFCC_RGB32, 11, -8, 0};
    const ImageDesc yuv = {eQFCC_YUY2, 6, 6, 0};
    using Edges = std::array<int, 4>;
    // The source is the 11 x 8 `rgb` throughout. What is cut from one rectangle is cut from the
    // other: a left edge of -2 moves the other from 0 to 2. With YUY2 the edges widen to whole
    // pairs, so 1 to 4 and 3 to 6 become 0 to 4 and 2 to 6.
    const struct {
        const ImageDesc& to;
        RECT givenSrc, givenDst;
        HRESULT result;
        Edges src = {}, dst = {};
    } cases[] = {
        {rgb, {1, 1, 4, 6}, {3, 2, 9, 4}, S_OK, {1, 1, 4, 3}, {3, 2, 6, 4}},
        {rgb, {-2, 0, 3, 4}, {0, -1, 5, 3}, S_OK, {0, 1, 3, 4}, {2, 0, 5, 3}},
        {rgb, {8, 0, 14, 4}, {0, 6, 6, 10}, S_OK, {8, 0, 11, 2}, {0, 6, 3, 8}},
        {yuv, {1, 1, 4, 4}, {3, 0, 6, 6}, S_OK, {0, 1, 4, 4}, {2, 0, 6, 3}},
        {yuv, {8, 0, 14, 2}, {0, 0, 6, 2}, S_OK, {8, 0, 12, 2}, {0, 0, 4, 2}},
        {rgb, {11, 0, 14, 4}, {0, 0, 3, 4}, S_FALSE},
        {rgb, {0, -4, 4, 0}, {0, 0, 4, 4}, S_FALSE},
        {yuv, {INT32_MIN, 0, INT32_MAX, 4}, {0, 0, INT32_MAX, 4}, S_FALSE},
        {rgb, {0, 3, 4, 2}, {0, 0, 4, 4}, E_INVALIDARG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        RECT src = {}, dst = {};
        ASSERT_EQ(ClipConversionRects(&rgb, &c.to, src, dst, &c.givenSrc, &c.givenDst), c.result);
        if (c.result != S_OK) continue;
        EXPECT_EQ((Edges{src.left, src.top, src.right, src.bottom}), c.src);
        EXPECT_EQ((Edges{dst.left, dst.top, dst.right, dst.bottom}), c.dst);
    }
}

TEST(CopyImage, CopiesARectangleTheRightWayUp) {
    const auto copy = [](const Picture& src, const Picture& dst, const RECT* from, const RECT* to) {
        return plugin::CopyImage(src.memory.data(), dst.memory.data(), &src.desc, &dst.desc, from, to);
    };
    // The height is positive, so memory starts with the bottom row: the picture reads 1 2 3, 4 5
    // 6, 7 8 9 from the top, and each row has one byte of padding.
    const Picture src({eQFCC_RGB8, 3, 3, 0}, {7, 8, 9, 0, 4, 5, 6, 0, 1, 2, 3, 0});
    const RECT from = {1, 0, 3, 2};
    // This rectangle is three wide, but `from` has only two columns, 2 3 over 5 6, so the third
    // column stays unwritten.
    const RECT to = {0, 1, 3, 3};
    const Picture topDown({eQFCC_RGB8, 3, -3, 0});
    ASSERT_EQ(copy(src, topDown, &from, &to), S_OK);
    EXPECT_EQ(topDown.bytes(), (Bytes{Old, Old, Old, Old, 2, 3, Old, Old, 5, 6, Old, Old}));
    const Picture bottomUp({eQFCC_RGB8, 3, 3, 0});
    ASSERT_EQ(copy(src, bottomUp, &from, &to), S_OK);
    EXPECT_EQ(bottomUp.bytes(), (Bytes{5, 6, Old, Old, 2, 3, Old, Old, Old, Old, Old, Old}));

    const Picture oneRow({eQFCC_I420, 4, 1, 0});
    EXPECT_EQ(copy(src, oneRow, nullptr, nullptr), E_NOTIMPL);
    EXPECT_EQ(copy(oneRow, Picture(oneRow.desc), nullptr, nullptr), E_ACCESSDENIED)
        << "It has no chroma to copy";
}

}  // namespace
}  // namespace tintora::test
