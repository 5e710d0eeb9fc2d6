// Which byte of which format gets what.
#include <string_view>

#include "plugin/image/image_desc.h"
#include "primitives/primitives.h"
#include "tests/plugin/byte_model.h"
#include "tests/plugin/plugin_test.h"

namespace tintora::test {
namespace {

using namespace plugin;
using AdjustmentTest = PluginTest;

// The coefficients of SomeBrightCont and SomeColor, worked out by hand.
constexpr int Gain = 341, ChromaGain = 192, Brightness = 13, Contrast = 294, BlackLevel = 284;
constexpr int YLevel = 10, ULevel = -13, VLevel = 26, UvGain = 333, YGain = 230;

/// A byte is 'y', 'u' or 'v' of packed 4:2:2, 'p' of other YUV, or 'r' of RGB.
uint8_t AfterBrightCont(int byte, char kind) {
    // Packed chroma skips brightness and black level, while packed luma and RGB skip the chroma
    // gain. Bytes of kind 'p' go through all four steps. The order matters, since each step works
    // on the last one's result.
    const bool chroma = kind == 'u' || kind == 'v';
    if (!chroma) byte = model::MulAdd(byte, Gain, Brightness);
    if (chroma || kind == 'p') byte = model::Contrast(byte, ChromaGain);
    byte = model::Contrast(byte, Contrast);
    return chroma ? byte : model::BlackLevel(byte, BlackLevel);
}

// There is no branch for 'r', which would be taken for 'v': RGB has to be turned into YUY2 first,
// as ExpectRgbRow does.
uint8_t AfterColor(int byte, char kind) {
    if (kind == 'p') return model::MulAdd(byte, 256, YLevel);
    if (kind == 'y') return model::MulAdd(byte, YGain, YLevel);
    return model::MulAdd(model::Contrast(byte, UvGain), 256, kind == 'u' ? ULevel : VLevel);
}

// How a frame is expected to be walked. rowBytes is the pitch given to the plug-in, walkedStep the
// distance between runs of adjusted bytes, and walkedLength the length of a run. For I420 with a
// pitch of 24 the step is 24 * 12 / 8 = 36, so 4 runs cover all three planes.
struct Layout {
    uint32_t fcc;
    int rowBytes;
    int walkedStep;
    int walkedLength;
    std::string_view kinds;
};

constexpr int Width = 24;
constexpr int Height = 4;

template <typename Stage>
Bytes Expected(Bytes pixels, const Layout& layout, Stage stage) {
    // With a step of 64 and a length of 48, byte 50 is padding and keeps its value, while byte 65
    // is x = 1 and takes the second letter of kinds.
    for (size_t i = 0; i < pixels.size(); ++i) {
        const int x = static_cast<int>(i % layout.walkedStep);
        if (x < layout.walkedLength) pixels[i] = stage(pixels[i], layout.kinds[x % layout.kinds.size()]);
    }
    return pixels;
}

TEST_F(AdjustmentTest, EachByteOfYuvGetsItsOwnCoefficients) {
    constexpr Layout Layouts[] = {
        {eQFCC_YUY2, 48, 48, 48, "yuyv"}, {eQFCC_YUY2, 64, 64, 48, "yuyv"}, {eQFCC_YUY2, 0, 48, 48, "yuyv"},
        {eQFCC_YVYU, 48, 48, 48, "yvyu"}, {eQFCC_UYVY, 48, 48, 48, "uyvy"}, {eQFCC_HDYC, 52, 52, 48, "uyvy"},
        {eQFCC_I420, 24, 36, 36, "p"},    {eQFCC_NV12, 24, 36, 36, "p"},    {FourccY444, 24, 72, 72, "p"},
    };
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(testing::Message() << std::hex << layout.fcc << std::dec << ", " << layout.rowBytes);
        const Q_VID_PROPS props = VideoProps(layout.fcc, Width, Height, layout.rowBytes);
        const Bytes pixels = Random().Noise(layout.walkedStep * Height);
        const Bytes brightened = Expected(pixels, layout, AfterBrightCont);

        // The plug-in keeps its settings between rounds, so colour has to be switched off again
        // before brightness is tested alone.
        Set(SomeBrightCont);
        Set(SomeColor, 0, false);
        EXPECT_TRUE(SameBytes(Process(props, pixels), brightened));
        Set(SomeColor);
        EXPECT_TRUE(SameBytes(Process(props, pixels), Expected(brightened, layout, AfterColor)));
    }
}

TEST_F(AdjustmentTest, BrightnessAloneTreatsEveryByteOfRgbAlike) {
    Set(SomeBrightCont);
    // Alpha is adjusted like the other bytes while the colour set is off. The ARGB32 rows end in 4
    // bytes of padding, which must stay as they are.
    for (const Layout& layout : {Layout{eQFCC_ARGB32, 100, 100, 96, "r"},
                                 Layout{eQFCC_RGB24, 72, 72, 72, "r"}, Layout{eQFCC_RGB8, 24, 24, 24, "r"}}) {
        const Bytes pixels = Random().Noise(layout.rowBytes * Height);
        EXPECT_TRUE(SameBytes(Process(VideoProps(layout.fcc, Width, Height, layout.rowBytes), pixels),
                              Expected(pixels, layout, AfterBrightCont)));
    }
}

/// A row of RGB after both stages: brightness on its bytes, colour on its YUY2, alpha as it was.
void ExpectRgbRow(uint8_t* row, uint32_t fcc, int width) {
    const int pixelBytes = FourccBitsPerPixel(fcc) / 8;
    const Bytes before(row, row + width * pixelBytes);
    // This changes alpha too, which is why ARGB32 has it restored from `before` at the end.
    for (size_t i = 0; i < before.size(); ++i) row[i] = AfterBrightCont(row[i], 'r');

    Bytes yuy2(2 * width);
    const ImageSize size = {width, 1};
    ASSERT_EQ((pixelBytes == 3 ? ConvertRgb24ToYuy2 : ConvertRgb32ToYuy2)(row, 0, yuy2.data(), 0, size),
              StatusOk);
    for (size_t i = 0; i < yuy2.size(); ++i) yuy2[i] = AfterColor(yuy2[i], "yuyv"[i % 4]);
    // RGB32 ends up with 255 in its fourth byte, whatever was there. Only ARGB32 gets its own
    // value back.
    ASSERT_EQ(pixelBytes == 3 ? ConvertYuy2ToRgb24(yuy2.data(), 0, row, 0, size)
                              : ConvertYuy2ToRgb32(yuy2.data(), 0, row, 0, size, 255),
              StatusOk);
    for (int x = 0; fcc == eQFCC_ARGB32 && x < width; ++x) row[4 * x + 3] = before[4 * x + 3];
}

TEST_F(AdjustmentTest, RgbGetsItsColourThroughYuy2) {
    Set(SomeBrightCont);
    Set(SomeColor);
    for (const uint32_t fcc : {eQFCC_ARGB32, eQFCC_RGB32, eQFCC_RGB24}) {
        // Odd widths leave a last pixel without a partner to share chroma with. A negative height
        // is expected to give the same bytes as a positive one.
        for (const auto [width, height] : {ImageSize{2, 1}, {3, -1}, {21, 35}, {40, -16}}) {
            SCOPED_TRACE(testing::Message() << std::hex << fcc << std::dec << ", " << width << "x" << height);
            const int rows = std::abs(height);
            // Leaves 4 to 7 spare bytes in a row: 3 pixels of RGB24 take 9, and (9 + 7) / 4 * 4 =
            // 16. They have to come back unchanged.
            const int rowBytes = (width * FourccBitsPerPixel(fcc) / 8 + 7) / 4 * 4;
            const Q_VID_PROPS props = VideoProps(fcc, width, height, rowBytes);
            const Bytes pixels = Random().Noise(rowBytes * rows);
            Bytes expected = pixels;
            for (int y = 0; y < rows; ++y) ExpectRgbRow(&expected[y * rowBytes], fcc, width);
            EXPECT_TRUE(SameBytes(Process(props, pixels), expected));

            // Both buffers start with the same pixels, so the padding matches whether or not it is
            // copied.
            const TestImage src(pixels, 1);
            const TestImage dst(pixels, 1);
            ASSERT_EQ(Process(props, src.data(), dst.data()), S_OK);
            EXPECT_TRUE(SameBytes(dst.Samples(), expected)) << "into another buffer";
        }
    }
}

TEST_F(AdjustmentTest, EveryByteOfATightFrameIsAdjusted) {
    // 4:2:0 of widths that 8 does not divide, or with a pitch beyond the width, is all one run. Rows
    // of RGB end where their pixels do.
    const Q_VID_PROPS frames[] = {
        VideoProps(eQFCC_I420, 854, 480, 854), VideoProps(eQFCC_YV12, 6, 4, 6),
        VideoProps(eQFCC_I420, 18, 4, 20),     VideoProps(eQFCC_YV12, 10, 2, 0),
        VideoProps(eQFCC_RGB24, 7, 5, 21),     VideoProps(eQFCC_RGB24, 1919, -4, 5757),
        VideoProps(eQFCC_RGB24, 3, 3, 9),
    };
    for (const Q_VID_PROPS& props : frames) {
        SCOPED_TRACE(testing::Message() << std::hex << props.fccType << std::dec << ", " << props.nWidth
                                        << "x" << props.nHeight << ", " << props.nRowBytes);
        const bool isRgb = IsRgbFourcc(props.fccType);
        const ImageDesc desc = MakeImageDesc(props);
        const auto bytes =
            isRgb ? int64_t{props.nRowBytes} * std::abs(props.nHeight) : ImageBufferSize(&desc);
        const Bytes pixels = Random().Noise(static_cast<size_t>(bytes));

        Set(SomeBrightCont);
        Set(SomeColor, 0, false);
        Bytes expected = pixels;
        // For YUV this takes in the bytes between width and pitch, such as the last 2 of each
        // 20-byte luma row in the I420 frame 18 pixels wide.
        for (uint8_t& byte : expected) byte = AfterBrightCont(byte, isRgb ? 'r' : 'p');
        EXPECT_TRUE(SameBytes(Receive(props, pixels), expected));

        Set(SomeColor);
        if (isRgb) {
            // ExpectRgbRow applies brightness itself, so it must start from the untouched pixels.
            // The YUV branch goes on from the brightened ones.
            expected = pixels;
            for (size_t row = 0; row < expected.size(); row += props.nRowBytes) {
                ExpectRgbRow(&expected[row], props.fccType, props.nWidth);
            }
        } else {
            for (uint8_t& byte : expected) byte = AfterColor(byte, 'p');
        }
        EXPECT_TRUE(SameBytes(Receive(props, pixels), expected)) << "with both sets";
    }
}

TEST_F(AdjustmentTest, RgbRowsWithoutPaddingKeepTheirChannelsApart) {
    Set(SomeColor);
    Bytes pixels;
    for (int i = 0; i < 5 * 3; ++i) pixels.insert(pixels.end(), {20, 100, 200});
    const Bytes adjusted = Process(VideoProps(eQFCC_RGB24, 5, 3, 15), pixels);
    EXPECT_NE(adjusted, pixels);
    // All pixels are equal, so all rows must be. The bytes are compared with themselves one row of
    // 15 earlier, which would fail if the place of a channel drifted from row to row.
    EXPECT_TRUE(std::equal(adjusted.begin() + 15, adjusted.end(), adjusted.begin()));
}

TEST_F(AdjustmentTest, NeutralValuesTouchNoPixel) {
    // A null parameter stands for the neutral values, with the set still enabled.
    ASSERT_EQ(plugin_->SetBrightContParam(nullptr, 1, 0), S_OK);
    ASSERT_EQ(plugin_->SetColorParam(nullptr, 1, 0), S_OK);
    const Bytes pixels = Random().Noise(96 * Height);
    for (const uint32_t fcc : {eQFCC_ARGB32, eQFCC_RGB32, eQFCC_RGB24, eQFCC_YUY2}) {
        // Noise would not survive a trip through YUY2, which shares chroma between two pixels, so
        // equality means that RGB skipped it.
        EXPECT_EQ(Process(VideoProps(fcc, Width, Height, 96), pixels), pixels);
    }
}

TEST_F(AdjustmentTest, TheColourStageLeavesRgbThatCannotBecomeYuy2) {
    Set(SomeColor);
    const Bytes pixels = Random().Noise(16);
    // YUY2 holds its chroma for pairs of pixels, so an image 1 pixel wide has no pair to convert;
    // RGB8 is left alone too.
    EXPECT_EQ(Process(VideoProps(eQFCC_RGB8, 8, 2, 8), pixels), pixels);
    EXPECT_EQ(Process(VideoProps(eQFCC_ARGB32, 1, 4, 4), pixels), pixels);
    EXPECT_EQ(Process(VideoProps(eQFCC_RGB24, 1, -4, 4), pixels), pixels);
}

TEST_F(AdjustmentTest, ExtremeValuesSaturate) {
    const Q_VID_PROPS props = VideoProps(eQFCC_YUY2, 2, 1, 4);
    Set(QG_BRIGHT_CONT_PARAM{1, 0, 0, 0, 0});  // The white level is held at 0.001.
    // The bytes are Y, U, Y and V: a luma of 3 already reaches 255, and both chroma bytes collapse
    // to 128.
    EXPECT_EQ(Process(props, {0, 200, 3, 50}), (Bytes{0, 128, 255, 128}));
    Set(QG_BRIGHT_CONT_PARAM{1, 0, 0, 7, 1});
    EXPECT_EQ(Process(props, {255, 200, 250, 50}), (Bytes{255, 200, 0, 50}));
    Set(QG_BRIGHT_CONT_PARAM{1, -1e300, 0, 0, 1});
    // A value of -1e300 is far beyond int, yet has to end as a luma of 0, with chroma unchanged.
    EXPECT_EQ(Process(props, {255, 200, 250, 50}), (Bytes{0, 200, 0, 50}));
}

}  // namespace
}  // namespace tintora::test
