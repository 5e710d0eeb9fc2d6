// RGB to hue, lightness and saturation. The order of the float operations is part of the result.
#include "primitives/color/implementations.h"
#include "primitives/color/kernels/rgb_layouts.h"
#include "primitives/core/checks.h"
#include "primitives/core/kernels/runs.h"

namespace tintora::TINTORA_LEVEL {
namespace {

enum class Order { Bgr, Rgb };

/// Red, green and blue of four pixels, from 0 to 255.
template <Order From>
Bgr<F32x4> Channels(U32x4 pixels) {
    const auto byte = [pixels](int i) { return ToFloat(As<I32x4>(pixels >> 8 * i & 0xFF)); };
    return {byte(From == Order::Bgr ? 0 : 2), byte(1), byte(From == Order::Bgr ? 2 : 0)};
}

/// What hue, lightness and saturation are made of. Channels run from 0 to `white`.
struct Hexcone {
    F32x4 sum;     ///< Of the largest and the smallest channel: twice the lightness.
    F32x4 chroma;  ///< Their difference.
    F32x4 range;   ///< The largest chroma that this lightness allows.
    F32x4 sector;  ///< The hue of the largest channel's primary, in degrees. Red wins a tie, then green.
    F32x4 lean;    ///< How far the hue lies from there: `chroma` is 60 degrees.

