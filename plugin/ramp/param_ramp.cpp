#include "plugin/ramp/param_ramp.h"

namespace tintora::plugin {
namespace {

using platform::ScopedLock;

void Reset(ParamRamp& ramp, const RampValues& neutral) {
    const ScopedLock locked(ramp.lock);
    RampClear(ramp);
    ramp.current = neutral;
}

/// Takes one step, and tells whether there are more to come.
bool StepTowards(double& current, double& step, double target) {
    if (step == 0) return false;
    const double next = current + step;
    // A step too small to change the value would never arrive, and the set would never switch off.
    const bool arrived = next == current || (step > 0 ? next >= target : next <= target);
    current = arrived ? target : next;
    if (arrived) step = 0;
    return !arrived;
}

void FadeTo(ParamRamp& ramp, const RampValues& neutral, const RampValues& values, bool enable,
            int32_t frames) {
    const ScopedLock locked(ramp.lock);
    const bool fadesIn = frames > 0 && enable && !ramp.enabled;
    const bool fadesOut = frames > 0 && !enable && ramp.enabled;
    if (fadesIn) {
        ramp.current = neutral;
        ramp.enabled = true;
    }
    RampSetTarget(ramp, fadesOut ? neutral : values, enable, frames);
}

}  // namespace

void RampClear(ParamRamp& ramp) {
    ramp.current = ramp.step = ramp.target = {};
    ramp.enabled = ramp.pending = false;
}

void RampResetBrightCont(ParamRamp& ramp) {
    Reset(ramp, BrightContNeutral);
}

void RampResetColor(ParamRamp& ramp) {
    Reset(ramp, ColorNeutral);
}

RampValues RampGetValues(const ParamRamp& ramp) {
    const ScopedLock locked(ramp.lock);
    return ramp.current;
}

bool RampIsEnabled(const ParamRamp& ramp) {
    return ramp.enabled;
}

void RampAdvance(ParamRamp& ramp) {
    const ScopedLock locked(ramp.lock);
    bool moving = false;
    for (size_t i = 0; i < ramp.current.size(); ++i) {
        moving |= StepTowards(ramp.current[i], ramp.step[i], ramp.target[i]);
    }
    if (!moving) ramp.enabled = ramp.pending;
}

void RampSetTarget(ParamRamp& ramp, const RampValues& values, bool enable, int32_t frames) {
    ramp.target = values;
    ramp.pending = enable;
    if (frames < 1) {
        // Not through RampClear: a frame thread that reads `enabled` without the lock must not
        // catch a set that stays on being off for an instant.
        ramp.current = values;
        ramp.step = {};
        ramp.enabled = enable;
        return;
    }
    for (size_t i = 0; i < values.size(); ++i) ramp.step[i] = (values[i] - ramp.current[i]) / frames;
}

void RampSetBrightContTarget(ParamRamp& ramp, const RampValues& values, bool enable, int32_t frames) {
    FadeTo(ramp, BrightContNeutral, values, enable, frames);
}

void RampSetColorTarget(ParamRamp& ramp, const RampValues& values, bool enable, int32_t frames) {
    FadeTo(ramp, ColorNeutral, values, enable, frames);
}

}  // namespace tintora::plugin
