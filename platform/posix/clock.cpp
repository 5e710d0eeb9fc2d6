/*
 * Serves the clock interface from the standard steady clock, so the counter, its frequency and the
 * milliseconds share one time base.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace tintora::platform {

using Clock = std::chrono::steady_clock;

std::optional<int64_t> ReadPerformanceCounter() {
    return Clock::now().time_since_epoch().count();
}

std::optional<int64_t> PerformanceCounterFrequency() {
    // The period is in seconds per tick: 1/1000000000 gives 1000000000 counts per second.
    return Clock::period::den / Clock::period::num;
}

uint32_t ReadMilliseconds() {
    return static_cast<uint32_t>(Clock::now().time_since_epoch() / std::chrono::milliseconds(1));
}

void SleepMilliseconds(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

uint32_t RecordedCpuMhz() {
    return 0;  // POSIX keeps no such record.
}

}  // namespace tintora::platform
