// CopyImage and ConvertImage with any descriptors and any rectangles, at every level.
#include <optional>

#include "plugin/transfer/convert_image.h"
#include "plugin/transfer/copy_image.h"
#include "tests/fuzz/formats.h"

namespace tintora::test {
namespace {

using namespace plugin;

struct Operand {
    ImageDesc desc;
    std::optional<RECT> rect;
    Bytes pixels;

    // Fields are drawn independently, so a descriptor need not make sense, and the rectangle may
    // lie outside the image.
    Operand(Input& input, uint32_t fcc)
        : desc{fcc, input.Wild(40), input.OneIn(2) ? input.Wild(12) : -input.Between(1, 12),
               input.OneIn(2) ? input.Wild(48) : 0} {
        if (input.OneIn(2)) rect = RECT{input.Wild(20), input.Wild(6), input.Wild(48), input.Wild(14)};
        // An image that is refused for its layout may claim any size.
        pixels = Noise(IsSmall() ? std::max<uint64_t>(ImageBufferSize(&desc), 1) : 1,
                       input.ConsumeIntegral<uint16_t>());
    }

    bool IsSmall() const { return ImageBufferSize(&desc) <= LargestFuzzedImage; }

    // A large image is tried only if GetPlaneLayout refuses it. Its buffer is then a single byte,
    // so a call that went on to walk its pixels would be caught.
    bool CanBeTried() const {
        int64_t offsets[3];
        int32_t steps[3];
        return IsSmall() || !GetPlaneLayout(&desc, offsets, steps, nullptr, false);
    }

    const RECT* Rect() const { return rect ? &*rect : nullptr; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input input(data, size);
    const ScopedLevel selected(input.Level());
    const bool copies = input.OneIn(4);
    const bool flipThroughScratch = input.OneIn(2);
    const bool bringsScratch = input.OneIn(2);
    Operand src(input, AnyFourcc(input));
    Operand dst(input, copies ? src.desc.fcc : AnyFourcc(input));
    if (!src.CanBeTried() || !dst.CanBeTried()) return 0;

    const uint64_t scratchBytes = ConversionScratchSize(&src.desc, &dst.desc);
    // Empty when no scratch is brought, none is needed or it would pass 512 KiB; ConvertImage then
    // gets a null pointer. Otherwise it is exactly the size asked for, so that an overrun shows.
    Bytes scratch(bringsScratch && scratchBytes <= 8 * LargestFuzzedImage ? scratchBytes : 0);
    const Bytes srcBefore = src.pixels;
    const Bytes dstBefore = dst.pixels;
    const HRESULT result =
        copies ? CopyImage(src.pixels.data(), dst.pixels.data(), &src.desc, &dst.desc, src.Rect(), dst.Rect())
               : ConvertImage(src.pixels.data(), dst.pixels.data(), &src.desc, &dst.desc, src.Rect(),
                              dst.Rect(), flipThroughScratch, scratch.empty() ? nullptr : scratch.data());

    // S_FALSE counts as a refusal here, although COM treats it as a success code.
    const bool refused =
        result == S_FALSE || result == E_NOTIMPL || result == E_INVALIDARG || result == E_OUTOFMEMORY;
    Require(!refused || dst.pixels == dstBefore, "a refused call writes nothing");
    // Just one kind of call may alter the source: a conversion that went ahead without
    // flipThroughScratch. Copies, refusals and conversions with flipThroughScratch must leave
    // every byte.
    Require((!refused && !copies && !flipThroughScratch) || src.pixels == srcBefore,
            "the source is only read");
    return 0;
}

}  // namespace tintora::test
