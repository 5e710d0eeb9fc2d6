#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "plugin/support/cpu_clock.h"

namespace tintora::plugin {

/// The time-stamp ticks spent in one stage of the frame road. Nothing reports them: they are there
/// to be read in a debugger or a dump. A timer is guarded by its stage's lock.
struct StageTimer {
    const wchar_t* label;
    int64_t accumulated = 0;
    int64_t start = 0;
    int64_t firstStart = 0;
    int64_t lastStop = 0;
    int64_t count = 0;  ///< 32 bits would last little more than a year on air.

    explicit StageTimer(const wchar_t* name = L"") : label(name) {
        uint32_t mhz = 0;
        if (CpuClockMhz == 0 && MeasureCpuMhz(&mhz, false)) CpuClockMhz = mhz;
    }

    void Start() {
        start = platform::ReadProcessorTicks();
        if (count == 0) firstStart = start;
    }

    void Stop() {
        lastStop = platform::ReadProcessorTicks();
        accumulated += lastStop - start;
        ++count;
    }
};

/// Runs a timer for as long as it lives.
class StageTimerScope {
public:
    StageTimerScope(StageTimer& timer, const wchar_t* label) : timer_(timer), label_(label) {
        timer_.Start();
    }
    ~StageTimerScope() { timer_.Stop(); }
    StageTimerScope(const StageTimerScope&) = delete;
    StageTimerScope& operator=(const StageTimerScope&) = delete;

private:
    StageTimer& timer_;
    [[maybe_unused]] const wchar_t* label_;
};

}  // namespace tintora::plugin
