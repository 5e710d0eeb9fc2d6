/*
 * Gives every colour conversion the same signature and checks it against a model that computes one
 * pixel at a time. Adapter templates turn operands into the arguments of packed or planar
 * functions, and constant tables list each conversion with its formats, its smallest region and
 * its treatment of odd sizes. Picture allocates the planes and finds the samples of a pixel in
 * each layout. CheckAgainstModel lets the model write onto noise, restores the same noise, runs
 * the conversion and compares all samples. SweepAgainstModel repeats that over widths and
 * placements.
 */
#include "tests/primitives/color/conversions.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace tintora::test {
namespace {

using enum Format;

// For a planar format this is the size of a luma sample, so Pixel steps through the first plane.
// The final 2 covers packed YUV and the 16-bit RGB formats.
int PixelBytes(Format format) {
    return IsPlanar(format) ? 1 : format == Rgb32 ? 4 : format == Rgb24 ? 3 : 2;
}

// The function is a template argument, so each instance is an ordinary function that fits
// Conversion::call. `Extra` is appended to the arguments, as with Alpha. Both arrays of each
// operand must be non-null, though their entries may be null.
template <auto Convert, auto... Extra>
Status Packed(Operand src, Operand dst, ImageSize roi) {
    return Convert(src.planes[0], src.steps[0], dst.planes[0], dst.steps[0], roi, Extra...);
}

template <auto Convert>
Status ToPlanes(Operand src, Operand dst, ImageSize roi) {
    return Convert(src.planes[0], src.steps[0], dst.planes, dst.steps, roi);
}

template <auto Convert, auto... Extra>
Status FromPlanes(Operand src, Operand dst, ImageSize roi) {
    return Convert(src.planes, src.steps, dst.planes[0], dst.steps[0], roi, Extra...);
}

// The pair in braces is the smallest width and height accepted. A height of 0 there means that a
// region without rows succeeds.
constexpr Conversion RepackerTable[] = {
    {"UyvyToYuy2", Packed<ConvertUyvyToYuy2>, Uyvy, Yuy2, {2, 1}, Odd::Skipped},
    {"Yuy2ToUyvy", Packed<ConvertYuy2ToUyvy>, Yuy2, Uyvy, {2, 1}, Odd::Skipped},
    {"Yuy2ToYvyu", Packed<ConvertYuy2ToYvyu>, Yuy2, Yvyu, {2, 0}, Odd::Skipped},
    {"Yuy2ToI420", ToPlanes<ConvertYuy2ToI420>, Yuy2, I420, {2, 2}, Odd::Skipped},
    {"YvyuToI420", ToPlanes<ConvertYvyuToI420>, Yvyu, I420, {2, 2}, Odd::Skipped},
    {"UyvyToI420", ToPlanes<ConvertUyvyToI420>, Uyvy, I420, {2, 2}, Odd::Skipped},
    {"Yuy2ToI422", ToPlanes<ConvertYuy2ToI422>, Yuy2, I422, {2, 1}, Odd::Skipped},
    {"UyvyToI422", ToPlanes<ConvertUyvyToI422>, Uyvy, I422, {2, 0}, Odd::Skipped},
    {"Yv12ToYuy2", FromPlanes<ConvertYv12ToYuy2>, Yv12, Yuy2, {2, 2}, Odd::Skipped},
    {"Yv12ToUyvy", FromPlanes<ConvertYv12ToUyvy>, Yv12, Uyvy, {2, 2}, Odd::Skipped},
    {"I422ToYuy2", FromPlanes<ConvertI422ToYuy2>, I422, Yuy2, {2, 1}, Odd::Skipped},
};

constexpr Conversion EncoderTable[] = {
    {"Rgb24ToYuy2", Packed<ConvertRgb24ToYuy2>, Rgb24, Yuy2, {2, 1}, Odd::Converted},
    {"Rgb32ToYuy2", Packed<ConvertRgb32ToYuy2>, Rgb32, Yuy2, {2, 1}, Odd::Converted},
    {"Rgb32ToUyvy", Packed<ConvertRgb32ToUyvy>, Rgb32, Uyvy, {1, 1}, Odd::Converted},
    {"Rgb24ToI420", ToPlanes<ConvertRgb24ToI420>, Rgb24, I420, {2, 2}, Odd::Reported},
    {"Rgb32ToI420", ToPlanes<ConvertRgb32ToI420>, Rgb32, I420, {2, 2}, Odd::Reported},
};

constexpr Conversion DecoderTable[] = {
    {"Yuy2ToRgb555", Packed<ConvertYuy2ToRgb555>, Yuy2, Rgb555, {1, 1}, Odd::Converted},
    {"Yuy2ToRgb565", Packed<ConvertYuy2ToRgb565>, Yuy2, Rgb565, {1, 1}, Odd::Converted},
    {"Yuy2ToRgb24", Packed<ConvertYuy2ToRgb24>, Yuy2, Rgb24, {2, 1}, Odd::Converted},
    {"Yuy2ToRgb32", Packed<ConvertYuy2ToRgb32, Alpha>, Yuy2, Rgb32, {2, 1}, Odd::Converted},
    {"UyvyToRgb32", Packed<ConvertUyvyToRgb32, Alpha>, Uyvy, Rgb32, {1, 1}, Odd::Converted},
    {"I420ToRgb555", FromPlanes<ConvertI420ToRgb555>, I420, Rgb555, {1, 1}, Odd::Converted},
    {"I420ToRgb565", FromPlanes<ConvertI420ToRgb565>, I420, Rgb565, {1, 1}, Odd::Converted},
    {"I420ToRgb24", FromPlanes<ConvertI420ToRgb24>, I420, Rgb24, {1, 1}, Odd::Reported},
    {"I420ToRgb32", FromPlanes<ConvertI420ToRgb32, Alpha>, I420, Rgb32, {1, 1}, Odd::Reported},
};

constexpr Conversion OtherSpaceTable[] = {
    {"BgrxToHls", Packed<ConvertBgrxToHls>, Rgb32, Rgb32, {1, 1}, Odd::Converted},
    {"RgbxToHls", Packed<ConvertRgbxToHls>, Rgb32, Rgb32, {1, 1}, Odd::Converted},
    {"RgbxToYuv", Packed<ConvertRgbxToYuv>, Rgb32, Rgb32, {1, 1}, Odd::Converted},
};

}  // namespace

