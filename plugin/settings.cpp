// ITintora: the two sets as the host's application sees them.

#include <bit>

#include "plugin/co_tintora.h"
#include "plugin/ramp/transition.h"

namespace tintora::plugin {
namespace {

using platform::ScopedLock;

template <typename Param>
RampValues ValuesOr(const Param* param, const RampValues& neutral) {
    return param != nullptr ? std::bit_cast<RampValues>(*param) : neutral;
}

template <typename Param>
HRESULT Report(const ParamRamp& ramp, Param* param, LONG* enable) {
    const ScopedLock locked(ramp.lock);
    if (param != nullptr) *param = std::bit_cast<Param>(RampGetValues(ramp));
    if (enable != nullptr) *enable = RampIsEnabled(ramp);
    // A caller who does not ask for the flag learns it from the result.
    return enable != nullptr || RampIsEnabled(ramp) ? S_OK : S_FALSE;
}

}  // namespace

int32_t CCoTintora::FramesForChange(int msecForChange) {
    const ScopedLock locked(lastFrameLock_);
    return TransitionFrames(msecForChange, LastFrameProps.vidProps);
}

HRESULT CCoTintora::SetBrightContParam(QG_BRIGHT_CONT_PARAM* param, LONG enable, int msecForChange) {
    RampSetBrightContTarget(brightContRamp_, ValuesOr(param, BrightContNeutral), enable != 0,
                            FramesForChange(msecForChange));
    return S_OK;
}

HRESULT CCoTintora::SetColorParam(QG_COLOR_PARAM* param, LONG enable, int msecForChange) {
    RampSetColorTarget(colorRamp_, ValuesOr(param, ColorNeutral), enable != 0,
                       FramesForChange(msecForChange));
    return S_OK;
}

HRESULT CCoTintora::GetBrightContParam(QG_BRIGHT_CONT_PARAM* param, LONG* enable) {
    return Report(brightContRamp_, param, enable);
}

HRESULT CCoTintora::GetColorParam(QG_COLOR_PARAM* param, LONG* enable) {
    return Report(colorRamp_, param, enable);
}

}  // namespace tintora::plugin
