// From a transition time to a number of frames. Durations are in units of 100 ns.
#pragma once

#include <cstdint>

#include "plugin/api/interfaces.h"

namespace tintora::plugin {

/// Whether the properties describe a picture: a named video format, or a size and a pixel format.
bool IsVideoPropsValid(const Q_VID_PROPS* props);

/// Replaces a duration close to that of a broadcast frame rate by the exact one.
void SnapFrameDuration(int64_t& duration);

/// The snapped duration of a frame; 0 for a rate that is not a positive number.
int64_t FrameDurationFromRate(double rate);

/// The whole frames of a stream that fit into the time. A negative time is itself a count of frames.
/// A stream of unknown rate counts as 25 frames a second.
int32_t TransitionFrames(int32_t msecForChange, const Q_VID_PROPS& stream);

}  // namespace tintora::plugin
