// IQPlugin: what happens to each frame.

#include <bit>

#include "plugin/adjust/alpha_plane.h"
#include "plugin/adjust/rgb_color.h"
#include "plugin/adjust/row_passes.h"
#include "plugin/api/frame_access.h"
#include "plugin/co_tintora.h"
#include "plugin/transfer/copy_image.h"

namespace tintora::plugin {
namespace {

using platform::ComPtr;
using platform::ScopedLock;

/// The way to the pixels of a full copy of the frame; null if the host will not give us one.
ComPtr<IQFrameAccess> CloneForWriting(IQFrame& frame) {
    IQFrame* cloned = nullptr;
    frame.FrameClone(&cloned, eQFC_Full, eQFCC_Default);
    const ComPtr<IQFrame> clone(cloned);
    return clone ? platform::Query<IQFrameAccess>(clone.get(), IID_IQFrameAccess) : nullptr;
}

/// This frame's values. The ramp moves on to those of the next.
template <typename Param>
Param TakeStep(ParamRamp& ramp) {
    const RampValues values = RampGetValues(ramp);
    RampAdvance(ramp);
    return std::bit_cast<Param>(values);
}

}  // namespace

/// All that belongs to one call of ProcessFrame, so that two frames can be on the road at once.
struct CCoTintora::FrameInWork {
    FrameLayout layout;
    uint8_t* pixels;  ///< Where the frame is now: the source, until a stage writes the destination.
    uint8_t* destination;
    AlphaPlane alpha{};
    bool alphaIsAtRisk = false;  ///< It should have been saved, and there was no memory.

    void SaveAlphaOnce() {
        if (layout.fcc() != eQFCC_ARGB32 || alpha.IsSaved() || alphaIsAtRisk) return;
        alphaIsAtRisk = FAILED(alpha.Save(pixels, layout));
    }
};

HRESULT CCoTintora::OnMediaReceive(LONGLONG /*cookie*/, IUnknown* /*sender*/, IQFrame* frame,
                                   IQFrame** result) {
    if (frame == nullptr || result == nullptr) return E_INVALIDARG;
    const ComPtr<IQFrame> held = platform::Retain(frame);
    const ComPtr<IQFrameAccess> clone = CloneForWriting(*frame);
    if (!clone) return E_NOINTERFACE;

    IQFrameAccess::Record record{};
    Q_AV_PROPS props{};
    int videoBytes = 0;
    uint8_t* pixels = nullptr;
    if (SUCCEEDED(clone->FrameGetPropsAndVideo(&record, &props, nullptr, nullptr, &videoBytes, &pixels))) {
        {
            const ScopedLock locked(lastFrameLock_);
            LastFrameProps = props;
        }
        // On air, a frame that missed a stage is better than no frame, so it goes out all the same.
        if (pixels != nullptr) ProcessFrame(pixels, pixels, &props);
    }
    const HRESULT handedOver = clone->QueryInterface(IID_IQFrame, reinterpret_cast<void**>(result));
    return FAILED(handedOver) ? handedOver : S_OK;
}

HRESULT CCoTintora::OnMediaEnd(LONGLONG /*cookie*/, IUnknown* /*sender*/, DWORD /*flags*/) {
    return S_OK;
}

HRESULT CCoTintora::OnMediaFlush(LONGLONG /*cookie*/, IUnknown* /*sender*/, DWORD /*flags*/) {
    return S_OK;
}

HRESULT CCoTintora::ProcessFrame(uint8_t* src, uint8_t* dst, const Q_AV_PROPS* props) {
    FrameInWork frame{.layout = FrameLayout(props->vidProps), .pixels = src, .destination = dst};

    // While the colour set is on, alpha comes through both stages untouched.
    if (RampIsEnabled(colorRamp_)) frame.SaveAlphaOnce();

    RunBrightContStage(frame);
    const HRESULT result = RunColorStage(frame);
    frame.alpha.Restore(frame.pixels, frame.layout);
    if (frame.pixels != dst) RunCopyStage(frame);
    return FAILED(result) ? result : S_OK;
}

void CCoTintora::RunBrightContStage(const FrameInWork& frame) {
    const ScopedLock locked(brightContRamp_.lock);
    if (!RampIsEnabled(brightContRamp_)) return;
    const StageTimerScope timed(brightContTimer_, L"[BRIGHT/CONTRAST FULL] ");

    BrightContPass pass(TakeStep<QG_BRIGHT_CONT_PARAM>(brightContRamp_), frame.layout.fcc());
    if (frame.alphaIsAtRisk) pass.SpareAlpha();
    frame.layout.AdjustRows(frame.pixels, pass);
}

HRESULT CCoTintora::RunColorStage(FrameInWork& frame) {
    const ScopedLock locked(colorRamp_.lock);
    if (!RampIsEnabled(colorRamp_)) return S_OK;
    const StageTimerScope timed(colorTimer_, L"[COLOR] ");

    const bool isRgb = IsRgbFourcc(frame.layout.fcc());
    const ColorPass pass(TakeStep<QG_COLOR_PARAM>(colorRamp_), isRgb ? eQFCC_YUY2 : frame.layout.fcc());
    if (pass.IsNeutral()) return S_OK;  // For RGB this is more than speed: the round trip is lossy.
    if (!isRgb) {
        frame.layout.AdjustRows(frame.pixels, pass);
        return S_OK;
    }

    // The round trip destroys alpha. If the set came on since this frame set out, save it now; if it
    // cannot be saved, the frame goes without its colour.
    frame.SaveAlphaOnce();
    if (frame.alphaIsAtRisk) return E_OUTOFMEMORY;

    const HRESULT result =
        AdjustColorThroughYuy2(frame.pixels, frame.destination, frame.layout, pass, intermediate_);
    if (result == S_OK) frame.pixels = frame.destination;
    return result;
}

void CCoTintora::RunCopyStage(const FrameInWork& frame) {
    const ScopedLock locked(copyLock_);
    const StageTimerScope timed(copyTimer_, L"[COPY IMAGE] ");
    frame.layout.ForEachBand(frame.layout.rows(), [&](int64_t offset, const ImageDesc& band) {
        return CopyImage(frame.pixels + offset, frame.destination + offset, &band, &band, nullptr, nullptr);
    });
}

}  // namespace tintora::plugin