bool Is420(Format format) {
    return format == I420 || format == Yv12;
}

bool IsPlanar(Format format) {
    return Is420(format) || format == I422;
}

Picture::Picture(Format format, ImageSize size, const Placement& placement, bool roundsUp)
    : format(format), size(size) {
    // Chroma is halved in width, and in 4:2:0 in height. A width of 5 gives 3 samples when
    // rounding up and 2 otherwise, and a width of 1 still gets one.
    const auto half = [roundsUp](int n) { return std::max(1, (n + roundsUp) / 2); };
    byteSizes_.push_back({size.width * PixelBytes(format), size.height});
    if (IsPlanar(format)) {
        // The first entry is already there, so this appends two equal ones for the chroma planes.
        byteSizes_.resize(3, {half(size.width), Is420(format) ? half(size.height) : size.height});
    }

    for (size_t k = 0; k < byteSizes_.size(); ++k) {
        Placement own = placement;
        // Different chroma steps expose a conversion that walks both planes with the step of one.
        if (k == 2) own.padding += 32;
        // The word decoders round an odd step down, so their rows would drift from where Pixel
        // looks for them.
        if (format == Rgb555 || format == Rgb565) own.stepMultiple = std::max(own.stepMultiple, 2);
        images_.push_back(std::make_unique<TestImage>(byteSizes_[k].width, byteSizes_[k].height, own));
        planes_[k] = images_[k]->data();
        steps_[k] = images_[k]->step();
    }
}

// A low bit set in any address or step survives the OR, so one test covers them all. Unused planes
// are null with a step of 0 and add nothing, and a negative step keeps its remainder by 16.
bool Picture::IsAligned() const {
    uintptr_t bits = 0;
    for (int k = 0; k < 3; ++k) bits |= reinterpret_cast<uintptr_t>(planes_[k]) | steps_[k];
    return bits % 16 == 0;
}

uint8_t* Picture::Pixel(int x, int y) const {
    return planes_[0] + y * steps_[0] + x * PixelBytes(format);
}

uint8_t& Picture::Y(int x, int y) const {
    return Pixel(x, y)[format == Uyvy ? 1 : 0];
}

// `second` tells whether the sample is the later of the two chroma samples, which is V except in
// Yvyu and Yv12, where V comes first.
uint8_t& Picture::Chroma(int x, int y, bool isV) const {
    const int second = isV != (format == Yvyu || format == Yv12) ? 1 : 0;
    // Two pixels share a chroma pair. For V at x = 5 in Yuy2 this takes pixel 5, byte 1, which is
    // byte 11 of the row. In an odd last column the second sample would lie past the row, so
    // callers must not ask for it.
    if (!IsPlanar(format)) return Pixel((x & ~1) + second, y)[format == Uyvy ? 0 : 1];
    return images_[1 + second]->Row(Is420(format) ? y / 2 : y)[x / 2];
}

