// RGB to hue, lightness and saturation. The order of the float operations is part of the result.
#include "primitives/color/implementations.h"
#include "primitives/color/kernels/rgb_layouts.h"
#include "primitives/core/checks.h"

namespace tintora::TINTORA_LEVEL {
namespace {

enum class Order { Bgr, Rgb };

/// What hue, lightness and saturation are made of, for one pixel or four. Channels run from 0 to `white`.
template <typename T>
struct Hexcone {
    T sum;     ///< Of the largest and the smallest channel: twice the lightness.
    T chroma;  ///< Their difference.
    T range;   ///< The largest chroma that this lightness allows.
    T sector;  ///< The hue of the largest channel's primary, in degrees. Red wins a tie, then green.
    T lean;    ///< How far the hue lies from there: `chroma` is 60 degrees.

    Hexcone(T r, T g, T b, float white) {
        const T max = Max(Max(r, g), b);
        const T min = Min(Min(r, g), b);
        sum = max + min;
        chroma = max - min;
        range = Min(sum, 2 * white - sum);
        sector = r == max ? T{} : g == max ? T{} + 120 : T{} + 240;
        lean = r == max ? g - b : g == max ? b - r : r - g;
    }
};

template <typename T>
T WrapHue(T degrees) {
    return degrees < 0 ? degrees + 360 : degrees;
}

// Level 0 divides.

/// BGRX works on channels from 0 to 1 and rounds just short of a half. RGBX keeps the bytes' scale,
/// in which lightness is exact.
template <Order From>
void DividePixel(const uint8_t* src, uint8_t* dst) {
    constexpr bool Unit = From == Order::Bgr;
    constexpr float Half = Unit ? 0.499999F : 0.5F;
    const auto channel = [src](int i) { return Unit ? src[i] / 255.0F : src[i]; };
    const Hexcone<float> cone(channel(Unit ? 2 : 0), channel(1), channel(Unit ? 0 : 2), Unit ? 1 : 255);

    const bool grey = cone.chroma == 0;
    const float hue = grey ? 0 : WrapHue(cone.lean * 60 / cone.chroma + cone.sector);
    const float saturation = grey ? 0 : cone.chroma / cone.range;
    const auto toByte = [](float value) { return static_cast<uint8_t>(value + Half); };
    dst[0] = toByte(hue * 255 / 360);
    dst[1] = toByte(0.5F * cone.sum * (Unit ? 255 : 1));
    dst[2] = toByte(saturation * 255);
}

// The vector levels multiply by the processor's approximate reciprocal.

struct Method {
    bool refined;       ///< The reciprocal gets one Newton-Raphson step.
    bool scalesFirst;   ///< The 60 degrees go into the reciprocal, not into the numerator.
    bool roundsToEven;  ///< Otherwise the results are truncated.
};

template <bool Refined>
F32x4 Reciprocal(F32x4 x) {
    const F32x4 r = ApproximateReciprocal(x);
    return Refined ? (r + r) - x * r * r : r;
}

/// Four pixels into H, L, S and a zero byte. The reciprocal is too good to carry any of them past 255.
template <Order From, Method How>
U32x4 Approximate(U32x4 pixels) {
    const auto channel = [pixels](int i) { return ToFloat(As<I32x4>(pixels >> 8 * i & 0xFF)); };
    const Hexcone<F32x4> cone(channel(From == Order::Bgr ? 2 : 0), channel(1),
                              channel(From == Order::Bgr ? 0 : 2), 255);

    // Only a grey has a divisor below 1. Its numerators are 0, and so are its hue and saturation.
    const auto inverse = [](F32x4 divisor) { return Reciprocal<How.refined>(Max(divisor, Splat<F32x4>(1))); };
    const F32x4 turn =
        How.scalesFirst ? cone.lean * (60 * inverse(cone.chroma)) : cone.lean * 60 * inverse(cone.chroma);
    const F32x4 hue = WrapHue(turn + cone.sector) * (255.0F / 360);
    const F32x4 saturation = inverse(cone.range) * cone.chroma * 255;

    const auto toBytes = [](F32x4 v) { return As<U32x4>(How.roundsToEven ? RoundToEven(v) : Truncate(v)); };
    return toBytes(hue) | toBytes(0.5F * cone.sum) << 8 | toBytes(saturation) << 16;
}

/// From level 3 on, RGBX rounds where everything else truncates.
template <Order From>
constexpr bool Rounds = (From == Order::Rgb) && HasSse41;

template <Order From>
constexpr Method GroupMethod = {.refined = false, .scalesFirst = Rounds<From>, .roundsToEven = Rounds<From>};

/// Converts the pixels from `x` on, one at a time.
template <Order From, bool RoundsToEven>
void ConvertSingles(const uint8_t* src, uint8_t* dst, ptrdiff_t x, ptrdiff_t pixels, ptrdiff_t stride) {
    for (; x < pixels; ++x) {
        if constexpr (IsVectorLevel) {
            constexpr Method Single = {.refined = true, .scalesFirst = false, .roundsToEven = RoundsToEven};
            StoreLow<3>(dst + x * stride, Approximate<From, Single>(LoadLow<U32x4, 3>(src + x * stride)));
        } else {
            DividePixel<From>(src + x * stride, dst + x * stride);
        }
    }
}

template <Order From>
void ConvertFourByteRow(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels) {
    // Byte 3 is read and written back, except in a BGRX row that does not lie on whole words.
    const bool merges = From == Order::Rgb || IsAligned(dst, 4);
    ptrdiff_t x = 0;
    for (; IsVectorLevel && x + 4 <= pixels; x += 4) {
        const U32x4 hls = Approximate<From, GroupMethod<From>>(Load<U32x4>(src + 4 * x));
        if (merges) {
            Store(dst + 4 * x, WithAlphaOf(Load<U32x4>(dst + 4 * x), hls));
        } else {
            for (int i = 0; i < 4; ++i) StoreLow<3>(dst + 4 * (x + i), U32x4{hls[i]});
        }
    }
    ConvertSingles<From, Rounds<From>>(src, dst, x, pixels, 4);
}

void ConvertThreeByteRow(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels) {
    ptrdiff_t x = 0;
    for (; x + RgbBlockPixels <= pixels; x += RgbBlockPixels) {
        const RgbPairs block = Rgb24Form::ReadBlock(src + 3 * x);
        const U32x4 even = Approximate<Order::Rgb, GroupMethod<Order::Rgb>>(block.even);
        const U32x4 odd = Approximate<Order::Rgb, GroupMethod<Order::Rgb>>(block.odd);
        Rgb24Form::Write(dst + 3 * x, RgbQuads{InterleaveLow(even, odd), InterleaveHigh(even, odd)});
    }
    ConvertSingles<Order::Rgb, false>(src, dst, x, pixels, 3);
}

}  // namespace

void ConvertRgbxToHlsRow(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels, int pixelStride) {
    if (!IsVectorLevel) {
        ConvertSingles<Order::Rgb, false>(src, dst, 0, pixels, pixelStride);
    } else if (pixelStride == 4) {
        ConvertFourByteRow<Order::Rgb>(src, dst, pixels);
    } else {
        ConvertThreeByteRow(src, dst, pixels);
    }
}

Status ConvertRgbxToHls(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    if (const Status status = CheckRegion(roi, src, dst)) return status;
    const auto row = [](const uint8_t* from, uint8_t* to, ptrdiff_t pixels) {
        ConvertRgbxToHlsRow(from, to, pixels, 4);
    };
    ForEachRow(roi, row, ConstPlane(src, srcStep), Plane(dst, dstStep));
    return StatusOk;
}

Status ConvertBgrxToHls(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    if (const Status status = CheckRegion(roi, src, dst)) return status;
    if (srcStep <= 0 || dstStep <= 0) return StatusBadStep;
    ForEachRow(roi, ConvertFourByteRow<Order::Bgr>, ConstPlane(src, srcStep), Plane(dst, dstStep));
    return StatusOk;
}

}  // namespace tintora::TINTORA_LEVEL
