#pragma once

#include <cstdint>
#include <optional>

namespace tintora::platform {

/// The processor's own tick count.
inline int64_t ReadProcessorTicks() {
    return static_cast<int64_t>(__builtin_ia32_rdtsc());
}

/// The system's finest steady clock, and its counts per second. Empty where there is none.
std::optional<int64_t> ReadPerformanceCounter();
std::optional<int64_t> PerformanceCounterFrequency();

/// A coarse clock that every system has. It wraps after 49 days.
uint32_t ReadMilliseconds();

void SleepMilliseconds(uint32_t milliseconds);

/// The first processor's clock as the system recorded it at start-up, or 0.
uint32_t RecordedCpuMhz();

}  // namespace tintora::platform
