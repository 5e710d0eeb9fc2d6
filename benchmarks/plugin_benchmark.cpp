// The frame road, in place on one thread. Here `memcpys` counts copies of the frame in question.
#include <optional>

#include "benchmarks/measure.h"
#include "plugin/co_tintora.h"
#include "plugin/image/image_desc.h"

namespace tintora::bench {
namespace {

/// A full-HD frame without gaps between its rows; the planes of 4:2:0 lie one after another.
Image FullHdFrame(eQFCC fcc) {
    // One byte per pixel and 1620 rows: 1080 of luma, then the room of 540 more for two chroma
    // planes of 960x540 each.
    if (fcc == eQFCC_I420) return {{FullHd.width, FullHd.height * 3 / 2}, 1};
    return {FullHd, fcc == eQFCC_YUY2 ? 2 : fcc == eQFCC_RGB24 ? 3 : 4};
}

// An empty optional leaves that set untouched, so a benchmark can time one set alone.
void ProcessFrame(benchmark::State& state, eQFCC fcc, std::optional<QG_BRIGHT_CONT_PARAM> brightCont,
                  std::optional<QG_COLOR_PARAM> color) {
    void* object = nullptr;
    // Creates the object directly, so the plug-in need not be registered with COM.
    if (FAILED(plugin::CCoTintora::Create(nullptr, IID_ITintora, &object))) {
        return state.SkipWithError("No plug-in");
    }
    // Takes over the reference from Create and releases it when the benchmark ends.
    const platform::ComPtr<ITintora> settings(static_cast<ITintora*>(object));
    if (brightCont) settings->SetBrightContParam(&*brightCont, 1, 0);
    if (color) settings->SetColorParam(&*color, 1, 0);

    const Image frame = FullHdFrame(fcc);
    Q_AV_PROPS props{};
    props.vidProps.fccType = fcc;
    props.vidProps.nWidth = FullHd.width;
    props.vidProps.nHeight = FullHd.height;
    // For I420 this is the step of the luma plane, 1920.
    props.vidProps.nRowBytes = frame.step();

    // The downcast holds because Create made this very class; ProcessFrame is called on the class,
    // not on the interface.
    auto& tintora = static_cast<plugin::CCoTintora&>(*settings);
    const plugin::ImageDesc desc = plugin::MakeImageDesc(props.vidProps);
    // Source and target are the same buffer, so each iteration adjusts the output of the one
    // before. The reference copy has the size of this format's buffer instead of the default RGB32
    // frame.
    Measure(
        state, [&] { return tintora.ProcessFrame(frame.data(), frame.data(), &props); },
        static_cast<size_t>(ImageBufferSize(&desc)));
}

// Every field of both sets is away from its neutral value.
constexpr QG_BRIGHT_CONT_PARAM AllOfBrightCont = {1.2, 0.05, 0.15, 0.1, 0.9};
constexpr QG_COLOR_PARAM AllOfColor = {0.04, -0.1, 0.2, 1.3, 0.9};

BENCHMARK_CAPTURE(ProcessFrame, Yuy2Neutral, eQFCC_YUY2, QG_BRIGHT_CONT_PARAM{1, 0, 0, 0, 1},
                  QG_COLOR_PARAM{0, 0, 0, 1, 1});
BENCHMARK_CAPTURE(ProcessFrame, Yuy2Brightness, eQFCC_YUY2, QG_BRIGHT_CONT_PARAM{1, 0.05, 0, 0, 1},
                  std::nullopt);
BENCHMARK_CAPTURE(ProcessFrame, Yuy2BothSets, eQFCC_YUY2, AllOfBrightCont, AllOfColor);
BENCHMARK_CAPTURE(ProcessFrame, I420Brightness, eQFCC_I420, QG_BRIGHT_CONT_PARAM{1, 0.05, 0, 0, 1},
                  std::nullopt);
BENCHMARK_CAPTURE(ProcessFrame, I420BothSets, eQFCC_I420, AllOfBrightCont, AllOfColor);
BENCHMARK_CAPTURE(ProcessFrame, Rgb24BothSets, eQFCC_RGB24, AllOfBrightCont, AllOfColor);
BENCHMARK_CAPTURE(ProcessFrame, Argb32BothSets, eQFCC_ARGB32, AllOfBrightCont, AllOfColor);

}  // namespace
}  // namespace tintora::bench
