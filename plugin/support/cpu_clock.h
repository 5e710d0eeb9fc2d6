#pragma once

#include <atomic>
#include <cstdint>

namespace tintora::plugin {

/// The rate of the time-stamp counter, by which a StageTimer's ticks become time. It is 0 until the
/// first timer is made.
extern std::atomic<uint32_t> CpuClockMhz;

/// Takes the clock from the system's record, or else counts ticks across a sleep of 10 or 40 ms.
/// False, and 0, if neither tells.
bool MeasureCpuMhz(uint32_t* mhz, bool skipRegistry);

}  // namespace tintora::plugin
