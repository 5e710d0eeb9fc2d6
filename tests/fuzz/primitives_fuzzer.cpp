// The entry points of data movement, colour conversion, composition and convolution.
#include "tests/fuzz/fuzzing.h"

namespace tintora::test {
namespace {

using Case = Outcome (*)(Input& input, Images& images, ImageSize roi);

/// An image as the type of pointer that a primitive wants.
struct AnyPointer {
    uint8_t* bytes;

    // Converts to whatever pointer type the parameter has, so that one template can call
    // primitives on different sample types.
    template <typename T>
    operator T*() const {
        return reinterpret_cast<T*>(bytes);
    }
};

// Passed on as Outcome::sameAtEveryLevel. With Approximate, CompareLevels still requires equal
// statuses but ignores the bytes.
constexpr bool Exact = true;
constexpr bool Approximate = false;

// Fits a primitive that takes a source, a destination and a region, with Last appended to the
// call. The region goes in as drawn, even with a side of -1 or 0, while Images::Add raises the
// buffer to at least one row of no bytes.
template <auto Primitive, int SrcBytes, int DstBytes, bool Same, auto... Last>
Outcome Packed(Input& /*input*/, Images& images, ImageSize roi) {
    const auto src = images.Add(roi.width * SrcBytes, roi.height);
    const auto dst = images.Add(roi.width * DstBytes, roi.height);
    return {Primitive(AnyPointer{src.data}, src.step, AnyPointer{dst.data}, dst.step, roi, Last...), Same};
}

/// The 16-bit decoders count their step in whole pixels.
Images::View AddEvenStepped(Images& images, ImageSize roi) {
    // An odd step is dropped by adding another image; the rejected one stays in `images` unused.
    // The loop ends even on exhausted input, because every draw then gives its lowest value: no
    // alignment and a padding of 0, hence a step of 2 * width.
    for (;;) {
        const auto view = images.Add(2 * roi.width, roi.height);
        if (view.step % 2 == 0) return view;
    }
}

template <auto Primitive>
Outcome Yuy2ToRgb16(Input& /*input*/, Images& images, ImageSize roi) {
    const auto src = images.Add(2 * roi.width, roi.height);
    const auto dst = AddEvenStepped(images, roi);
    return {Primitive(src.data, src.step, dst.data, dst.step, roi), Approximate};
}

struct Planes {
    uint8_t* data[3];
    int steps[3];

