/*
 * Times the colour conversions on full-HD frames. Each registration names a conversion and two
 * makers, one for the source and one for the target; the makers run inside the benchmark, before
 * the timing starts. Packed and planar operands offer the same data() and step() calls, so one
 * template serves every pairing of them.
 */
#include "benchmarks/measure.h"

namespace tintora::bench {
namespace {

/// Planes with room for 4:2:2; the 4:2:0 conversions use the upper half of the chroma.
struct PlanarImage {
    Image y{FullHd, 1};
    Image u{{FullHd.width / 2, FullHd.height}, 1};
    Image v{{FullHd.width / 2, FullHd.height}, 1};

    // These initialisers read y, u and v, so the three images must stay declared above them. The
    // pointers lead into the images' own buffers.
    uint8_t* planes[3] = {y.data(), u.data(), v.data()};
    int steps[3] = {y.step(), u.step(), v.step()};

    // Shaped like Image's accessors, but yielding arrays of three planes and three steps, as the
    // planar conversions take them.
    uint8_t* const* data() const { return planes; }
    const int* step() const { return steps; }
};

/// Makers of a conversion's operands.
auto Packed(int bytesPerPixel) {
    // Returns a maker rather than an image, so that registering allocates no frames.
    return [bytesPerPixel] { return Image(FullHd, bytesPerPixel); };
}

PlanarImage Planar() {
    return {};
}

// `alpha` is either empty or one trailing argument for the conversion, such as the 255 given for
// 32-bit RGB targets made from YUV.
template <typename Convert, typename MakeSource, typename MakeTarget, typename... Alpha>
void Register(const char* name, Convert convert, MakeSource source, MakeTarget target, Alpha... alpha) {
    // The captures are copies, because the benchmark runs long after Register has returned. The
    // capture inside Measure may be by reference, since src and dst outlive that call.
    RegisterAtEachLevel(name, [=](benchmark::State& state) {
        const auto src = source();
        const auto dst = target();
        Measure(state,
                [&] { return convert(src.data(), src.step(), dst.data(), dst.step(), FullHd, alpha...); });
    });
}

const Registration registration([] {
    Register("ConvertUyvyToYuy2", ConvertUyvyToYuy2, Packed(2), Packed(2));
    Register("ConvertYuy2ToUyvy", ConvertYuy2ToUyvy, Packed(2), Packed(2));
    Register("ConvertYuy2ToYvyu", ConvertYuy2ToYvyu, Packed(2), Packed(2));
    Register("ConvertYuy2ToI420", ConvertYuy2ToI420, Packed(2), Planar);
    Register("ConvertYvyuToI420", ConvertYvyuToI420, Packed(2), Planar);
    Register("ConvertUyvyToI420", ConvertUyvyToI420, Packed(2), Planar);
    Register("ConvertYuy2ToI422", ConvertYuy2ToI422, Packed(2), Planar);
    Register("ConvertUyvyToI422", ConvertUyvyToI422, Packed(2), Planar);
    Register("ConvertYv12ToYuy2", ConvertYv12ToYuy2, Planar, Packed(2));
    Register("ConvertYv12ToUyvy", ConvertYv12ToUyvy, Planar, Packed(2));
    Register("ConvertI422ToYuy2", ConvertI422ToYuy2, Planar, Packed(2));
    Register("ConvertRgb24ToYuy2", ConvertRgb24ToYuy2, Packed(3), Packed(2));
    Register("ConvertRgb32ToYuy2", ConvertRgb32ToYuy2, Packed(4), Packed(2));
    Register("ConvertRgb32ToUyvy", ConvertRgb32ToUyvy, Packed(4), Packed(2));
    Register("ConvertRgb24ToI420", ConvertRgb24ToI420, Packed(3), Planar);
    Register("ConvertRgb32ToI420", ConvertRgb32ToI420, Packed(4), Planar);
    Register("ConvertYuy2ToRgb555", ConvertYuy2ToRgb555, Packed(2), Packed(2));
    Register("ConvertYuy2ToRgb565", ConvertYuy2ToRgb565, Packed(2), Packed(2));
    Register("ConvertYuy2ToRgb24", ConvertYuy2ToRgb24, Packed(2), Packed(3));
    Register("ConvertYuy2ToRgb32", ConvertYuy2ToRgb32, Packed(2), Packed(4), 255);
    Register("ConvertUyvyToRgb32", ConvertUyvyToRgb32, Packed(2), Packed(4), 255);
    Register("ConvertI420ToRgb555", ConvertI420ToRgb555, Planar, Packed(2));
    Register("ConvertI420ToRgb565", ConvertI420ToRgb565, Planar, Packed(2));
    Register("ConvertI420ToRgb24", ConvertI420ToRgb24, Planar, Packed(3));
    Register("ConvertI420ToRgb32", ConvertI420ToRgb32, Planar, Packed(4), 255);
    Register("ConvertBgrxToHls", ConvertBgrxToHls, Packed(4), Packed(4));
    Register("ConvertRgbxToHls", ConvertRgbxToHls, Packed(4), Packed(4));
    Register("ConvertRgbxToYuv", ConvertRgbxToYuv, Packed(4), Packed(4));
});

}  // namespace
}  // namespace tintora::bench
