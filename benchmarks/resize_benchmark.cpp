/*
 * Times resizing for one, three and four channels. Each interpolation except Super runs both up
 * from 720 to 1080 rows and down again, while Super is only timed shrinking. RegisterResize turns
 * one such case into a benchmark per channel count and level.
 */
#include "benchmarks/measure.h"

namespace tintora::bench {
namespace {

/// Registers Resize8uC1/name/1080to720 and its three- and four-channel sisters.
void RegisterResize(const std::string& name, int interpolation, ImageSize from, ImageSize to) {
    // The three functions share one signature, so a single pointer type holds them all.
    const std::pair<int, decltype(Resize8uC1)*> layouts[] = {
        {1, Resize8uC1}, {3, Resize8uC3}, {4, Resize8uC4}};
    for (const auto& layout : layouts) {
        const int channels = layout.first;
        const auto resize = layout.second;
        // Only the heights go into the title: 1920x1080 to 960x540 ends in 1080to540.
        const std::string title = "Resize8uC" + std::to_string(channels) + "/" + name + "/" +
                                  std::to_string(from.height) + "to" + std::to_string(to.height);
        RegisterAtEachLevel(title, [=](benchmark::State& state) {
            const Image src(from, channels);
            const Image dst(to, channels);
            // Factors are target over source: 1.5 for 1280 to 1920, and about 0.667 the other way.
            const double xFactor = static_cast<double>(to.width) / from.width;
            const double yFactor = static_cast<double>(to.height) / from.height;
            Measure(state, [&] {
                // The source rectangle spans the whole image.
                return resize(src.data(), from, src.step(), {0, 0, from.width, from.height}, dst.data(),
                              dst.step(), to, xFactor, yFactor, interpolation);
            });
        });
    }
}

const Registration registration([] {
    const std::pair<const char*, int> interpolations[] = {{"Nearest", InterpolationNearest},
                                                          {"Linear", InterpolationLinear},
                                                          {"Cubic", InterpolationCubic},
                                                          {"Lanczos", InterpolationLanczos}};
    for (const auto& [name, interpolation] : interpolations) {
        RegisterResize(name, interpolation, {1280, 720}, FullHd);
        RegisterResize(name, interpolation, FullHd, {1280, 720});
    }
    // Ratios of 1.5, of 2, and one whose covers follow no short pattern.
    RegisterResize("Super", InterpolationSuper, FullHd, {1280, 720});
    RegisterResize("Super", InterpolationSuper, FullHd, {960, 540});
    // The two factors differ slightly here: 854 / 1920 is about 0.4448 and 481 / 1080 about
    // 0.4454.
    RegisterResize("Super", InterpolationSuper, FullHd, {854, 481});
});

}  // namespace
}  // namespace tintora::bench
