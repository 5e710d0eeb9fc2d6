#include "plugin/ramp/transition.h"

#include "plugin/support/saturate.h"

namespace tintora::plugin {
namespace {

constexpr double UnitsPerSecond = 10'000'000;
constexpr double UnitsPerMillisecond = 10'000;
constexpr int64_t FallbackDuration = 400'000;

struct BroadcastDuration {
    int64_t lowest;
    int64_t highest;
    int64_t exact;
};

constexpr BroadcastDuration BroadcastDurations[] = {
    {166'600, 166'700, 166'667},  // 60
    {166'800, 166'900, 166'833},  // 59.94
    {199'950, 200'050, 200'000},  // 50
    {333'300, 333'400, 333'333},  // 30
    {333'600, 333'700, 333'667},  // 29.97
    {399'950, 400'050, 400'000},  // 25
    {416'600, 416'700, 416'667},  // 24
    {417'000, 417'200, 417'083},  // 23.976
};

}  // namespace

bool IsVideoPropsValid(const Q_VID_PROPS* props) {
    if (props == nullptr) return false;
    if (props->eVideoFormat != eQVF_Custom) return true;
    return props->nWidth > 0 && props->nHeight != 0 && props->nRowBytes != 0 &&
           props->fccType != eQFCC_Default;
}

void SnapFrameDuration(int64_t& duration) {
    for (const auto& [lowest, highest, exact] : BroadcastDurations) {
        if (lowest <= duration && duration <= highest) duration = exact;
    }
}

int64_t FrameDurationFromRate(double rate) {
    int64_t duration = rate > 0 ? SaturatingRound<int64_t>(UnitsPerSecond / rate) : 0;
    SnapFrameDuration(duration);
    return duration;
}

int32_t TransitionFrames(int32_t msecForChange, const Q_VID_PROPS& stream) {
    if (msecForChange == INT32_MIN) return 0;  // It has no negation, and so changes at once.
    if (msecForChange < 0) return -msecForChange;

    int64_t duration = IsVideoPropsValid(&stream) ? FrameDurationFromRate(stream.dblRate) : 0;
    if (duration <= 0) duration = FallbackDuration;
    return SaturatingTruncate<int32_t>(msecForChange * UnitsPerMillisecond / static_cast<double>(duration));
}

}  // namespace tintora::plugin
