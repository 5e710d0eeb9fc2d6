/*
 * Answers the clock interface from the performance counter, the multimedia timer and the registry,
 * turning a failed query into an empty optional or 0.
 */
#include "platform/clock.h"

#include <windows.h>

#include <mmsystem.h>

namespace tintora::platform {

std::optional<int64_t> ReadPerformanceCounter() {
    LARGE_INTEGER count;
    if (!QueryPerformanceCounter(&count)) return std::nullopt;
    return count.QuadPart;
}

std::optional<int64_t> PerformanceCounterFrequency() {
    LARGE_INTEGER frequency;
    if (!QueryPerformanceFrequency(&frequency)) return std::nullopt;
    return frequency.QuadPart;
}

uint32_t ReadMilliseconds() {
    return timeGetTime();
}

void SleepMilliseconds(uint32_t milliseconds) {
    Sleep(milliseconds);
}

uint32_t RecordedCpuMhz() {
    DWORD mhz = 0;
    DWORD size = sizeof mhz;
    // The type flag makes the call fail for a value that is not a DWORD, and `size` tells it how
    // much room `mhz` has.
    const LSTATUS status =
        RegGetValueW(HKEY_LOCAL_MACHINE, LR"(HARDWARE\DESCRIPTION\System\CentralProcessor\0)", L"~MHz",
                     RRF_RT_REG_DWORD, nullptr, &mhz, &size);
    return status == ERROR_SUCCESS ? mhz : 0;
}

}  // namespace tintora::platform