    Planes(Images& images, ImageSize luma, ImageSize chroma) {
        for (int i = 0; i < 3; ++i) {
            const ImageSize size = i == 0 ? luma : chroma;
            const auto view = images.Add(size.width, size.height);
            data[i] = view.data;
            steps[i] = view.step;
        }
    }
};

template <auto Primitive, int SrcBytes, int RowsPerChroma, bool Same>
Outcome ToPlanes(Input& /*input*/, Images& images, ImageSize roi) {
    const auto src = images.Add(roi.width * SrcBytes, roi.height);
    // Chroma rounds down here: a 5 x 3 region with a RowsPerChroma of 2 gets planes of 2 x 1, with
    // no sample for the odd column or row.
    const Planes dst(images, roi, {roi.width / 2, roi.height / RowsPerChroma});
    return {Primitive(src.data, src.step, dst.data, dst.steps, roi), Same};
}

template <auto Primitive, int RowsPerChroma, int DstBytes, bool Same, auto... Last>
Outcome FromPlanes(Input& /*input*/, Images& images, ImageSize roi) {
    const Planes src(images, roi, {roi.width / 2, roi.height / RowsPerChroma});
    const auto dst = images.Add(roi.width * DstBytes, roi.height);
    return {Primitive(src.data, src.steps, dst.data, dst.step, roi, Last...), Same};
}

template <auto Primitive>
Outcome I420ToRgb16(Input& /*input*/, Images& images, ImageSize roi) {
    // Rounds up where FromPlanes rounds down: 5 x 3 pixels come with chroma planes of 3 x 2, so
    // the odd edges have samples of their own.
    const Planes src(images, roi, {(roi.width + 1) / 2, (roi.height + 1) / 2});
    const auto dst = AddEvenStepped(images, roi);
    return {Primitive(src.data, src.steps, dst.data, dst.step, roi)};
}

template <auto Primitive, auto InPlace, int PixelBytes>
Outcome Mirror(Input& input, Images& images, ImageSize roi) {
    const int axis = input.Wild(2);
    const auto dst = images.Add(roi.width * PixelBytes, roi.height);
    // The in-place form works on the noise already in dst. The axis is mostly 0 to 2, yet can be
    // any int, so the answers to a bad axis are compared as well.
    if (input.OneIn(2)) return {InPlace(AnyPointer{dst.data}, dst.step, roi, axis)};
    const auto src = images.Add(roi.width * PixelBytes, roi.height);
    return {Primitive(AnyPointer{src.data}, src.step, AnyPointer{dst.data}, dst.step, roi, axis)};
}

Outcome Channel(Input& input, Images& images, ImageSize roi) {
    auto channel = images.Add(4 * roi.width, roi.height);
    // Starts at one of the pixel's four bytes. From offset 3 the last access is 4 * (width - 1) +
    // 3, the row's last byte; with no width there is no byte to move to.
    if (roi.width > 0) channel.data += input.Between(0, 3);
    if (input.OneIn(2)) return {SetChannel8uC4(7, channel.data, channel.step, roi)};
    const auto dst = images.Add(roi.width, roi.height);
    return {CopyChannel8uC4C1(channel.data, channel.step, dst.data, dst.step, roi)};
}

Outcome Fill(Input& input, Images& images, ImageSize roi) {
    constexpr int64_t Value = 0x0102'0304'0506'0708;
    // Keeps the low half, 0x05060708. Its bytes all differ, so one written out of place changes
    // the result.
    constexpr auto Low = static_cast<int32_t>(Value);
    if (input.OneIn(3)) {
        return {SetVector64s(Value, AnyPointer{images.Add(8 * roi.width, 1).data}, roi.width)};
    }
    if (input.OneIn(2)) return {SetVector32s(Low, AnyPointer{images.Add(4 * roi.width, 1).data}, roi.width)};
    const auto dst = images.Add(4 * roi.width, roi.height);
    return {Set32sC1(Low, AnyPointer{dst.data}, dst.step, roi)};
}

Outcome Compose(Input& input, Images& images, ImageSize roi) {
    const auto a = images.Add(4 * roi.width, roi.height);
    if (input.OneIn(8)) return {AlphaPremulConst8uC4(input.ConsumeIntegral<uint8_t>(), a.data, a.step, roi)};
    const auto b = images.Add(4 * roi.width, roi.height);
    // About half of these calls get a destination of their own, a quarter write over `a` and a
    // quarter over `b`, which tries the in-place use of either source.
    const auto dst = input.OneIn(4) ? a : input.OneIn(3) ? b : images.Add(4 * roi.width, roi.height);
    return {AlphaComp8uC4(a.data, a.step, b.data, b.step, dst.data, dst.step, roi, input.Wild(11))};
}

template <auto Primitive, int Channels>
Outcome Filter(Input& input, Images& images, ImageSize roi) {
    const ImageSize size = input.Size(12, 4);
    const int divisor = input.OneIn(2) ? 1 << input.Between(0, 30) : input.Wild(300);
    // A region 10 pixels wide and a kernel 3 wide need 10 + 3 - 1 = 12 source pixels.
    const auto window = images.Add((roi.width + size.width - 1) * Channels, roi.height + size.height - 1);
    const auto dst = images.Add(roi.width * Channels, roi.height);

    // The window is what must exist, whatever the anchor. Far anchors would put `src` outside any object.
    const ImagePoint anchor = {input.Between(-2, 14), input.Between(-2, 6)};
    // Places src so that the reads start at the window's first pixel: with a kernel width of 3 and
    // an anchor at 1, src is one pixel in, and with the anchor at 0 it is two pixels in.
    const uint8_t* src =
        window.data + (size.height - 1 - anchor.y) * window.step + (size.width - 1 - anchor.x) * Channels;

    // Either side may be -1, and -1 * 4 would turn into an enormous count without the lower bound
    // of 1.
    std::vector<int32_t> taps(std::max(size.width * size.height, 1));
    for (int32_t& tap : taps) tap = input.OneIn(64) ? input.Wild(1) : input.ConsumeIntegral<int16_t>();
    return {Primitive(src, window.step, dst.data, dst.step, roi, taps.data(), size, anchor, divisor)};
}

// Does not fit in a byte, so the converters meet an alpha above 255.
constexpr int Alpha = 0x1A7;

// The input picks a case by its index, so adding, removing or moving an entry changes what stored
// inputs run.
constexpr Case Cases[] = {
    Packed<Copy8uC4, 4, 4, Exact>,
    Packed<Copy8uC3, 3, 3, Exact>,
    Packed<Copy16uC1, 2, 2, Exact>,
    Packed<Copy8uC1, 1, 1, Exact>,
    Packed<Copy8uC3ToC4, 3, 4, Exact>,
    Packed<Copy8uC4ToC3, 4, 3, Exact>,
    Mirror<Mirror16uC1, Mirror16uC1InPlace, 2>,
    Mirror<Mirror8uC3, Mirror8uC3InPlace, 3>,
    Mirror<Mirror8uC4, Mirror8uC4InPlace, 4>,
    Channel,
    Fill,

    Packed<ConvertUyvyToYuy2, 2, 2, Exact>,
    Packed<ConvertYuy2ToUyvy, 2, 2, Exact>,
    Packed<ConvertYuy2ToYvyu, 2, 2, Exact>,
    ToPlanes<ConvertYuy2ToI420, 2, 2, Exact>,
    ToPlanes<ConvertYvyuToI420, 2, 2, Exact>,
    ToPlanes<ConvertUyvyToI420, 2, 2, Exact>,
    ToPlanes<ConvertYuy2ToI422, 2, 1, Exact>,
    ToPlanes<ConvertUyvyToI422, 2, 1, Exact>,
    FromPlanes<ConvertYv12ToYuy2, 2, 2, Exact>,
    FromPlanes<ConvertYv12ToUyvy, 2, 2, Exact>,
    FromPlanes<ConvertI422ToYuy2, 1, 2, Exact>,

    Packed<ConvertRgb24ToYuy2, 3, 2, Approximate>,
    Packed<ConvertRgb32ToYuy2, 4, 2, Approximate>,
    Packed<ConvertRgb32ToUyvy, 4, 2, Approximate>,
    ToPlanes<ConvertRgb24ToI420, 3, 2, Approximate>,
    ToPlanes<ConvertRgb32ToI420, 4, 2, Approximate>,

    Yuy2ToRgb16<ConvertYuy2ToRgb555>,
    Yuy2ToRgb16<ConvertYuy2ToRgb565>,
    Packed<ConvertYuy2ToRgb24, 2, 3, Approximate>,
    Packed<ConvertYuy2ToRgb32, 2, 4, Approximate, Alpha>,
    Packed<ConvertUyvyToRgb32, 2, 4, Approximate, Alpha>,
    I420ToRgb16<ConvertI420ToRgb555>,
    I420ToRgb16<ConvertI420ToRgb565>,
    FromPlanes<ConvertI420ToRgb24, 2, 3, Approximate>,
    FromPlanes<ConvertI420ToRgb32, 2, 4, Approximate, Alpha>,

    Packed<ConvertBgrxToHls, 4, 4, Approximate>,
    Packed<ConvertRgbxToHls, 4, 4, Approximate>,
    Packed<ConvertRgbxToYuv, 4, 4, Exact>,

    Compose,
    Filter<Filter8uC1, 1>,
    Filter<Filter8uC3, 3>,
    Filter<Filter8uC4, 4>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CompareLevels(data, size, [](Input& input, Images& images) {
        const Case run = input.PickValueInArray(Cases);
        return run(input, images, input.Size(140, 5));
    });
    return 0;
}

}  // namespace tintora::test
