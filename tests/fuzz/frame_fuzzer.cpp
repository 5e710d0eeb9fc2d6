// Any settings and any frames, in any order, through the plug-in's own interfaces.
#include <cmath>

#include "examples/host/plain_frame.h"
#include "plugin/co_tintora.h"
#include "plugin/image/image_desc.h"
#include "tests/fuzz/formats.h"

namespace tintora::test {
namespace {

using namespace plugin;

// Passes a setter arbitrary doubles, NaN and infinities among them, and requires S_OK each time.
// The bit_cast compiles only while Param is exactly as large as RampValues.
template <typename Param>
void Set(Input& input, ITintora& settings, HRESULT (ITintora::*setter)(Param*, LONG, int)) {
    RampValues values;
    for (double& value : values) value = input.Wild(-3.0, 3.0);
    auto param = std::bit_cast<Param>(values);
    Param* const given = input.OneIn(8) ? nullptr : &param;
    const LONG enable = !input.OneIn(4);
    Require((settings.*setter)(given, enable, input.OneIn(2) ? input.Wild(100) : 0) == S_OK,
            "a setter succeeds");
}

/// What a host would have allocated for such a frame.
double BytesDescribed(const Q_VID_PROPS& props) {
    // SendFrame takes 0 as a frame with no usable size and backs it with one byte.
    if (props.nWidth < 0 || props.nRowBytes < 0) return 0;
    const ImageDesc desc = MakeImageDesc(props);
    if (props.nRowBytes == 0) return static_cast<double>(ImageBufferSize(&desc));
    // Worked out in double, where a height of INT32_MIN or a large pitch cannot overflow. An I420
    // frame with a pitch of 24 and 4 rows takes 96 * 12 / 8 = 144 bytes.
    const double firstPlane = props.nRowBytes * std::abs(static_cast<double>(props.nHeight));
    return IsPlanarFourcc(props.fccType) ? std::floor(firstPlane * FourccBitsPerPixel(props.fccType) / 8)
                                         : firstPlane;
}

void SendFrame(Input& input, ITintora& settings, IQPlugin& frames) {
    Q_VID_PROPS props{};
    props.eVideoFormat = input.OneIn(4) ? eQVF_PAL : eQVF_Custom;
    props.fccType = static_cast<eQFCC>(AnyFourcc(input));
    props.nWidth = input.Wild(40);
    props.nHeight = input.Wild(40);
    props.nRowBytes = input.Wild(180);
    props.dblRate = input.Wild(0.0, 120.0);

    // A frame too large for any host to hold has to be left alone, so it gets no pixels to speak of.
    const double described = BytesDescribed(props);
    // Sizes from just above the limit up to INT32_MAX are skipped: such a frame may really be
    // processed, and a one-byte buffer would then be overrun.
    if (described > LargestFuzzedImage && described <= INT32_MAX) return;
    const Bytes before = Noise(described > INT32_MAX || described < 1 ? 1 : static_cast<size_t>(described));

    const bool colorIsOn = settings.GetColorParam(nullptr, nullptr) == S_OK;
    const bool brightContIsOn = settings.GetBrightContParam(nullptr, nullptr) == S_OK;
    Bytes after = before;
    Require(example::RunThroughPlugin(frames, props, after) == S_OK, "a frame comes back");
    Require(colorIsOn || brightContIsOn || after == before, "with both sets off, nothing changes");
    // Alpha is every fourth byte only while rows start at multiples of four. With the colour set
    // off there is nothing to check, since brightness treats alpha like any other byte.
    if (colorIsOn && props.fccType == eQFCC_ARGB32 && props.nRowBytes % 4 == 0) {
        for (size_t i = 3; i < before.size(); i += 4) {
            Require(after[i] == before[i], "the colour set keeps alpha");
        }
    }
}

}  // namespace

// One object serves the whole input, so each frame meets the settings that earlier steps left
// behind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    void* object = nullptr;
    Require(CCoTintora::Create(nullptr, IID_ITintora, &object) == S_OK, "the object is created");
    const platform::ComPtr<ITintora> settings(static_cast<ITintora*>(object));
    const auto frames = platform::Query<IQPlugin>(settings.get(), IID_IQPlugin);

    for (Input input(data, size); input.remaining_bytes() > 0;) {
        switch (input.Between(0, 3)) {
            case 0: Set(input, *settings, &ITintora::SetBrightContParam); break;
            case 1: Set(input, *settings, &ITintora::SetColorParam); break;
            // Both 2 and 3 land here, so about half the steps send a frame.
            default: SendFrame(input, *settings, *frames);
        }
    }
    return 0;
}

}  // namespace tintora::test