    Hexcone(Bgr<F32x4> channels, float white) {
        const auto [b, g, r] = channels;
        const F32x4 max = Max(Max(r, g), b);
        const F32x4 min = Min(Min(r, g), b);
        sum = max + min;
        chroma = max - min;
        range = Min(sum, 2 * white - sum);
        sector = r == max ? F32x4{} : g == max ? Splat<F32x4>(120) : Splat<F32x4>(240);
        lean = r == max ? g - b : g == max ? b - r : r - g;
    }
};

/// Only a grey has a divisor below one step of a channel, which is 1 or 1/255. Its numerators are 0,
/// and so are its hue and saturation.
F32x4 NonZero(F32x4 divisor) {
    return Max(divisor, Splat<F32x4>(1.0F / 512));
}

F32x4 WrapHue(F32x4 degrees) {
    return degrees < 0 ? degrees + 360 : degrees;
}

/// Four pixels of H, L, S and a zero byte.
U32x4 JoinHls(I32x4 hue, I32x4 lightness, I32x4 saturation) {
    return As<U32x4>(hue | lightness << 8 | saturation << 16);
}

// Level 0 divides.

/// BGRX works on channels from 0 to 1 and rounds just short of a half. RGBX keeps the bytes' scale,
/// in which lightness is exact.
template <Order From>
U32x4 Divide(U32x4 pixels) {
    constexpr float White = From == Order::Bgr ? 1 : 255;
    constexpr float Half = From == Order::Bgr ? 0.499999F : 0.5F;
    constexpr float Scale = 255 / White;
    const auto [b, g, r] = Channels<From>(pixels);
    const Hexcone cone({b / Scale, g / Scale, r / Scale}, White);

    const F32x4 hue = WrapHue(cone.lean * 60 / NonZero(cone.chroma) + cone.sector);
    const F32x4 saturation = cone.chroma / NonZero(cone.range);
    return JoinHls(Truncate(hue * 255 / 360 + Half), Truncate(0.5F * cone.sum * Scale + Half),
                   Truncate(saturation * 255 + Half));
}

/// Touches only bytes 0 to 2 of each pixel.
template <Order From>
void DivideRow(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels, ptrdiff_t stride) {
    const auto read = [=](ptrdiff_t x) { return LoadLow<U32x4, 3>(src + x * stride)[0]; };
    const auto write = [=](ptrdiff_t x, uint32_t hls) { StoreLow<3>(dst + x * stride, U32x4{hls}); };
    const auto single = [=](ptrdiff_t x) { write(x, Divide<From>(U32x4{read(x)})[0]); };
    WalkRun<4>(pixels, 0, single, [=](ptrdiff_t x) {
        const U32x4 hls = Divide<From>(U32x4{read(x), read(x + 1), read(x + 2), read(x + 3)});
        for (int i = 0; i < 4; ++i) write(x + i, hls[i]);
    });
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

/// The reciprocal is too good to carry any of the three past 255.
template <Order From, Method How>
U32x4 Approximate(U32x4 pixels) {
    const Hexcone cone(Channels<From>(pixels), 255);
    const auto inverse = [](F32x4 divisor) { return Reciprocal<How.refined>(NonZero(divisor)); };
    const F32x4 turn =
        How.scalesFirst ? cone.lean * (60 * inverse(cone.chroma)) : cone.lean * 60 * inverse(cone.chroma);
    const F32x4 hue = WrapHue(turn + cone.sector) * (255.0F / 360);
    const F32x4 saturation = inverse(cone.range) * cone.chroma * 255;

    const auto whole = [](F32x4 v) { return How.roundsToEven ? RoundToEven(v) : Truncate(v); };
    return JoinHls(whole(hue), whole(0.5F * cone.sum), whole(saturation));
}

/// From level 3 on, RGBX rounds where everything else truncates.
template <Order From>
constexpr bool Rounds = (From == Order::Rgb) && HasSse41;

template <Order From>
constexpr Method GroupMethod = {.refined = false, .scalesFirst = Rounds<From>, .roundsToEven = Rounds<From>};

template <Order From, bool RoundsToEven>
void ApproximatePixel(const uint8_t* src, uint8_t* dst) {
    constexpr Method Single = {.refined = true, .scalesFirst = false, .roundsToEven = RoundsToEven};
    StoreLow<3>(dst, Approximate<From, Single>(LoadLow<U32x4, 3>(src)));
}

template <Order From>
void ApproximateFourByteRow(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels) {
    // Byte 3 is read and written back, except in a BGRX row that does not lie on whole words.
    const bool merges = From == Order::Rgb || IsAligned(dst, 4);
    const auto single = [=](ptrdiff_t x) { ApproximatePixel<From, Rounds<From>>(src + 4 * x, dst + 4 * x); };
    WalkRun<4>(pixels, 0, single, [=](ptrdiff_t x) {
        const U32x4 hls = Approximate<From, GroupMethod<From>>(Load<U32x4>(src + 4 * x));
        if (merges) {
            Store(dst + 4 * x, WithAlphaOf(Load<U32x4>(dst + 4 * x), hls));
        } else {
            for (int i = 0; i < 4; ++i) StoreLow<3>(dst + 4 * (x + i), U32x4{hls[i]});
        }
    });
}

void ApproximateThreeByteRow(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels) {
    const auto single = [=](ptrdiff_t x) { ApproximatePixel<Order::Rgb, false>(src + 3 * x, dst + 3 * x); };
    WalkRun<RgbBlockPixels>(pixels, 0, single, [=](ptrdiff_t x) {
        const RgbPairs block = Rgb24Form::ReadBlock(src + 3 * x);
        const U32x4 even = Approximate<Order::Rgb, GroupMethod<Order::Rgb>>(block.even);
        const U32x4 odd = Approximate<Order::Rgb, GroupMethod<Order::Rgb>>(block.odd);
        Rgb24Form::Write(dst + 3 * x, RgbQuads{InterleaveLow(even, odd), InterleaveHigh(even, odd)});
    });
}

void ConvertBgrxToHlsRow(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels) {
    if (IsVectorLevel) {
        ApproximateFourByteRow<Order::Bgr>(src, dst, pixels);
    } else {
        DivideRow<Order::Bgr>(src, dst, pixels, 4);
    }
}

}  // namespace

void ConvertRgbxToHlsRow(const uint8_t* src, uint8_t* dst, ptrdiff_t pixels, int pixelStride) {
    if (!IsVectorLevel) {
        DivideRow<Order::Rgb>(src, dst, pixels, pixelStride);
    } else if (pixelStride == 4) {
        ApproximateFourByteRow<Order::Rgb>(src, dst, pixels);
    } else {
        ApproximateThreeByteRow(src, dst, pixels);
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
    ForEachRow(roi, ConvertBgrxToHlsRow, ConstPlane(src, srcStep), Plane(dst, dstStep));
    return StatusOk;
}

}  // namespace tintora::TINTORA_LEVEL
