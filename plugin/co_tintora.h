#pragma once

#include <atomic>
#include <cstdint>

#include "platform/critical_section.h"
#include "plugin/api/interfaces.h"
#include "plugin/module.h"
#include "plugin/ramp/param_ramp.h"
#include "plugin/support/blob_holder.h"
#include "plugin/support/stage_timer.h"

namespace tintora::plugin {

/// The plug-in. The host hands it frames through IQPlugin, and the host's application sets the
/// adjustments through ITintora. Any method may be called on any thread at any time; no two of the
/// object's locks are ever held together.
///
/// Its identity is in co_tintora.cpp, its settings in settings.cpp, a frame's way in frame_road.cpp.
class CCoTintora final : public ITintora, public IQPlugin {
public:
    /// Creates an object, standing alone or as a part of `outer`, which must then ask for IUnknown.
    static HRESULT Create(IUnknown* outer, REFIID iid, void** object) noexcept;

    // IUnknown
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // ITintora
    HRESULT SetBrightContParam(QG_BRIGHT_CONT_PARAM* param, LONG enable, int msecForChange) override;
    HRESULT GetBrightContParam(QG_BRIGHT_CONT_PARAM* param, LONG* enable) override;
    HRESULT SetColorParam(QG_COLOR_PARAM* param, LONG enable, int msecForChange) override;
    HRESULT GetColorParam(QG_COLOR_PARAM* param, LONG* enable) override;

    // IQPlugin
    HRESULT OnMediaReceive(LONGLONG cookie, IUnknown* sender, IQFrame* frame, IQFrame** result) override;
    HRESULT OnMediaEnd(LONGLONG cookie, IUnknown* sender, DWORD flags) override;
    HRESULT OnMediaFlush(LONGLONG cookie, IUnknown* sender, DWORD flags) override;

    /// Applies each set that is on, and moves its ramp on by one frame. The result is left in `dst`,
    /// which may be `src`; the stages work in `src` either way. A frame that we cannot adjust is left
    /// alone. E_OUTOFMEMORY: an RGB frame has had its brightness adjusted, but not its colour.
    HRESULT ProcessFrame(uint8_t* src, uint8_t* dst, const Q_AV_PROPS* props);

private:
    /// The object's own count and interface map. The two faces pass IUnknown's methods to the
    /// controlling unknown, which is this one unless the object is aggregated.
    class InnerUnknown final : public IUnknown {
    public:
        explicit InnerUnknown(CCoTintora& owner) : owner_(owner) {}
        HRESULT QueryInterface(REFIID iid, void** object) override;
        ULONG AddRef() override;
        ULONG Release() override;

    private:
        CCoTintora& owner_;
        std::atomic<ULONG> references_ = 0;
    };

    struct FrameInWork;

    explicit CCoTintora(IUnknown* outer);
    ~CCoTintora() = default;

    HRESULT FinalConstruct();
    void FinalRelease();

    /// What a client gets for IUnknown, and compares to tell objects apart.
    IUnknown* Identity();

    int32_t FramesForChange(int msecForChange);

    void RunBrightContStage(const FrameInWork& frame);
    HRESULT RunColorStage(FrameInWork& frame);
    void RunCopyStage(const FrameInWork& frame);

    ModuleLock moduleLock_;  // First, so that it is the last to go.
    InnerUnknown inner_{*this};
    IUnknown* const controlling_;

    ParamRamp brightContRamp_;
    StageTimer brightContTimer_;

    ParamRamp colorRamp_;
    StageTimer colorTimer_;
    HeapBlob intermediate_;  ///< RGB rows as YUY2, under the colour ramp's lock.

    platform::CriticalSection copyLock_;
    StageTimer copyTimer_;

    /// For the setters, which need the frame rate. A frame works from its own copy.
    platform::CriticalSection lastFrameLock_;
    Q_AV_PROPS LastFrameProps{};

    platform::ComPtr<IUnknown> marshaler_;
};

}  // namespace tintora::plugin
