/*
 * Times copies, mirrors and fills on full-HD frames. The helpers for each family wrap a primitive
 * in a lambda that takes two images, and all of them go through RegisterOnFrames, which makes the
 * images before the timing starts. Calls that need no source ask for one with zero bytes per
 * pixel.
 */
#include "benchmarks/measure.h"

namespace tintora::bench {
namespace {

/// Times `call(src, dst)` on frames with so many bytes per pixel.
template <typename Call>
void RegisterOnFrames(const std::string& name, int srcBytes, int dstBytes, Call call) {
    RegisterAtEachLevel(name, [=](benchmark::State& state) {
        const Image src(FullHd, srcBytes);
        const Image dst(FullHd, dstBytes);
        Measure(state, [&] { return call(src, dst); });
    });
}

// `Sample` is deduced from the copy's signature, while the byte counts cover a whole pixel:
// Copy16uC1 has one 2-byte sample, Copy8uC4 four 1-byte ones.
template <typename Sample>
void RegisterCopy(const char* name, Status (*copy)(const Sample*, int, Sample*, int, ImageSize), int srcBytes,
                  int dstBytes) {
    RegisterOnFrames(name, srcBytes, dstBytes, [=](const Image& src, const Image& dst) {
        return copy(src.data<Sample>(), src.step(), dst.data<Sample>(), dst.step(), FullHd);
    });
}

template <typename Sample>
void RegisterMirrors(const std::string& name,
                     Status (*mirror)(const Sample*, int, Sample*, int, ImageSize, int),
                     Status (*inPlace)(Sample*, int, ImageSize, int), int bytes) {
    // The axis code becomes part of the name, which keeps the three variants of each mirror apart
    // in the results.
    for (const int axis : {MirrorAxisHorizontal, MirrorAxisVertical, MirrorAxisBoth}) {
        const std::string about = "/axis" + std::to_string(axis);
        RegisterOnFrames(name + about, bytes, bytes, [=](const Image& src, const Image& dst) {
            return mirror(src.data<Sample>(), src.step(), dst.data<Sample>(), dst.step(), FullHd, axis);
        });
        // The in-place form works on the second image alone, so each iteration mirrors what the
        // one before it left.
        RegisterOnFrames(name + "InPlace" + about, 0, bytes, [=](const Image& /*src*/, const Image& image) {
            return inPlace(image.data<Sample>(), image.step(), FullHd, axis);
        });
    }
}

template <typename Fill>
void RegisterFill(const char* name, Fill fill) {
    RegisterOnFrames(name, 0, 4, [=](const Image& /*src*/, const Image& dst) { return fill(dst); });
}

const Registration registration([] {
    RegisterCopy("Copy8uC4", Copy8uC4, 4, 4);
    RegisterCopy("Copy8uC3", Copy8uC3, 3, 3);
    RegisterCopy("Copy16uC1", Copy16uC1, 2, 2);
    RegisterCopy("Copy8uC1", Copy8uC1, 1, 1);
    RegisterCopy("CopyChannel8uC4C1", CopyChannel8uC4C1, 4, 1);
    RegisterCopy("Copy8uC3ToC4", Copy8uC3ToC4, 3, 4);
    RegisterCopy("Copy8uC4ToC3", Copy8uC4ToC3, 4, 3);

    RegisterMirrors("Mirror16uC1", Mirror16uC1, Mirror16uC1InPlace, 2);
    RegisterMirrors("Mirror8uC3", Mirror8uC3, Mirror8uC3InPlace, 3);
    RegisterMirrors("Mirror8uC4", Mirror8uC4, Mirror8uC4InPlace, 4);

    // 1920 * 1080 = 2,073,600 pixels, for the fills that take a count instead of a size.
    constexpr int Pixels = FullHd.width * FullHd.height;
    // Starting at data() + 3 makes the call write the fourth byte of each pixel.
    RegisterFill("SetChannel8uC4",
                 [](const Image& dst) { return SetChannel8uC4(255, dst.data() + 3, dst.step(), FullHd); });
    RegisterFill("Set32sC1",
                 [](const Image& dst) { return Set32sC1(1234, dst.data<int32_t>(), dst.step(), FullHd); });
    RegisterFill("SetVector32s",
                 [](const Image& dst) { return SetVector32s(1234, dst.data<int32_t>(), Pixels); });
    // Half the count at twice the width covers the same 8,294,400 bytes as the 32-bit fill. One
    // run over the whole frame works because an Image has no gaps between rows.
    RegisterFill("SetVector64s",
                 [](const Image& dst) { return SetVector64s(1234, dst.data<int64_t>(), Pixels / 2); });
});

}  // namespace
}  // namespace tintora::bench