// Equal seeds must give equal noise, since CheckAgainstModel fills the destination twice and
// relies on it. Padding is not written.
void Picture::FillWithNoise(uint64_t seed) const {
    Random random(seed);
    for (size_t k = 0; k < images_.size(); ++k) {
        const size_t rowBytes = byteSizes_[k].width;
        for (int y = 0; y < byteSizes_[k].height; ++y) random.Fill({images_[k]->Row(y), rowBytes});
    }
}

Bytes Picture::Samples() const {
    Bytes all;
    for (const auto& image : images_) {
        const Bytes plane = image->Samples();
        all.insert(all.end(), plane.begin(), plane.end());
    }
    return all;
}

// A 7 x 5 region gives 6 x 4 if either side is 4:2:0 and 6 x 5 for Yuy2ToI422, because 4:2:2 has
// chroma in every row.
ImageSize Conversion::Covered(ImageSize roi) const {
    if (odd == Odd::Converted) return roi;
    return {roi.width & ~1, Is420(from) || Is420(to) ? roi.height & ~1 : roi.height};
}

// Skipping is silent for Odd::Skipped. The entries marked Reported all have a 4:2:0 side, so an
// odd height counts for them as well as an odd width.
Status Conversion::Result(ImageSize roi) const {
    return odd == Odd::Reported && (roi.width % 2 != 0 || roi.height % 2 != 0) ? StatusOddSizeSkipped
                                                                               : StatusOk;
}

std::span<const Conversion> Repackers() {
    return RepackerTable;
}

std::span<const Conversion> Encoders() {
    return EncoderTable;
}

std::span<const Conversion> Decoders() {
    return DecoderTable;
}

std::vector<Conversion> AllConversions() {
    std::vector<Conversion> all(std::begin(OtherSpaceTable), std::end(OtherSpaceTable));
    for (const auto group : {Repackers(), Encoders(), Decoders()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

// Returns a copy, because the list searched is a temporary. An unknown name throws, so a typing
// error cannot pass as an empty test.
Conversion Named(const char* name) {
    for (const Conversion& c : AllConversions()) {
        if (std::string_view(c.name) == name) return c;
    }
    throw std::invalid_argument(name);
}

void CheckAgainstModel(const Conversion& c, const Model& model, ImageSize roi, const Placement& from,
                       const Placement& to) {
    // Unless an odd edge is converted, the source's chroma planes end before it, so reading on
    // leaves the plane. The destination has room for the edge, which shows whether anything was
    // written there.
    const Picture src(c.from, roi, from, c.odd == Odd::Converted);
    const Picture dst(c.to, roi, to);
    src.FillWithNoise(roi.width + 1000 * src.step());

    // The model starts from noise, so whatever it does not write is expected to stay as it is.
    dst.FillWithNoise(1);
    const ImageSize covered = c.Covered(roi);
    for (int y = 0; y < covered.height; ++y) {
        for (int x = 0; x < covered.width; ++x) model(src, dst, x, y);
    }
    const Bytes expected = dst.Samples();

    // The same seed brings back the bytes that the model started from. Without it the conversion
    // would run over the finished result, and a sample it failed to write would go unnoticed.
    dst.FillWithNoise(1);
    EXPECT_EQ(c.call(src.operand(), dst.operand(), roi), c.Result(roi)) << c.name;
    EXPECT_TRUE(SameBytes(dst.Samples(), expected))
        << c.name << ", " << roi.width << " x " << roi.height << ", " << from << " to " << to;
}

void SweepAgainstModel(const Conversion& c, const Model& model) {
    Random random;
    const auto any = [&] { return RandomPlacement(random); };
    const auto check = [&](int width, const Placement& from, const Placement& to) {
        // A minimum height of 0 is raised to 1 so that there is at least one row to compare.
        CheckAgainstModel(c, model, {width, random.Between(std::max(c.minimum.height, 1), 5)}, from, to);
    };
    for (const int width : SweepWidths) {
        if (width < c.minimum.width) continue;
        // Every width meets both guard pages; the other placements take turns.
        check(width, {.flush = Flush::End}, {.flush = Flush::End});
        check(width, {.flush = Flush::Start}, {.flush = Flush::Start});
        const Placement first = any();
        const Placement second = any();
        // The first of these two calls gives both images the same random placement, the second
        // gives each its own.
        check(width, first, first);
        check(width, first, second);
        // Stops after the first width that fails, instead of repeating the failure for the rest.
        if (testing::Test::HasFailure()) return;
    }
    // These are 65280 pixels, and 510 = 63 * 8 + 6 leaves a remainder after blocks of eight in
    // every row.
    CheckAgainstModel(c, model, {510, 128}, {}, {});
}

}  // namespace tintora::test
