// A set of five values that moves to a new setting in equal steps, one step for each frame.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/critical_section.h"

namespace tintora::plugin {

/// In the order of the fields of QG_BRIGHT_CONT_PARAM or QG_COLOR_PARAM.
using RampValues = std::array<double, 5>;

/// The values with which a set changes nothing.
inline constexpr RampValues BrightContNeutral = {1, 0, 0, 0, 1};
inline constexpr RampValues ColorNeutral = {0, 0, 0, 1, 1};

struct ParamRamp {
    RampValues current{};  ///< What the next frame applies.
    RampValues step{};     ///< Added for each frame; 0 for a value at rest.
    RampValues target{};
    std::atomic<bool> enabled = false;
    bool pending = false;  ///< What `enabled` becomes once every value is at rest.

    /// The operations below take it themselves, unless they say otherwise. It is re-entrant, so a
    /// caller can hold it across several of them.
    mutable platform::CriticalSection lock;
};

/// Off, at rest and all zero. The caller holds the lock.
void RampClear(ParamRamp& ramp);

/// Off and at rest, at the set's neutral values.
void RampResetBrightCont(ParamRamp& ramp);
void RampResetColor(ParamRamp& ramp);

RampValues RampGetValues(const ParamRamp& ramp);

/// Takes no lock, so the answer lasts only if the caller holds it.
bool RampIsEnabled(const ParamRamp& ramp);

/// Moves on by one frame.
void RampAdvance(ParamRamp& ramp);

/// Heads for `values`, and for the state `enable`, over that many frames; at once if there are
/// fewer than 1. The caller holds the lock.
void RampSetTarget(ParamRamp& ramp, const RampValues& values, bool enable, int32_t frames);

/// The same, except that a set being switched on fades in from its neutral values, and one being
/// switched off fades out to them.
void RampSetBrightContTarget(ParamRamp& ramp, const RampValues& values, bool enable, int32_t frames);
void RampSetColorTarget(ParamRamp& ramp, const RampValues& values, bool enable, int32_t frames);

}  // namespace tintora::plugin
