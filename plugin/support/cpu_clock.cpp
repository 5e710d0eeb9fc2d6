#include "plugin/support/cpu_clock.h"

#include <optional>

#include "platform/clock.h"
#include "plugin/support/saturate.h"

namespace tintora::plugin {
namespace {

/// How far the time-stamp counter and a clock of known frequency moved during one sleep.
struct Sample {
    int64_t ticks;
    int64_t counts;
    int64_t countsPerSecond;
};

template <typename ReadClock>
std::optional<Sample> SampleAcrossSleep(ReadClock read, int64_t countsPerSecond, uint32_t milliseconds) {
    const std::optional<int64_t> before = read();
    if (!before) return std::nullopt;
    const int64_t ticksBefore = platform::ReadProcessorTicks();
    platform::SleepMilliseconds(milliseconds);
    const std::optional<int64_t> after = read();
    if (!after) return std::nullopt;
    return Sample{platform::ReadProcessorTicks() - ticksBefore, *after - *before, countsPerSecond};
}

std::optional<Sample> SampleBestClock() {
    if (const int64_t frequency = platform::PerformanceCounterFrequency().value_or(0); frequency > 0) {
        if (const auto sample = SampleAcrossSleep(platform::ReadPerformanceCounter, frequency, 10)) {
            return sample;
        }
    }
    return SampleAcrossSleep(platform::ReadMilliseconds, 1000, 40);
}

}  // namespace

std::atomic<uint32_t> CpuClockMhz = 0;

bool MeasureCpuMhz(uint32_t* mhz, bool skipRegistry) {
    if (mhz == nullptr) return false;
    *mhz = skipRegistry ? 0 : platform::RecordedCpuMhz();
    if (*mhz != 0) return true;

    const std::optional<Sample> sample = SampleBestClock();
    if (!sample || sample->counts <= 0) return false;
    const double hertz = static_cast<double>(sample->ticks) * sample->countsPerSecond / sample->counts;
    *mhz = SaturatingTruncate<uint32_t>(hertz / 1e6);
    return true;
}

}  // namespace tintora::plugin
